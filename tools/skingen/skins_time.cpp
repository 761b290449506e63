// Clock, calendar, life tips and tray tip skins.
#include "canvas.h"
#include "skin/skindraw.h"
#include "skins.h"

#include <QConicalGradient>
#include <QFontMetrics>
#include <QRadialGradient>

#include <cmath>

namespace skingen {
namespace {

using namespace tlv;

// Turns an angle measured clockwise from twelve o'clock into a point on a circle around c. Screen
// y grows downward, so y subtracts the cosine. For example, 90 degrees gives (c.x + radius, c.y),
// the three o'clock position, and 180 gives the point straight below c.
QPointF polar(QPointF c, qreal radius, qreal degreesFromTwelve) {
    qreal a = degreesFromTwelve * M_PI / 180.0;
    return {c.x() + radius * std::sin(a), c.y() - radius * std::cos(a)};
}

// A deterministic scatter, so every build draws the same pictures.
struct Scatter {
    // Seed and running value. The same seed always yields the same sequence, so changing the seed
    // or the number or order of next() calls moves every later dot.
    unsigned state;
    qreal next() {
        // Linear congruential step. Unsigned wraparound makes this arithmetic modulo 2^32.
        state = state * 1103515245u + 12345u;
        // Keeps bits 8 to 23, which gives 16 bits, and scales them to the range 0 to 1, both ends
        // included.
        return (state >> 8 & 0xFFFF) / 65535.0;
    }
};

// Only the brush colour is set; every other SkinShape field keeps its default.
SkinShape swatch(const QColor& c) {
    SkinShape s;
    s.brushColor = toSkinColor(c);
    return s;
}

tqsclock redBlueGreenClock() {
    const QPointF c(85, 85);
    Canvas cv(170, 170);
    QPainter& p = cv.p();
    p.setPen(Qt::NoPen);
    // A start angle of 90 puts the gradient's seam at twelve o'clock. Stops 0.0 and 1.0 share the
    // same red, so no edge shows there.
    QConicalGradient ring(c, 90);
    ring.setColorAt(0.0, QColor(229, 76, 76));
    ring.setColorAt(0.33, QColor(60, 120, 225));
    ring.setColorAt(0.66, QColor(48, 172, 100));
    ring.setColorAt(1.0, QColor(229, 76, 76));
    p.setBrush(ring);
    p.drawEllipse(c, 83, 83);
    p.setBrush(QColor(255, 255, 255));
    // The white disc of radius 76 sits inside the coloured ring of radius 83, and the face of
    // radius 74 sits inside that. This leaves a 7-pixel colour band and a 2-pixel white line.
    p.drawEllipse(c, 76, 76);
    // The focal point is shifted up and to the left of the centre, which puts the face's brightest
    // spot there.
    QRadialGradient face(c, 74, c - QPointF(18, 22));
    face.setColorAt(0, QColor(255, 255, 255));
    face.setColorAt(1, QColor(226, 233, 244));
    p.setBrush(face);
    p.drawEllipse(c, 74, 74);

    const QColor ink(60, 68, 84);
    const QColor accents[4] = {QColor(214, 58, 58), QColor(46, 104, 212), QColor(36, 150, 84), ink};
    // Draws 60 ticks, one every 6 degrees. Every fifth tick is an hour tick that runs from radius
    // 60 to 70; the others are short minute ticks from 66 to 70.
    for (int i = 0; i < 60; ++i) {
        bool hour = i % 5 == 0;
        // Quarter ticks (i = 0, 15, 30, 45) take accents[i / 15], so twelve is red, three blue,
        // six green and nine ink.
        QColor color = hour ? (i % 15 == 0 ? accents[i / 15] : ink) : QColor(150, 160, 176);
        p.setPen(QPen(color, hour ? 2.6 : 1.0, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(polar(c, hour ? 60 : 66, i * 6), polar(c, 70, i * 6));
    }
    for (int h = 1; h <= 12; ++h) {
        // Uses the same quarter colours as the ticks: h = 3, 6, 9, 12 gives (h / 3) % 4 = 1, 2, 3,
        // 0, which is blue, green, ink and red.
        QColor color = h % 3 == 0 ? accents[(h / 3) % 4] : ink;
        QPointF at = polar(c, 49, h * 30);
        // A 24 × 20 box centred on the numeral's point at radius 49, h × 30 degrees.
        centredText(p, QRectF(at.x() - 12, at.y() - 10, 24, 20), QString::number(h), font(kSans, 13, true),
                    color);
    }
    centredText(p, QRectF(c.x() - 40, c.y() + 18, 80, 14), QStringLiteral("TOLVANE"), font(kSans, 8, true),
                QColor(140, 150, 168));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(214, 58, 58));
    // Three dots 12 pixels apart, 24 pixels above the centre, in the ring's three accent colours.
    p.drawEllipse(c + QPointF(-12, -24), 2.5, 2.5);
    p.setBrush(QColor(46, 104, 212));
    p.drawEllipse(c + QPointF(0, -24), 2.5, 2.5);
    p.setBrush(QColor(36, 150, 84));
    p.drawEllipse(c + QPointF(12, -24), 2.5, 2.5);

    tqsclock clock;
    // The pivot equals the c used to paint the dial, so the hands turn about the face's middle.
    // Change both together.
    clock.centerX = 85;
    clock.centerY = 85;
    clock.hand1Length = 58; // minutes
    clock.hand1Width = 3;
    clock.hand2Length = 40; // hours
    clock.hand2Width = 5;
    clock.hand3Length = 64; // seconds
    clock.hand3Width = 1;
    clock.background.picture = picture(cv.finish());
    // The background size matches the 170 × 170 canvas.
    clock.background.width = 170;
    clock.background.height = 170;
    clock.hand1Swatch = swatch(QColor(46, 104, 212));
    clock.hand2Swatch = swatch(QColor(214, 58, 58));
    clock.hand3Swatch = swatch(QColor(36, 150, 84));
    clock.author = "Tolvane";
    return clock;
}

tqsclock nightSkyClock() {
    const QPointF c(90, 90);
    Canvas cv(180, 180);
    QPainter& p = cv.p();
    p.setPen(Qt::NoPen);
    QLinearGradient rim(0, 0, 180, 180);
    rim.setColorAt(0, QColor(238, 206, 120));
    rim.setColorAt(0.5, QColor(170, 128, 50));
    rim.setColorAt(1, QColor(236, 200, 110));
    p.setBrush(rim);
    p.drawEllipse(c, 88, 88);
    // The focal point 30 pixels above the centre makes the sky lighter toward the top.
    QRadialGradient sky(c, 82, c + QPointF(0, -30));
    sky.setColorAt(0, QColor(40, 62, 112));
    sky.setColorAt(1, QColor(10, 18, 42));
    p.setBrush(sky);
    p.drawEllipse(c, 82, 82);

    // Seed 7 fixes the star field. Each star takes four draws: radius 8 to 78, angle 0 to 360,
    // size 0.5 to 1.6 and alpha 90 to 255. The largest radius plus size, 79.6, stays inside the
    // 82-pixel sky.
    Scatter scatter{7};
    for (int i = 0; i < 70; ++i) {
        qreal r = 8 + scatter.next() * 70, a = scatter.next() * 360, s = 0.5 + scatter.next() * 1.1;
        p.setBrush(QColor(255, 255, 255, 90 + static_cast<int>(scatter.next() * 165)));
        p.drawEllipse(polar(c, r, a), s, s);
    }
    p.setBrush(QColor(255, 236, 170));
    // Two bright stars, one toward ten o'clock (300 degrees) and one near two o'clock (62
    // degrees).
    p.drawPath(star(polar(c, 52, 300), 5, 2));
    p.drawPath(star(polar(c, 58, 62), 4, 1.6));
    // A crescent moon under twelve.
    QPainterPath moon;
    moon.addEllipse(c + QPointF(-10, -44), 12, 12);
    QPainterPath bite;
    // This bite disc sits 6 pixels right of and 4 pixels above the moon disc and is slightly
    // smaller. Subtracting it leaves a crescent on the lower-left side.
    bite.addEllipse(c + QPointF(-4, -48), 11, 11);
    p.setBrush(QColor(250, 226, 150));
    p.drawPath(moon.subtracted(bite));

    const QColor gold(234, 196, 98);
    for (int i = 0; i < 60; ++i) {
        // Minute positions get small grey dots. Hour positions other than the quarters get gold
        // dots, and the quarters get nothing because the Roman numerals take their place.
        if (i % 5) {
            p.setBrush(QColor(200, 190, 160));
            p.drawEllipse(polar(c, 74, i * 6), 0.9, 0.9);
        } else if (i % 15) {
            p.setBrush(gold);
            p.drawEllipse(polar(c, 73, i * 6), 2.6, 2.6);
        }
    }
    const char* roman[4] = {"XII", "III", "VI", "IX"};
    for (int q = 0; q < 4; ++q) {
        // q × 90 degrees puts the four numerals at twelve, three, six and nine, radius 66.
        QPointF at = polar(c, 66, q * 90);
        centredText(p, QRectF(at.x() - 16, at.y() - 10, 32, 20), QString::fromLatin1(roman[q]),
                    font("DejaVu Serif", 14, true), gold);
    }

    tqsclock clock;
    clock.centerX = 90;
    clock.centerY = 90;
    clock.hand1Length = 60;
    clock.hand1Width = 3;
    clock.hand2Length = 42;
    clock.hand2Width = 5;
    clock.hand3Length = 68;
    clock.hand3Width = 1;
    clock.background.picture = picture(cv.finish());
    clock.background.width = 180;
    clock.background.height = 180;
    clock.hand1Swatch = swatch(QColor(242, 235, 217));
    clock.hand2Swatch = swatch(QColor(234, 196, 98));
    clock.hand3Swatch = swatch(QColor(255, 122, 89));
    clock.author = "Tolvane";
    return clock;
}

// The calendar places its cells from the sizes of sample texts in the skin's fonts.
struct MonthMetrics {
    int numW, numH, lunarW, lunarH, weekW, weekH;
};

// Measures a two-digit day, the lunar sample and one weekday character in the skin's own fonts.
// The fonts must therefore be set in m before this runs.
MonthMetrics measure(const tqsmon& m) {
    QFontMetrics num(skinFont(m.numberFont.font)), lunar(skinFont(m.lunarFont.font)),
        week(skinFont(m.weekdayFont.font));
    QSize n = num.size(Qt::TextSingleLine, QStringLiteral("23"));
    return {n.width(),
            n.height(),
            lunar.size(Qt::TextSingleLine, QString::fromUtf8(kSampleLunar)).width(),
            lunar.height(),
            week.size(Qt::TextSingleLine, QStringLiteral("一")).width(),
            week.height()};
}

struct MonthDesign {
    int width, height;
    QRectF card;  // the page
    int gridLeft; // left of the first number cell
    int weekTop;  // top of the weekday row
    int cellPitchX, cellPitchY;
    MonthMetrics metrics;
};

// Fills the layout numbers from the wanted pitches and returns where things land.
MonthDesign layoutMonth(tqsmon& m, int gridLeft, int weekTop, int firstRowTop, int pitchX, int pitchY,
                        int margin) {
    MonthMetrics mm = measure(m);
    // The stored origin is 5 pixels up and left of where the first number cell is wanted. weekGap
    // reduces to firstRowTop − weekTop. For the first calendar: firstX = 11, firstY = 79 and
    // weekGap = 84 − 60 = 24.
    m.firstX = gridLeft - 5;
    m.firstY = firstRowTop - 5;
    m.weekGap = m.firstY + 5 - weekTop;
    // The gaps are whatever remains of each pitch after the text. A font wider or taller than the
    // pitch makes them negative.
    m.hGap = pitchX - mm.numW;
    m.vGap = pitchY - mm.numH;
    m.lunarGap = -3;
    // Seven columns span six pitches plus the wider of a number and a lunar text. With gridLeft
    // 16, pitch 34 and margin 12, right = 232 + max(numW, lunarW).
    int right = gridLeft + 6 * pitchX + std::max(mm.numW, mm.lunarW) + margin;
    // Six rows span five pitches plus one number, the lunar gap and one lunar line, then the
    // margin less 4.
    int bottom = firstRowTop + 5 * pitchY + mm.numH + m.lunarGap + mm.lunarH + margin - 4;
    // The card is inset half a pixel and shrunk by one, so it stays inside the right × bottom
    // image.
    return {right, bottom, QRectF(0.5, 0.5, right - 1, bottom - 1), gridLeft, weekTop, pitchX, pitchY, mm};
}

qreal cellCentre(const MonthDesign& d, int column) {
    // The horizontal centre of the number text in a column. For column 6 of the first calendar
    // this is 16 + 204 + numW / 2.
    return d.gridLeft + column * d.cellPitchX + d.metrics.numW / 2.0;
}

SkinImage monthHover(const MonthDesign& d, const QColor& fill, const QColor& edge) {
    // The hover is one pitch wide less 2, and one number plus one lunar line tall plus 2.
    int w = d.cellPitchX - 2, h = d.metrics.numH + d.metrics.lunarH - 2 + 4;
    Canvas cv(w, h);
    cv.p().setPen(QPen(edge, 1));
    cv.p().setBrush(fill);
    // The half-pixel inset keeps the 1-pixel edge inside the w × h image.
    cv.p().drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
    SkinImage image(0, 0, w, h);
    image.picture = picture(cv.finish());
    return image;
}

tqsmon flyingHeroesCalendar() {
    tqsmon m;
    m.month = label(18, 8, 26, QColor(255, 255, 255), true);
    m.year = label(74, 20, 14, QColor(255, 240, 248), true);
    m.weekdayFont = label(0, 0, 12, QColor(176, 62, 120), true);
    m.numberFont = label(0, 0, 13, QColor(70, 52, 84), true);
    m.lunarFont = label(0, 0, 10, QColor(150, 120, 150));
    // Called after the fonts are set (see measure) and before the Canvas, because the canvas size
    // comes from this layout.
    MonthDesign d = layoutMonth(m, 16, 60, 84, 34, 34, 12);

    Canvas cv(d.width, d.height);
    QPainter& p = cv.p();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(222, 84, 146));
    p.drawPath(roundedRect(d.card, 16));
    p.setBrush(vertical(d.card, QColor(255, 250, 253), QColor(255, 238, 246)));
    p.drawPath(roundedRect(d.card.adjusted(3, 3, -3, -3), 13));
    // Header band with three streaks of the flying trio's colours.
    QPainterPath band = roundedRect(QRectF(3, 3, d.width - 6, 50), 13);
    // Winding fill lets the added rectangle overlap the rounded band without cutting a hole. The
    // rectangle squares off the band's lower corners from y 30 to 53.
    band.setFillRule(Qt::WindingFill);
    band.addRect(QRectF(3, 30, d.width - 6, 23));
    QLinearGradient header(0, 0, d.width, 0);
    header.setColorAt(0, QColor(255, 112, 170));
    header.setColorAt(1, QColor(190, 110, 230));
    p.setBrush(header);
    p.drawPath(band.simplified());
    const QColor trio[3] = {QColor(255, 190, 220), QColor(140, 210, 255), QColor(160, 240, 170)};
    for (int i = 0; i < 3; ++i) {
        // Three streaks at y 16, 28 and 40. Each fades in from transparent at width − 120 and ends
        // with a white star at width − 24.
        qreal y = 16 + i * 12;
        QLinearGradient streak(d.width - 120, y, d.width - 20, y);
        streak.setColorAt(0, QColor(trio[i].red(), trio[i].green(), trio[i].blue(), 0));
        streak.setColorAt(1, trio[i]);
        p.setBrush(streak);
        p.drawPath(roundedRect(QRectF(d.width - 120, y, 92, 5), 2.5));
        p.setBrush(QColor(255, 255, 255));
        p.drawPath(star(QPointF(d.width - 24, y + 2.5), 6, 2.6));
    }
    // Weekday row and weekend columns.
    p.setBrush(QColor(255, 222, 238));
    // The weekday row background reaches 3 pixels above and below the weekday text.
    p.drawPath(roundedRect(QRectF(9, d.weekTop - 3, d.width - 18, d.metrics.weekH + 6), 6));
    for (int column : {0, 6}) {
        // Only the first and last columns are shaded. Starting half a pitch left of the centre,
        // plus 1, and using a width of pitch − 2 keeps each strip inside its column. Each strip
        // runs from below the weekday row to 10 pixels above the card's bottom.
        qreal x = cellCentre(d, column) - d.cellPitchX / 2.0 + 1;
        p.setBrush(QColor(255, 236, 245));
        p.drawPath(roundedRect(QRectF(x, d.weekTop + d.metrics.weekH + 6, d.cellPitchX - 2,
                                      d.height - d.weekTop - d.metrics.weekH - 16),
                               6));
    }

    m.background = SkinImage(0, 0, d.width, d.height);
    m.background.picture = picture(cv.finish());
    // The hover's outline colour matches the card's pink border family.
    m.hover = monthHover(d, QColor(255, 200, 226), QColor(236, 120, 172));
    m.author = "Tolvane";
    return m;
}

tqsmon inkWashCalendar() {
    tqsmon m;
    const QColor ink(44, 44, 48);
    m.month = label(22, 14, 26, ink, true);
    m.year = label(76, 28, 13, QColor(110, 104, 96));
    m.weekdayFont = label(0, 0, 12, QColor(150, 40, 36), true);
    m.numberFont = label(0, 0, 13, ink);
    m.lunarFont = label(0, 0, 10, QColor(130, 120, 108));
    // Arguments: gridLeft 18, weekTop 62, first row top 86, pitches 35 × 34 and margin 14.
    MonthDesign d = layoutMonth(m, 18, 62, 86, 35, 34, 14);

    Canvas cv(d.width, d.height);
    QPainter& p = cv.p();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 96, 70));
    p.drawPath(roundedRect(d.card, 6));
    p.setBrush(QColor(247, 241, 226));
    p.drawPath(roundedRect(d.card.adjusted(2, 2, -2, -2), 5));
    // Seed 11 fixes 900 paper specks. Each speck takes one draw for alpha (40 to 90) and two for a
    // position at least 4 pixels inside the card.
    Scatter scatter{11};
    for (int i = 0; i < 900; ++i) {
        p.setBrush(QColor(200, 186, 160, 40 + static_cast<int>(scatter.next() * 50)));
        p.drawEllipse(QPointF(4 + scatter.next() * (d.width - 8), 4 + scatter.next() * (d.height - 8)), 0.6,
                      0.6);
    }
    // A brush stroke under the month.
    QPainterPath stroke;
    // Two cubics run out to (170, 44) and back to (12, 56), enclosing a thin, wavy band.
    stroke.moveTo(12, 50);
    stroke.cubicTo(60, 38, 120, 60, 170, 44);
    stroke.cubicTo(120, 56, 70, 48, 12, 56);
    stroke.closeSubpath();
    p.setBrush(QColor(60, 60, 64, 200));
    p.drawPath(stroke);
    // The red seal.
    QRectF seal(d.width - 52, 14, 34, 34);
    p.setBrush(QColor(190, 40, 36));
    p.drawPath(roundedRect(seal, 4));
    centredText(p, seal, QStringLiteral("吉"), font(kHei, 22, true), QColor(250, 236, 220));
    // A dotted rule 3 pixels below the weekday text, 12 pixels in from each side. It is the last
    // thing drawn, so the pen change affects nothing else.
    p.setPen(QPen(QColor(190, 170, 140), 1, Qt::DotLine));
    p.drawLine(QPointF(12, d.weekTop + d.metrics.weekH + 3),
               QPointF(d.width - 12, d.weekTop + d.metrics.weekH + 3));

