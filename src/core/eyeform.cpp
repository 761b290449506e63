/*
 * Draws the eye-care banner's picture in code and shows it in a borderless, topmost tool-tip
 * window that takes neither focus nor mouse input. showBanner places the window at the top-left
 * corner, starts the single-shot timer and applies the windowing helpers after show(). When the
 * timer fires the window closes, and because it deletes on close it frees itself.
 */
#include "core/eyeform.h"

#include "platform/windowing.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace tlv {

QPixmap eyeCarePicture() {
    QPixmap pm(TFormeye::kWidth, TFormeye::kHeight);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient leaf(0, 0, TFormeye::kWidth, 0);
    leaf.setColorAt(0, QColor(46, 125, 50));
    leaf.setColorAt(1, QColor(129, 199, 132));
    // The gradient runs across the full width, dark green at the left edge to light green at the
    // right.
    p.fillRect(pm.rect(), leaf);

    // An open eye: the almond outline and the iris.
    const QPointF eye(13, 10);
    QPainterPath outline;
    // The almond runs from x 4 to x 22 at y 10. Each quadratic curve reaches halfway to its
    // control point 9 pixels away, so the outline spans y 5.5 to 14.5 inside the 20-pixel strip.
    outline.moveTo(eye + QPointF(-9, 0));
    outline.quadTo(eye + QPointF(0, -9), eye + QPointF(9, 0));
    outline.quadTo(eye + QPointF(0, 9), eye + QPointF(-9, 0));
    p.setPen(QPen(Qt::white, 1.3));
    p.setBrush(QColor(232, 245, 233));
    p.drawPath(outline);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(27, 94, 32));
    p.drawEllipse(eye, 3.2, 3.2);

    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(12);
    p.setFont(font);
    p.setPen(Qt::white);
    // The text box starts at x 28, right of the eye, and is 368 pixels wide, which leaves a
    // 4-pixel right margin.
    p.drawText(QRect(28, 0, TFormeye::kWidth - 32, TFormeye::kHeight), Qt::AlignVCenter | Qt::AlignLeft,
               QStringLiteral("休息一下眼睛吧！转转脖子，耸耸肩，甩甩手臂 —— Tolvane"));
    return pm;
}

TFormeye::TFormeye()
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::WindowDoesNotAcceptFocus) {
    setObjectName("Formeye");
    setWindowTitle("Tolvane--护眼提示");
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedSize(kWidth, kHeight);
    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setGeometry(0, 0, kWidth, kHeight);
    Image1->setPixmap(eyeCarePicture());
    Timer1.setObjectName("Timer1");
    Timer1.setSingleShot(true);
    Timer1.setInterval(kShownMs);
    connect(&Timer1, &QTimer::timeout, this, &TFormeye::Timer1Timer);
}

void TFormeye::showBanner() {
    move(0, 0);
    // The timer is started before show(), so the 5000 ms count begins with this call.
    Timer1.start();
    show();
    setWindowAlpha(this, 230);
    makeClickThrough(this);
}

void TFormeye::Timer1Timer() {
    // With WA_DeleteOnClose, close() deletes the widget, so no pointer to a banner may be used
    // after its timer fires.
    close();
}

} // namespace tlv
