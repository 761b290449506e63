/*
 * Creates the labels that sit on skinned windows and styles them from a SkinLabel. The dynamic
 * property fixedBox records whether a label was given a fixed box. setLabelText reads it to decide
 * whether a new text resizes the label or stays centred in its box.
 */
#include "monitors/skinlabel.h"

#include "skin/skindraw.h"

namespace tlv {

namespace {
constexpr const char* kFixedBox = "fixedBox";
} // namespace

QLabel* makeSkinLabel(QWidget* parent, const char* name, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    // Mouse events pass through the label to the widget beneath it.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->setAutoFillBackground(false);
    label->setAttribute(Qt::WA_TranslucentBackground);
    return label;
}

void applyLabelStyle(QLabel* label, const SkinLabel& style) {
    label->setFont(skinFont(style.font));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, skinColor(style.font.color));
    label->setPalette(palette);
    label->move(style.left, style.top);
    label->setProperty(kFixedBox, false);
    label->adjustSize();
    label->raise();
}

void applyLabelStyle(QLabel* label, const SkinLabel& style, int width, int height) {
    applyLabelStyle(label, style);
    // Set after the base overload has cleared it and sized the label to its text; the resize below
    // then replaces that size.
    label->setProperty(kFixedBox, true);
    label->setAlignment(Qt::AlignCenter);
    label->resize(width, height);
}

void setLabelText(QLabel* label, const QString& text) {
    if (label->text() == text) return; // nothing to repaint
    label->setText(text);
    if (!label->property(kFixedBox).toBool()) label->adjustSize();
}

} // namespace tlv