    m.background = SkinImage(0, 0, d.width, d.height);
    m.background.picture = picture(cv.finish());
    m.hover = monthHover(d, QColor(232, 224, 206), QColor(150, 40, 36));
    m.author = "Tolvane";
    return m;
}

tqslife yellowMoodLife() {
    const int w = 270, h = 150;
    Canvas cv(w, h);
    QPainter& p = cv.p();
    p.setPen(Qt::NoPen);
    QRectF card(0.5, 0.5, w - 1, h - 1);
    p.setBrush(QColor(214, 150, 30));
    p.drawPath(roundedRect(card, 18));
    p.setBrush(vertical(card, QColor(255, 236, 120), QColor(255, 204, 72)));
    // A darker rounded card with a gradient card 3 pixels inside it, which leaves a 3-pixel
    // border.
    p.drawPath(roundedRect(card.adjusted(3, 3, -3, -3), 15));
    // A lemon slice.
    QPointF lemon(30, 26);
    p.setBrush(QColor(255, 250, 220));
    p.drawEllipse(lemon, 16, 16);
    p.setBrush(QColor(250, 214, 40));
    p.drawEllipse(lemon, 13, 13);
    p.setPen(QPen(QColor(255, 250, 220), 1.6));
    // Eight segment lines, one every 45 degrees, from the lemon's centre to the edge of its yellow
    // disc.
    for (int i = 0; i < 8; ++i) p.drawLine(lemon, polar(lemon, 13, i * 45));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 250, 220));
    p.drawEllipse(lemon, 2.5, 2.5);
    centredText(p, QRectF(52, 12, 120, 28), QStringLiteral("生活小贴士"), font(kSans, 16, true),
                QColor(120, 72, 10));
    p.setBrush(QColor(255, 246, 210));
    // The content panel spans x 12 to 258 and y 44 to 138.
    p.drawPath(roundedRect(QRectF(12, 44, w - 24, h - 56), 10));
    for (int i = 0; i < 3; ++i) {
        p.setBrush(QColor(255, 255, 255, 160));
        p.drawEllipse(QPointF(w - 30 + i * 8, 24), 2.5, 2.5);
    }

    tqslife life;
    life.content = label(20, 50, 12, QColor(100, 64, 20));
    // The text box starts at (20, 50) and is 230 × 82, so it ends at (250, 132), inside the panel.
    life.contentWidth = w - 40;
    life.contentHeight = h - 68;
    life.background = SkinImage(0, 0, w, h);
    life.background.picture = picture(cv.finish());
    life.author = "Tolvane";
    return life;
}

