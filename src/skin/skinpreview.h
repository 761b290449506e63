#pragma once
// The skin chooser's preview: the selected skin's face cut to its outline, on a desktop colour,
// scaled down to fit. People choose a skin by its look, not by its file name.
#include "skin/skinformat.h"

#include <QLabel>

#include <filesystem>

namespace tlv {

class TSkinPreview : public QLabel {
public:
    explicit TSkinPreview(QWidget* parent);

    // Reads the file as a skin of that kind and shows its face; a file that cannot be read shows
    // the reason instead.
    void showSkin(const std::filesystem::path& file, SkinKind kind);
    void clear();
};

} // namespace tlv
