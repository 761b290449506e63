#pragma once
// A skin label that draws its one-line plain text from a layout kept per font and text: a figure
// shown again (a gauge's "3%", a disk's size) is not shaped again at every repaint. It places the
// line as QLabel's own painting does, so the pixels are the same; any other text (rich, several
// lines, mnemonics, right to left) and any other label (framed, indented, disabled) is QLabel's.
#include <QLabel>

namespace tlv {

// A text QLabel draws as it stands: no markup, mnemonic, line break, tab or control character,
// and nothing written right to left.
bool drawnAsItStands(const QString& text);

class TSkinTextLabel : public QLabel {
public:
    using QLabel::QLabel;

    // Whether its text is drawn from a kept layout, or by QLabel.
    bool drawsFromKeptLayout() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace tlv
