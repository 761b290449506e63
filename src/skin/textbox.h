#pragma once
// A text drawn straight onto whatever lies behind it: word-wrapped inside a fixed box, cut with
// an ellipsis at the end when it does not fit. The memo popup, the life tips and the notes show
// their texts this way over their pictures.
#include <QFont>
#include <QWidget>

#include <memory>

namespace tlv {

// The lines `text` takes in a box of `size` in `font`: each paragraph wrapped at the box's width,
// as many lines as the box's height holds, the last one ending in "…" when the text was cut (then
// `cut` is set).
QStringList boxLines(const QString& text, const QFont& font, QSize size, bool* cut = nullptr);

struct BoxLayout;

class TTextBox : public QWidget {
    Q_OBJECT
public:
    explicit TTextBox(QWidget* parent = nullptr);
    ~TTextBox() override;

    const QString& text() const { return text_; }
    void setText(const QString& text);
    // Qt::AlignCenter centres both ways; the default is top-left.
    void setAlignment(Qt::Alignment alignment);
    void setTextColor(const QColor& color);

    // The lines as drawn in the box's size, the last one ending in "…" when the text was cut.
    QStringList shownLines() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The text wrapped for its box once, drawn from then on: laid out again only for another
    // text, font or size.
    const BoxLayout& laidOut() const;

    QString text_;
    Qt::Alignment alignment_ = Qt::AlignLeft | Qt::AlignTop;
    QColor color_ = Qt::black;
    mutable std::unique_ptr<BoxLayout> laid_;
};

} // namespace tlv
