#include "skin/textbox.h"

#include <QPainter>
#include <QTextLayout>

#include <memory>
#include <vector>

namespace tlv {

TTextBox::TTextBox(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TranslucentBackground);
}

void TTextBox::setText(const QString& text) {
    if (text == text_) return;
    text_ = text;
    update();
}

void TTextBox::setAlignment(Qt::Alignment alignment) {
    if (alignment == alignment_) return;
    alignment_ = alignment;
    update();
}

void TTextBox::setTextColor(const QColor& color) {
    if (color == color_) return;
    color_ = color;
    update();
}

void TTextBox::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) update();
    QWidget::changeEvent(event);
}

// The text wrapped in a box: each paragraph's layout, kept to draw its lines from, and the lines
// shown. A line drawn from its text alone (the cut last one) has no paragraph.
struct BoxLayout {
    QString text;
    QFont font;
    QSize size;
    std::vector<std::unique_ptr<QTextLayout>> paragraphs;
    struct Line {
        QString text;
        int paragraph = -1;
        int line = -1;
    };
    std::vector<Line> lines;
    bool cut = false;
};

namespace {

std::unique_ptr<BoxLayout> layBox(const QString& text, const QFont& font, QSize size) {
    auto laid = std::make_unique<BoxLayout>();
    laid->text = text;
    laid->font = font;
    laid->size = size;
    const QFontMetrics metrics(font);
    const int lineHeight = metrics.lineSpacing();
    const int maxLines = std::max(1, size.height() / std::max(1, lineHeight));
    // Paragraphs are the text's own line breaks; each wraps at the box's width.
    const QStringList paragraphs = text.split(QLatin1Char('\n'));
    for (qsizetype p = 0; p < paragraphs.size(); ++p) {
        auto& layout = laid->paragraphs.emplace_back(std::make_unique<QTextLayout>(paragraphs[p], font));
        // The shaped glyphs stay with the layout, so its lines are drawn without shaping again.
        layout->setCacheEnabled(true);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout->setTextOption(option);
        layout->beginLayout();
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
            line.setLineWidth(size.width());
            if (static_cast<int>(laid->lines.size()) + 1 == maxLines) {
                // The last line that fits takes the rest of the text, cut with an ellipsis.
                QString rest = paragraphs[p].mid(line.textStart());
                if (p + 1 < paragraphs.size()) rest += QStringLiteral("…");
                const QString shown = metrics.elidedText(rest, Qt::ElideRight, size.width());
                laid->cut = shown != rest || p + 1 < paragraphs.size();
                if (shown == paragraphs[p].mid(line.textStart(), line.textLength()))
                    laid->lines.push_back({shown, static_cast<int>(p), line.lineNumber()});
                else
                    laid->lines.push_back({shown});
                layout->endLayout();
                return laid;
            }
            laid->lines.push_back({paragraphs[p].mid(line.textStart(), line.textLength()),
                                   static_cast<int>(p), line.lineNumber()});
        }
        layout->endLayout();
    }
    return laid;
}

// A wrapped line drawn where drawing its text alone in `box` would put it: the same glyphs, so
// the same pixels, without shaping them again. Lines with spaces at an end (measured with them
// when drawn alone) and decorated fonts are drawn from their text.
void drawLine(QPainter& painter, const QRect& box, Qt::Alignment alignment, const BoxLayout& laid,
              const BoxLayout::Line& shown) {
    const int flags = static_cast<int>(alignment & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter;
    const QString& text = shown.text;
    if (shown.paragraph < 0 || text.isEmpty() || text.front().isSpace() || text.back().isSpace() ||
        laid.font.underline() || laid.font.strikeOut() || laid.font.overline()) {
        painter.drawText(box, flags, text);
        return;
    }
    const QTextLine line = laid.paragraphs[static_cast<std::size_t>(shown.paragraph)]->lineAt(shown.line);
    // Centred on the line's own height, not rounded up as QTextLine::height() gives it.
    const qreal yoff = (box.height() - (line.ascent() + line.descent())) / 2;
    qreal xoff = 0;
    if (alignment & Qt::AlignRight)
        xoff = box.width() - line.horizontalAdvance();
    else if (alignment & Qt::AlignHCenter)
        xoff = (box.width() - line.horizontalAdvance()) / 2;
    line.draw(&painter, QPointF(box.x() + xoff, box.y() + yoff) - line.position());
}

QStringList lineTexts(const BoxLayout& laid) {
    QStringList lines;
    for (const BoxLayout::Line& line : laid.lines) lines << line.text;
    return lines;
}

} // namespace

QStringList boxLines(const QString& text, const QFont& font, QSize size, bool* cut) {
    const std::unique_ptr<BoxLayout> laid = layBox(text, font, size);
    if (cut) *cut = laid->cut;
    return lineTexts(*laid);
}

TTextBox::~TTextBox() = default;

const BoxLayout& TTextBox::laidOut() const {
    if (!laid_ || laid_->text != text_ || laid_->size != size() || laid_->font != font())
        laid_ = layBox(text_, font(), size());
    return *laid_;
}

QStringList TTextBox::shownLines() const {
    return lineTexts(laidOut());
}

void TTextBox::paintEvent(QPaintEvent*) {
    if (text_.isEmpty()) return;
    const BoxLayout& laid = laidOut();
    const QFontMetrics metrics(font());
    const int lineHeight = metrics.lineSpacing();
    const int total = static_cast<int>(laid.lines.size()) * lineHeight;
    int y = 0;
    if (alignment_ & Qt::AlignVCenter)
        y = (height() - total) / 2;
    else if (alignment_ & Qt::AlignBottom)
        y = height() - total;
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(color_);
    for (const BoxLayout::Line& line : laid.lines) {
        drawLine(painter, QRect(0, y, width(), lineHeight), alignment_, laid, line);
        y += lineHeight;
    }
}

} // namespace tlv
