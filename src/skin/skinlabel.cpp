#include "skin/skinlabel.h"

#include "skin/skindraw.h"

#include <algorithm>

namespace tlv {

namespace {
constexpr const char* kFixedBox = "fixedBox";
} // namespace

QLabel* makeSkinLabel(QWidget* parent, const char* name, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->setAutoFillBackground(false);
    label->setAttribute(Qt::WA_TranslucentBackground);
    return label;
}

void styleSkinLabel(QLabel* label, const SkinLabel& style) {
    label->setFont(skinFont(style.font));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, skinColor(style.font.color));
    label->setPalette(palette);
}

void applyLabelStyle(QLabel* label, const SkinLabel& style) {
    styleSkinLabel(label, style);
    label->move(style.left, style.top);
    label->setProperty(kFixedBox, QRect());
    label->adjustSize();
    label->raise();
}

namespace {
// A text wider than its box widens the box about the box's centre, so nothing is cut off.
void fitBox(QLabel* label) {
    const QRect box = label->property(kFixedBox).toRect();
    const int width = std::max(box.width(), label->sizeHint().width());
    label->setGeometry(box.center().x() + 1 - (width + 1) / 2, box.top(), width, box.height());
}
} // namespace

void applyLabelStyle(QLabel* label, const SkinLabel& style, int width, int height) {
    applyLabelStyle(label, style);
    label->setProperty(kFixedBox, QRect(style.left, style.top, width, height));
    label->setAlignment(Qt::AlignCenter);
    fitBox(label);
}

void setLabelText(QLabel* label, const QString& text) {
    if (label->text() == text) return; // nothing to repaint
    label->setText(text);
    if (label->property(kFixedBox).toRect().isValid())
        fitBox(label);
    else
        label->adjustSize();
}

QLabel* makeHoverPicture(QWidget* parent) {
    auto* picture = new QLabel(parent);
    picture->setObjectName(QStringLiteral("Imagemove"));
    picture->setAttribute(Qt::WA_TransparentForMouseEvents);
    picture->hide();
    return picture;
}

void setHoverPicture(QLabel* hoverPicture, const Image& picture) {
    hoverPicture->setPixmap(QPixmap::fromImage(transparentImage(picture)));
    hoverPicture->resize(picture.width, picture.height);
}

} // namespace tlv