tqslife mintLife() {
    const int w = 250, h = 130;
    Canvas cv(w, h);
    QPainter& p = cv.p();
    p.setPen(Qt::NoPen);
    QRectF card(0.5, 0.5, w - 1, h - 1);
    p.setBrush(QColor(46, 150, 120));
    p.drawPath(roundedRect(card, 10));
    p.setBrush(vertical(card, QColor(222, 248, 236), QColor(190, 236, 214)));
    p.drawPath(roundedRect(card.adjusted(2, 2, -2, -2), 8));
    // Two mint leaves.
    for (int i = 0; i < 2; ++i) {
        QPainterPath leaf;
        // The second leaf sits 14 pixels to the right of and 6 pixels above the first. Each leaf
        // is two cubics that leave the base and return to it.
        QPointF base(w - 40 + i * 14, 30 - i * 6);
        leaf.moveTo(base);
        leaf.cubicTo(base + QPointF(-4, -22), base + QPointF(14, -26), base + QPointF(18, -20));
        leaf.cubicTo(base + QPointF(16, -6), base + QPointF(8, 0), base);
        p.setBrush(i ? QColor(60, 170, 110) : QColor(40, 140, 90));
        p.drawPath(leaf);
    }
    centredText(p, QRectF(14, 8, 90, 24), QStringLiteral("小常识"), font(kSans, 14, true),
                QColor(30, 110, 84));
    p.setPen(QPen(QColor(120, 200, 170), 1));
    p.drawLine(QPointF(16, 34), QPointF(w - 16, 34));

    tqslife life;
    // The text starts under the divider at y 34. Width w − 32 ends at w − 16, level with the
    // divider's end, and height h − 50 stops 10 pixels above the bottom.
    life.content = label(16, 40, 12, QColor(36, 84, 70));
    life.contentWidth = w - 32;
    life.contentHeight = h - 50;
    life.background = SkinImage(0, 0, w, h);
    life.background.picture = picture(cv.finish());
    life.author = "Tolvane";
    return life;
}

