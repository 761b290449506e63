/*
 * Keeps, for the length of the run, one private copy per window of the skin file last tried on the
 * desktop. tryDesktopSkin checks the file's kind and contents, copies its bytes into a temporary
 * folder made on first use, and stores the copy's path in the window's slot, removing the copy it
 * replaces. triedSkin reads that slot and forgetTriedSkin clears it, leaving the copy on disk. All
 * three share the one function-local state.
 */
#include "skin/triedskins.h"

#include "skin/skinformat.h"

#include <QTemporaryDir>

#include <array>
#include <memory>
#include <stdexcept>

namespace tlv {

namespace {

struct Tried {
    std::unique_ptr<QTemporaryDir> folder; // private (0700), removed at exit
    std::array<std::optional<std::filesystem::path>, kWindowCount> files;
    // Copies made so far in this run. It is never reset, so names never repeat: the first try is
    // tried1, the next tried2, whatever the window.
    int taken = 0;
};

Tried& tried() {
    static Tried state;
    return state;
}

} // namespace

WindowKey tryDesktopSkin(const std::filesystem::path& file) {
    const auto kind = skinKindFromPath(file);
    if (!kind) throw std::runtime_error("不是皮肤文件");
    const std::optional<WindowKey> key = skinKindInfo(*kind).window;
    if (!key) throw std::runtime_error("这种皮肤没有桌面窗口");
    std::string bytes;
    try {
        // readAnySkin is called only to check that the bytes hold a whole skin. The copy is made
        // from the bytes as read, not written out again.
        bytes = readSkinFile(file);
        (void)readAnySkin(*kind, bytes);
    } catch (const std::exception& error) {
        throw std::runtime_error(std::string("皮肤文件无法读取: ") + error.what());
    }
    Tried& state = tried();
    // The folder is made on the first try only. If it fails it is dropped again, so a later try
    // makes a new attempt.
    if (!state.folder) {
        state.folder = std::make_unique<QTemporaryDir>();
        if (!state.folder->isValid()) {
            state.folder.reset();
            throw std::runtime_error("无法建立临时文件夹");
        }
    }
    // A new name for every try: the window being replaced may still be reading the last one.
    const std::filesystem::path copy =
        std::filesystem::path(state.folder->path().toStdString()) /
        ("tried" + std::to_string(++state.taken) + "." + std::string(skinKindInfo(*kind).extension));
    writeSkinFile(copy, bytes);
    // The replaced copy is removed only after the new one is written, and a failed removal is
    // ignored.
    if (const auto& old = state.files[static_cast<std::size_t>(windowIndex(*key))]) {
        std::error_code ignored;
        std::filesystem::remove(*old, ignored);
    }
    state.files[static_cast<std::size_t>(windowIndex(*key))] = copy;
    return *key;
}

std::optional<std::filesystem::path> triedSkin(WindowKey key) {
    return tried().files[static_cast<std::size_t>(windowIndex(key))];
}

void forgetTriedSkin(WindowKey key) {
    tried().files[static_cast<std::size_t>(windowIndex(key))].reset();
}

} // namespace tlv
