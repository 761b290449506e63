#pragma once
// One step of a page's undo history: the whole skin before and after the edit. A skin is a few
// numbers, texts and pictures, so keeping it whole is simple and cannot miss a field; the stack's
// limit bounds the memory.
#include "skin/skinformat.h"

#include <QString>
#include <QUndoCommand>

#include <functional>

namespace tlv {

class SkinEditCommand : public QUndoCommand {
public:
    // `show` puts a skin into the page and shows it. The edit has already been made when the
    // command is pushed, so the first redo does nothing. Steps with the same non-empty `mergeKey`
    // that follow each other (typing into one field, nudging one element) become one.
    SkinEditCommand(AnySkin before, AnySkin after, QString mergeKey,
                    std::function<void(const AnySkin&)> show);

    void undo() override;
    void redo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand* other) override;

private:
    AnySkin before_;
    AnySkin after_;
    QString mergeKey_;
    std::function<void(const AnySkin&)> show_;
    bool done_ = true;
};

} // namespace tlv
