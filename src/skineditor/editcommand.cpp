/*
 * Each command holds whole skins and shows one of them through the callback. done_ starts true, so
 * the redo the stack runs on push is skipped. Any command with a non-empty merge key reports id 1,
 * which lets the stack offer it to mergeWith.
 */
#include "skineditor/editcommand.h"

namespace tlv {

SkinEditCommand::SkinEditCommand(AnySkin before, AnySkin after, QString mergeKey,
                                 std::function<void(const AnySkin&)> show)
    : before_(std::move(before)), after_(std::move(after)), mergeKey_(std::move(mergeKey)),
      show_(std::move(show)) {}

void SkinEditCommand::undo() {
    // Clearing done_ lets the next redo show after_ again.
    done_ = false;
    show_(before_);
}

void SkinEditCommand::redo() {
    if (done_) return;
    done_ = true;
    show_(after_);
}

int SkinEditCommand::id() const {
    return mergeKey_.isEmpty() ? -1 : 1;
}

bool SkinEditCommand::mergeWith(const QUndoCommand* other) {
    const auto* next = static_cast<const SkinEditCommand*>(other);
    if (next->mergeKey_ != mergeKey_) return false;
    after_ = next->after_;
    // Typing a field back to what it was leaves no step behind.
    setObsolete(before_ == after_);
    return true;
}

} // namespace tlv
