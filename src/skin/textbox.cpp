#include "skin/textbox.h"

#include <QPainter>
#include <QTextLayout>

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

QStringList boxLines(const QString& text, const QFont& font, QSize size, bool* cut) {
    if (cut) *cut = false;
    const QFontMetrics metrics(font);
    const int lineHeight = metrics.lineSpacing();
    const int maxLines = std::max(1, size.height() / std::max(1, lineHeight));
    QStringList lines;
    // Paragraphs are the text's own line breaks; each wraps at the box's width.
    const QStringList paragraphs = text.split(QLatin1Char('\n'));
    for (qsizetype p = 0; p < paragraphs.size(); ++p) {
        QTextLayout layout(paragraphs[p], font);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(size.width());
            if (static_cast<int>(lines.size()) + 1 == maxLines) {
                // The last line that fits takes the rest of the text, cut with an ellipsis.
                QString rest = paragraphs[p].mid(line.textStart());
                if (p + 1 < paragraphs.size()) rest += QStringLiteral("…");
                const QString shown = metrics.elidedText(rest, Qt::ElideRight, size.width());
                if (cut) *cut = shown != rest || p + 1 < paragraphs.size();
                lines << shown;
                layout.endLayout();
                return lines;
            }
            lines << paragraphs[p].mid(line.textStart(), line.textLength());
        }
        layout.endLayout();
    }
    return lines;
}

QStringList TTextBox::shownLines() const {
    return boxLines(text_, font(), size());
}

void TTextBox::paintEvent(QPaintEvent*) {
    if (text_.isEmpty()) return;
    const QStringList lines = shownLines();
    const QFontMetrics metrics(font());
    const int lineHeight = metrics.lineSpacing();
    const int total = static_cast<int>(lines.size()) * lineHeight;
    int y = 0;
    if (alignment_ & Qt::AlignVCenter)
        y = (height() - total) / 2;
    else if (alignment_ & Qt::AlignBottom)
        y = height() - total;
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(color_);
    for (const QString& line : lines) {
        painter.drawText(QRect(0, y, width(), lineHeight),
                         static_cast<int>(alignment_ & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter, line);
        y += lineHeight;
    }
}

} // namespace tlv
