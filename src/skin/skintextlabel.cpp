/*
 * Draws plain single-line labels from a QTextLayout kept per font and text, instead of laying the
 * text out on every paint. drawnAsItStands and drawsFromKeptLayout pick the labels whose look this
 * path can match, and every other label falls back to QLabel::paintEvent. Layouts come through
 * keptForFont for the painter's font, and each KeptLayouts holds at most 64 texts, dropping the
 * first inserted when full.
 */
#include "skin/skintextlabel.h"

#include "skin/perfont.h"

#include <QHash>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>

#include <deque>
#include <memory>
#include <vector>

namespace tlv {

namespace {

// The texts last drawn in one font, each laid out once as one line, the oldest let go first.
class KeptLayouts {
public:
    static KeptLayouts& of(const QFont& font) { return keptForFont<KeptLayouts>(font); }
    explicit KeptLayouts(const QFont& font) : font_(font) {}

    // Laid out as QPainter::drawText lays out a line of a rectangle: no wrapping, trailing spaces
    // measured, left to right.
    QTextLine line(const QString& text) {
        // A hit does not move the text to the back of order_, so eviction follows insertion order,
        // not use.
        auto found = layouts_.find(text);
        if (found == layouts_.end()) {
            if (order_.size() == kKept) {
                layouts_.remove(order_.front());
                order_.pop_front();
            }
            auto layout = std::make_shared<QTextLayout>(text, font_);
            layout->setCacheEnabled(true); // the shaped glyphs stay with it
            QTextOption option(Qt::AlignLeft);
            option.setTextDirection(Qt::LeftToRight);
            option.setFlags(QTextOption::IncludeTrailingSpaces);
            layout->setTextOption(option);
            layout->beginLayout();
            QTextLine line = layout->createLine();
            // A width far beyond any label keeps the whole text on one line, as drawText does
            // without wrapping.
            line.setLineWidth(0x01000000);
            line.setPosition(QPointF(0, 0));
            layout->endLayout();
            found = layouts_.insert(text, std::move(layout));
            order_.push_back(text);
        }
        return (*found)->lineAt(0);
    }

private:
    static constexpr std::size_t kKept = 64;

    QFont font_;
    QHash<QString, std::shared_ptr<QTextLayout>> layouts_;
    std::deque<QString> order_;
};

Qt::Alignment horizontalAlignment(const QLabel* label) {
    // Without the AlignAbsolute visualAlignment adds.
    return QStyle::visualAlignment(Qt::LeftToRight, label->alignment()) &
           (Qt::AlignLeft | Qt::AlignRight | Qt::AlignHCenter | Qt::AlignJustify);
}

} // namespace

// Only text without control characters, '&', '<' or surrogates, and made only of left-to-right or
// neutral bidi classes, qualifies; QLabel may treat those characters specially, and the kept
// layout is forced left to right.
bool drawnAsItStands(const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c == QLatin1Char('&') || c == QLatin1Char('<') || c.isSurrogate())
            return false;
        switch (c.direction()) {
        case QChar::DirL:
        case QChar::DirEN:
        case QChar::DirES:
        case QChar::DirET:
        case QChar::DirCS:
        case QChar::DirON:
        case QChar::DirWS:
            break;
        default:
            return false;
        }
    }
    return true;
}

bool TSkinTextLabel::drawsFromKeptLayout() const {
    const Qt::Alignment horizontal = horizontalAlignment(this);
    // A frame, margin, indent, wrapping, right or justified alignment, baseline alignment,
    // underline, strike-out, overline or a disabled label all go back to QLabel, since the kept
    // layout draws none of those.
    return !text().isEmpty() && textFormat() != Qt::RichText && !wordWrap() &&
           frameShape() == QFrame::NoFrame && margin() == 0 && indent() <= 0 && isEnabled() &&
           (horizontal == Qt::AlignLeft || horizontal == Qt::AlignHCenter) &&
           (alignment() & Qt::AlignVertical_Mask) != Qt::AlignBaseline && !font().underline() &&
           !font().strikeOut() && !font().overline() && drawnAsItStands(text());
}

void TSkinTextLabel::paintEvent(QPaintEvent* event) {
    if (!drawsFromKeptLayout()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    const QTextLine line = KeptLayouts::of(painter.font()).line(text());
    // Where QPainter::drawText puts a line in the label's rectangle.
    const QRect box = contentsRect();
    const qreal height = line.ascent() + line.descent();
    const Qt::Alignment vertical = alignment() & Qt::AlignVertical_Mask;
    qreal y = 0;
    if (vertical == Qt::AlignBottom)
        y = box.height() - height;
    else if (vertical == Qt::AlignVCenter)
        y = (box.height() - height) / 2;
    const qreal x =
        horizontalAlignment(this) == Qt::AlignHCenter ? (box.width() - line.horizontalAdvance()) / 2 : 0;
    // The pen QStyle::drawItemText gives the text.
    painter.setPen(QPen(palette().brush(foregroundRole()), painter.pen().widthF()));
    line.draw(&painter, QPointF(box.x() + x, box.y() + y));
}

} // namespace tlv
