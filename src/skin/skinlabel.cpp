#include "skin/skinlabel.h"

#include "skin/skindraw.h"

#include <QHash>

#include <algorithm>

namespace tlv {

namespace {
constexpr const char* kFixedBox = "fixedBox";
constexpr const char* kFullText = "fullText";
constexpr const char* kWidens = "widens";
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
// A text wider than its box grows the box about its centre, or is shortened in the middle, so both
// ends show ("雷阵雨…中到大雨") and nothing runs into the next box.
void fitBox(QLabel* label) {
    const QRect box = label->property(kFixedBox).toRect();
    const QString text = label->property(kFullText).toString();
    if (label->property(kWidens).toBool()) {
        label->setText(text);
        const int width = std::max(box.width(), label->sizeHint().width());
        label->setGeometry(box.center().x() + 1 - (width + 1) / 2, box.top(), width, box.height());
        return;
    }
    label->setText(label->fontMetrics().elidedText(text, Qt::ElideMiddle, box.width()));
    label->setGeometry(box);
}
} // namespace

void applyLabelStyle(QLabel* label, const SkinLabel& style, int width, int height, BoxOverflow overflow) {
    applyLabelStyle(label, style);
    label->setProperty(kWidens, overflow == BoxOverflow::widen);
    label->setProperty(kFixedBox, QRect(style.left, style.top, width, height));
    // Placed again (a new skin): the text it was given, not what the old box showed of it.
    if (!label->property(kFullText).isValid()) label->setProperty(kFullText, label->text());
    label->setAlignment(Qt::AlignCenter);
    fitBox(label);
}

namespace {
// Figures that change in their digits only ("1790/24105MB" to "1791/24105MB") keep their width in
// a font whose digits share one width, as most fonts' do: such a label is repainted, not measured
// and laid out again at every refresh of a gauge.
bool digitsOnlyChange(const QString& before, const QString& after) {
    if (before.size() != after.size()) return false;
    for (qsizetype i = 0; i < before.size(); ++i)
        if (before[i] != after[i] && !(before[i].isDigit() && after[i].isDigit())) return false;
    return true;
}

bool digitsShareOneWidth(const QFont& font) {
    static QHash<QString, bool> known;
    const QString key = font.key();
    if (const auto found = known.constFind(key); found != known.constEnd()) return *found;
    const QFontMetricsF metrics(font);
    bool same = true;
    for (char d = '1'; d <= '9'; ++d)
        same =
            same && metrics.horizontalAdvance(QLatin1Char(d)) == metrics.horizontalAdvance(QLatin1Char('0'));
    known.insert(key, same);
    return same;
}
} // namespace

void setLabelText(QLabel* label, const QString& text) {
    if (label->property(kFixedBox).toRect().isValid()) {
        if (label->property(kFullText).toString() == text) return; // nothing to repaint
        label->setProperty(kFullText, text);
        fitBox(label);
        return;
    }
    if (label->text() == text) return;
    const bool sameSize = digitsOnlyChange(label->text(), text) && digitsShareOneWidth(label->font());
    label->setText(text);
    if (!sameSize) label->adjustSize();
}

QString fullLabelText(const QLabel* label) {
    const QVariant full = label->property(kFullText);
    return full.isValid() ? full.toString() : label->text();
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
