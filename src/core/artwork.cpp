/*
 * Draws the program's pictures with QPainter at run time. drawIcon paints the calendar-and-clock
 * icon on a 32-unit grid scaled to any pixel size. programIcon caches a multi-size QIcon built
 * from it. loginBanner paints a gradient banner with arcs, a crescent, the icon and the title.
 */
#include "core/artwork.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace tlv {
namespace {

QPixmap drawIcon(int size) {
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size / 32.0;
    // All drawing below is in 32-unit coordinates, so size 16 halves them and size 64 doubles
    // them.
    p.scale(s, s);

    // The calendar page: white card with a red header, as on a desk calendar.
    QRectF card(2.5, 4.5, 27, 25);
    QPainterPath body;
    body.addRoundedRect(card, 4, 4);
    p.fillPath(body, QColor(250, 250, 247));
    p.save();
    // Clipping to the rounded card keeps the red header's top corners round; restore drops the
    // clip before the outline is drawn.
    p.setClipPath(body);
    p.fillRect(QRectF(2.5, 4.5, 27, 8), QColor(214, 48, 49));
    p.restore();
    p.setPen(QPen(QColor(120, 30, 30), 1.0));
    p.drawPath(body);
    // Two rings binding the page.
    p.setPen(QPen(QColor(70, 70, 70), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(10, 2.5), QPointF(10, 7));
    p.drawLine(QPointF(22, 2.5), QPointF(22, 7));

    // A clock face on the page.
    QPointF c(16, 21);
    p.setPen(QPen(QColor(40, 60, 110), 1.4));
    p.setBrush(QColor(225, 236, 252));
    p.drawEllipse(c, 6.5, 6.5);
    p.setPen(QPen(QColor(40, 60, 110), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, c + QPointF(0, -4.5));
    p.drawLine(c, c + QPointF(3.2, 1.2));
    return pm;
}

} // namespace

QPixmap programPicture(int size) {
    return drawIcon(size);
}

QIcon programIcon() {
    // Built once, on the first call, and returned from then on.
    static const QIcon icon = [] {
        QIcon i;
        for (int size : {16, 22, 24, 32, 48, 64}) i.addPixmap(drawIcon(size));
        return i;
    }();
    return icon;
}

QPixmap loginBanner(int width, int height) {
    QPixmap pm(width, height);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, width, height);
    sky.setColorAt(0, QColor(29, 78, 137));
    sky.setColorAt(1, QColor(96, 165, 214));
    // The gradient covers the whole pixmap, which is never filled beforehand.
    p.fillRect(pm.rect(), sky);

    // Soft arcs suggesting the turning of days.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 4; ++i) {
        p.setBrush(QColor(255, 255, 255, 18 + i * 6));
        // The circles are centred below the bottom edge so only their arcs show; at height 80 the
        // radii are 128, 104, 80 and 56, each more opaque than the last.
        qreal r = height * (1.6 - i * 0.3);
        p.drawEllipse(QPointF(width * 0.85, height * 1.1), r, r);
    }
    // A crescent moon: the lunar calendar at the heart of the program.
    QPainterPath moon;
    QPointF mc(width - height * 0.55, height * 0.45);
    qreal mr = height * 0.26;
    moon.addEllipse(mc, mr, mr);
    QPainterPath bite;
    bite.addEllipse(mc + QPointF(mr * 0.45, -mr * 0.25), mr * 0.9, mr * 0.9);
    // The crescent is a disc minus a slightly smaller disc shifted right and up.
    p.fillPath(moon.subtracted(bite), QColor(255, 226, 140));

    // The 64-pixel icon is drawn scaled into a 40-pixel square, 16 pixels from the left and
    // centred vertically.
    p.drawPixmap(QRectF(16, (height - 40) / 2.0, 40, 40), programIcon().pixmap(64), QRectF(0, 0, 64, 64));
    QFont title(QStringLiteral("Noto Sans CJK SC"));
    // The title scales with the banner height: 30 pixels at height 80, never under 14.
    title.setPixelSize(qMax(14, height * 30 / 80));
    title.setBold(true);
    p.setFont(title);
    p.setPen(Qt::white);
    p.drawText(QRectF(66, 0, width - 66, height * 0.62), Qt::AlignLeft | Qt::AlignBottom,
               QStringLiteral("Tolvane"));
    QFont sub(QStringLiteral("Noto Sans CJK SC"));
    sub.setPixelSize(qMax(10, height * 13 / 80));
    p.setFont(sub);
    p.setPen(QColor(225, 238, 250));
    p.drawText(QRectF(68, height * 0.64, width - 68, height * 0.3), Qt::AlignLeft | Qt::AlignTop,
               QStringLiteral("你的桌面小助手"));
    return pm;
}

} // namespace tlv
