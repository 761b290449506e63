/*
 * Paints the icon with QPainter on a 32-unit grid scaled to the size asked for, so each size is
 * drawn from shapes rather than scaled from a bitmap. editorIcon gathers these pictures at several
 * sizes into one QIcon.
 */
#include "skineditor/editoricon.h"

#include <QPainter>
#include <QPainterPath>

namespace tlv {

QPixmap editorPicture(int size) {
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // At size 16 the scale is 0.5, so the palette's 25-unit width becomes 12.5 pixels.
    p.scale(size / 32.0, size / 32.0);
    QPainterPath palette;
    palette.addEllipse(QRectF(2.5, 5.5, 25, 21));
    QPainterPath thumb;
    thumb.addEllipse(QRectF(15, 17, 5.5, 4.5));
    // The thumb hole is subtracted before filling and outlining, so it stays transparent and gets
    // its own edge.
    p.fillPath(palette.subtracted(thumb), QColor(222, 184, 135));
    p.setPen(QPen(QColor(120, 80, 40), 1.0));
    p.drawPath(palette.subtracted(thumb));
    p.setPen(Qt::NoPen);
    const QColor paints[] = {QColor(214, 48, 49), QColor(40, 110, 200), QColor(60, 160, 70),
                             QColor(245, 200, 40)};
    const QPointF places[] = {{8, 12}, {14, 9.5}, {20.5, 10.5}, {8.5, 19}};
    // Four paint blobs, each colour paired with the place at the same index.
    for (int i = 0; i < 4; ++i) {
        p.setBrush(paints[i]);
        p.drawEllipse(places[i], 2.6, 2.6);
    }
    // The brush handle is drawn first, then its darker tip over the handle's lower end.
    p.setPen(QPen(QColor(90, 60, 30), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(29, 3), QPointF(20, 16));
    p.setPen(QPen(QColor(40, 40, 40), 3.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(20.5, 15.2), QPointF(18.8, 17.8));
    return pm;
}

QIcon editorIcon() {
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64}) icon.addPixmap(editorPicture(size));
    return icon;
}

} // namespace tlv