tqsicon fallInLoveTip() {
    const int w = 211, h = 176;
    Canvas cv(w, h);
    QPainter& p = cv.p();
    p.setPen(Qt::NoPen);
    QRectF card(0.5, 0.5, w - 1, h - 1);
    p.setBrush(QColor(214, 70, 120));
    p.drawPath(roundedRect(card, 20));
    QLinearGradient g(0, 0, w, h);
    g.setColorAt(0, QColor(255, 214, 228));
    g.setColorAt(1, QColor(255, 170, 200));
    p.setBrush(g);
    p.drawPath(roundedRect(card.adjusted(3, 3, -3, -3), 17));
    p.setBrush(QColor(255, 255, 255, 120));
    // A translucent panel from y 10 to 136 holds the five text labels. The caption sits below it
    // in the strip from 140 to 168.
    p.drawPath(roundedRect(QRectF(10, 10, w - 20, 126), 12));
    struct HeartSpot {
        qreal x, y, s;
        QColor c;
    };
    // Four hearts of shrinking size run down the right side, clear of the labels at x 18.
    for (const HeartSpot& hs :
         {HeartSpot{178, 34, 26, QColor(236, 60, 110)}, HeartSpot{160, 64, 14, QColor(255, 110, 150)},
          HeartSpot{186, 90, 11, QColor(255, 140, 170)}, HeartSpot{168, 116, 8, QColor(240, 80, 130)}}) {
        p.setBrush(hs.c);
        p.drawPath(heart(QPointF(hs.x, hs.y), hs.s));
    }
    QFont script = font("DejaVu Serif", 15, true);
    script.setItalic(true);
    centredText(p, QRectF(0, 140, w, 28), QStringLiteral("Fall in love"), script, QColor(170, 30, 80));

    tqsicon icon;
    const QColor text(120, 30, 64);
    // The labels share x 18 and are spaced about 24 pixels apart, inside the panel.
    icon.date = label(18, 16, 15, QColor(170, 30, 80), true);
    icon.weekday = label(18, 42, 13, text);
    icon.star = label(18, 66, 13, text);
    icon.lunar = label(18, 90, 13, text);
    icon.uptime = label(18, 114, 12, QColor(140, 60, 90));
    icon.background = SkinImage(0, 0, w, h);
    icon.background.picture = picture(cv.finish());
    icon.author = "Tolvane";
    return icon;
}

