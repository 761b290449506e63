#include "skin/skinlabel.h"

#include "skin/perfont.h"
#include "skin/skindraw.h"
#include "skin/skintextlabel.h"

#include <QFontMetricsF>
#include <QHash>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

namespace tlv {

namespace {
constexpr const char* kFixedBox = "fixedBox";
constexpr const char* kFullText = "fullText";
constexpr const char* kWidens = "widens";
} // namespace

QLabel* makeSkinLabel(QWidget* parent, const char* name, const QString& text) {
    auto* label = new TSkinTextLabel(text, parent);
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

// Where a font puts a plain text's characters, worked out from each character's advance and ink
// alone instead of shaping the text: kept per font, each character and each pair measured once
// (ASCII in tables, since a gauge asks at every refresh).
class CharacterCells {
public:
    static CharacterCells& of(const QFont& font) { return keptForFont<CharacterCells>(font); }

    explicit CharacterCells(const QFont& font) : metrics_(font) {
        // The hundred pairs of digits at once: "00010203…9899" as wide as its 200 digits apart.
        QString pairs;
        for (int n = 0; n < 100; ++n) pairs += QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
        qreal apart = 0;
        for (const QChar c : pairs) apart += cell(c).advance;
        if (metrics_.horizontalAdvance(pairs) == apart)
            for (char a = '0'; a <= '9'; ++a)
                for (char b = '0'; b <= '9'; ++b) asciiPairs_[a * kAscii + b] = 1;
    }

    struct Cell {
        qreal advance = 0;
        qreal inkLeft = 0, inkRight = 0; // the glyph's ink, from its origin
        bool known = false;
    };
    const Cell& cell(QChar c) {
        Cell& cell = c.unicode() < kAscii ? ascii_[c.unicode()] : others_[c.unicode()];
        if (!cell.known) {
            const QRectF ink = metrics_.boundingRect(c);
            cell = {metrics_.horizontalAdvance(c), ink.left(), ink.right(), true};
        }
        return cell;
    }
    // The pair shaped together is as wide as its characters apart: no kerning or ligature moves
    // what follows it.
    bool plainPair(QChar a, QChar b) {
        const bool ascii = a.unicode() < kAscii && b.unicode() < kAscii;
        std::int8_t& plain = ascii ? asciiPairs_[a.unicode() * kAscii + b.unicode()]
                                   : otherPairs_[(quint32{a.unicode()} << 16) | b.unicode()];
        if (plain == 0) {
            const qreal together = metrics_.horizontalAdvance(QString(a) + b);
            plain = together == cell(a).advance + cell(b).advance ? 1 : -1;
        }
        return plain > 0;
    }
    bool digitsShareOneWidth() {
        for (char d = '1'; d <= '9'; ++d)
            if (cell(QLatin1Char(d)).advance != cell(QLatin1Char('0')).advance) return false;
        return true;
    }

private:
    static constexpr char16_t kAscii = 128;

    QFontMetricsF metrics_;
    std::array<Cell, kAscii> ascii_{};
    QHash<char16_t, Cell> others_;
    std::array<std::int8_t, kAscii * kAscii> asciiPairs_{}; // 0 not measured yet, 1 plain, -1 not
    QHash<quint32, std::int8_t> otherPairs_;
};

bool plainText(CharacterCells& cells, const QString& text) {
    if (!drawnAsItStands(text)) return false;
    for (qsizetype i = 1; i < text.size(); ++i)
        if (!cells.plainPair(text[i - 1], text[i])) return false;
    return true;
}

// The part of a left-aligned label that `before` and `after` (of one width) draw differently:
// the ink of the characters that changed, a pixel more each side for smoothed edges. An empty
// rectangle when it cannot be told without shaping the text (then the whole label is repainted).
QRect changedCells(const QLabel* label, const QString& before, const QString& after) {
    const Qt::Alignment horizontal = label->alignment() & Qt::AlignHorizontal_Mask;
    if ((horizontal != Qt::AlignLeft && horizontal != Qt::AlignLeading) || label->margin() != 0 ||
        label->indent() > 0 || label->frameWidth() != 0 || label->wordWrap() ||
        label->layoutDirection() != Qt::LeftToRight)
        return {};
    CharacterCells& cells = CharacterCells::of(label->font());
    if (!plainText(cells, before) || !plainText(cells, after)) return {};
    qreal x = 0, left = label->width(), right = 0;
    for (qsizetype i = 0; i < after.size(); ++i) {
        if (before[i] != after[i])
            for (const QChar c : {before[i], after[i]}) {
                left = std::min(left, x + cells.cell(c).inkLeft);
                right = std::max(right, x + cells.cell(c).inkRight);
            }
        x += cells.cell(after[i]).advance;
    }
    if (right <= left) return {};
    const int from = static_cast<int>(std::floor(left)) - 1;
    const int to = static_cast<int>(std::ceil(right)) + 1;
    return QRect(from, 0, to - from, label->height()) & label->rect();
}
} // namespace

void setLabelText(QLabel* label, const QString& text) {
    if (label->property(kFixedBox).toRect().isValid()) {
        if (label->property(kFullText).toString() == text) return; // nothing to repaint
        label->setProperty(kFullText, text);
        fitBox(label);
        return;
    }
    const QString before = label->text();
    if (before == text) return;
    if (!digitsOnlyChange(before, text) || !CharacterCells::of(label->font()).digitsShareOneWidth()) {
        label->setText(text);
        label->adjustSize();
        return;
    }
    // Same size: only the changed digits' cells are painted again (and sent to the screen); the
    // rest of the label would be drawn with the very same pixels.
    const QRect changed = changedCells(label, before, text);
    if (changed.isEmpty() || !label->updatesEnabled()) {
        label->setText(text);
        return;
    }
    label->setAttribute(Qt::WA_UpdatesDisabled, true);
    label->setText(text);
    label->setAttribute(Qt::WA_UpdatesDisabled, false);
    label->update(changed);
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