tqsicon clearSkyTip() {
    const int w = 200, h = 160;
    Canvas cv(w, h);
    QPainter& p = cv.p();
    p.setPen(Qt::NoPen);
    QRectF card(0.5, 0.5, w - 1, h - 1);
    p.setBrush(QColor(40, 110, 190));
    p.drawPath(roundedRect(card, 12));
    p.setBrush(vertical(card, QColor(120, 190, 250), QColor(220, 240, 255)));
    p.drawPath(roundedRect(card.adjusted(2, 2, -2, -2), 10));
    // The sun fades to transparent at radius 30, the same radius as the disc, so the disc shows no
    // hard edge.
    QRadialGradient sun(QPointF(w - 34, 32), 30);
    sun.setColorAt(0, QColor(255, 244, 170));
    sun.setColorAt(0.5, QColor(255, 214, 90));
    sun.setColorAt(1, QColor(255, 214, 90, 0));
    p.setBrush(sun);
    p.drawEllipse(QPointF(w - 34, 32), 30, 30);
    p.setBrush(QColor(255, 255, 255, 230));
    p.drawPath(cloud(QPointF(w - 44, h - 24), 50));
    p.drawPath(cloud(QPointF(w - 90, h - 14), 30));

    tqsicon icon;
    const QColor text(20, 60, 110);
    // The labels stay on the left, away from the sun at the top right and the clouds at the bottom
    // right.
    icon.date = label(16, 14, 15, QColor(10, 50, 110), true);
    icon.weekday = label(16, 40, 13, text);
    icon.star = label(16, 63, 13, text);
    icon.lunar = label(16, 86, 13, text);
    icon.uptime = label(16, 112, 12, QColor(40, 80, 130));
    icon.background = SkinImage(0, 0, w, h);
    icon.background.picture = picture(cv.finish());
    icon.author = "Tolvane";
    return icon;
}

} // namespace

std::vector<NamedSkin> timeSkins() {
    // Each builder runs once while the list is built, and each result is paired with its file
    // name.
    return {
        {"红蓝绿.qsclock", redBlueGreenClock()},    {"夜空.qsclock", nightSkyClock()},
        {"飞天女警.qsmon", flyingHeroesCalendar()}, {"水墨.qsmon", inkWashCalendar()},
        {"黄色情调.qslife", yellowMoodLife()},      {"薄荷.qslife", mintLife()},
        {"Fall in love.qsicon", fallInLoveTip()},   {"晴空.qsicon", clearSkyTip()},
    };
}

} // namespace skingen
