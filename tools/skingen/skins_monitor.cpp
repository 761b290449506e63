// Weather, CPU, memory and disk skins.
#include "canvas.h"
#include "skin/skindraw.h"
#include "skins.h"

#include <QFontMetrics>
#include <QRadialGradient>

#include <cmath>
#include <functional>

namespace skingen {
namespace {

using namespace tlv;

// The weather window gives its texts boxes of fixed widths (13 pixels high), centred text.
constexpr int kDateBox = 62, kWeatherBox = 78, kTemperatureBox = 66, kWindBox = 66;
// Weather picture sizes in pixels; the widths centre a big picture on its day panel and step the
// row text past a small one.
constexpr int kBigPicW = 55, kBigPicH = 45, kSmallPicW = 35, kSmallPicH = 21;

// Paints a 400×168 card, a blue rim round a sky gradient with a sun and two clouds, then five
// equal day panels with each day's labels and picture centred on its panel. The labels record only
// places and text styles; the window writes the texts later.
tqswea cartoonWeather() {
    const int w = 400, h = 168;
    Canvas cv(w, h);
    QPainter& p = cv.p();
    p.setPen(Qt::NoPen);
    QRectF card(0.5, 0.5, w - 1, h - 1);
    p.setBrush(QColor(70, 150, 220));
    p.drawPath(roundedRect(card, 20));
    p.setBrush(vertical(card, QColor(140, 206, 255), QColor(214, 240, 255)));
    p.drawPath(roundedRect(card.adjusted(3, 3, -3, -3), 17));
    // The sun's fading glow and the clouds are clipped to the inner card, so the parts near the
    // top right stop at the rim instead of covering it.
    p.setClipPath(roundedRect(card.adjusted(3, 3, -3, -3), 17));
    QRadialGradient sun(QPointF(w - 40, 24), 24);
    sun.setColorAt(0, QColor(255, 246, 180));
    sun.setColorAt(0.55, QColor(255, 210, 80));
    sun.setColorAt(1, QColor(255, 210, 80, 0));
    p.setBrush(sun);
    p.drawEllipse(QPointF(w - 40, 24), 24, 24);
    p.setBrush(QColor(255, 255, 255, 235));
    p.drawPath(cloud(QPointF(w - 86, 20), 44));
    p.drawPath(cloud(QPointF(180, 16), 34));
    // Clipping is switched off again so the day panels and everything after them are not bound to
    // the card shape.
    p.setClipping(false);

    tqswea wea;
    wea.city = label(20, 8, 15, QColor(24, 70, 120), true);
    const QColor dateColor(24, 70, 120), textColor(60, 70, 86), hotColor(214, 84, 40),
        windColor(70, 110, 150);
    // Panels step by 77 pixels: the fifth starts at 316 and ends at 389, leaving 11 pixels before
    // the right edge; the first gets a warmer tint to mark today.
    for (int d = 0; d < 5; ++d) {
        QRectF panel(8 + d * 77, 34, 73, 126);
        p.setBrush(d == 0 ? QColor(255, 248, 214, 235) : QColor(255, 255, 255, 200));
        p.drawPath(roundedRect(panel, 12));
        // The panel centre is truncated. For example, panel 0 spans 8 to 81, so 44.5 becomes 44;
        // its date box starts at 44 − 31 = 13 and its big picture at 44 − 27 = 17.
        const int centre = static_cast<int>(panel.center().x());
        auto& day = wea.days[d];
        day.date = label(centre - kDateBox / 2, 40, 11, dateColor, true);
        day.weather = label(centre - kWeatherBox / 2, 104, 12, textColor);
        day.temperature = label(centre - kTemperatureBox / 2, 121, 11, hotColor);
        day.wind = label(centre - kWindBox / 2, 138, 11, windColor);
        wea.bigPicture[d] = true;
        wea.pictureX[d] = centre - kBigPicW / 2;
        wea.pictureY[d] = 56;
    }
    // The background covers the whole canvas from the origin, and its picture is what the canvas
    // holds once finished, so every painting step must come before this.
    wea.background = SkinImage(0, 0, w, h);
    wea.background.picture = picture(cv.finish());
    wea.author = "Tolvane";
    return wea;
}

// Paints a 360×190 card with a tall teal column for today on the left and four strips for the
// following days on the right. Today's texts and big picture are centred on the column; the later
// days use small pictures laid in a line with their text.
tqswea freshWeather() {
    const int w = 360, h = 190;
    Canvas cv(w, h);
    QPainter& p = cv.p();
    p.setPen(Qt::NoPen);
    QRectF card(0.5, 0.5, w - 1, h - 1);
    p.setBrush(QColor(24, 120, 120));
    p.drawPath(roundedRect(card, 14));
    p.setBrush(vertical(card, QColor(222, 247, 242), QColor(196, 236, 228)));
    p.drawPath(roundedRect(card.adjusted(2, 2, -2, -2), 12));
    QRectF today(8, 8, 122, h - 16);
    p.setBrush(vertical(today, QColor(38, 160, 150), QColor(26, 120, 130)));
    p.drawPath(roundedRect(today, 10));

    tqswea wea;
    const QColor light(240, 255, 252), ink(30, 76, 80);
    // Column centre: 8 + 122 / 2 = 69, so today's date box starts at 38 and its picture at 42.
    const int c = static_cast<int>(today.center().x());
    wea.city = label(20, 14, 16, light, true);
    wea.days[0].date = label(c - kDateBox / 2, 44, 11, light, true);
    wea.pictureX[0] = c - kBigPicW / 2;
    wea.pictureY[0] = 64;
    wea.bigPicture[0] = true;
    wea.days[0].weather = label(c - kWeatherBox / 2, 118, 12, light);
    wea.days[0].temperature = label(c - kTemperatureBox / 2, 138, 11, QColor(255, 236, 160), true);
    wea.days[0].wind = label(c - kWindBox / 2, 158, 11, QColor(200, 240, 236));

    const int left = 146;
    for (int d = 1; d < 5; ++d) {
        // Strips start at y 10, 53, 96 and 139; each is 38 high, so the last ends at 177, inside
        // the 190-pixel card.
        const int y = 10 + (d - 1) * 43;
        p.setBrush(QColor(255, 255, 255, 170));
        // The strip begins 6 pixels left of the text column and ends 4 pixels short of the card's
        // right edge.
        p.drawPath(roundedRect(QRectF(left - 6, y, w - left - 4, 38), 8));
        auto& day = wea.days[d];
        day.date = label(left, y + 4, 11, ink, true);
        day.wind = label(left, y + 21, 11, QColor(80, 120, 120));
        wea.bigPicture[d] = false;
        // Each strip reads date, small picture, weather. The picture starts 4 pixels after the
        // date box, at x 212, and ends at 247. The weather starts 6 pixels past it, at x 253, and
        // the temperature sits below with 6 more pixels of indent.
        wea.pictureX[d] = left + kDateBox + 4;
        wea.pictureY[d] = y + 9;
        day.weather = label(left + kDateBox + kSmallPicW + 10, y + 4, 12, ink);
        day.temperature = label(left + kDateBox + kSmallPicW + 16, y + 21, 11, QColor(200, 90, 40), true);
    }
    wea.background = SkinImage(0, 0, w, h);
    wea.background.picture = picture(cv.finish());
    wea.author = "Tolvane";
    return wea;
}

// Ten pictures that share one outline, the n-th for a load of n × 10 % and up.
template <class Draw> std::array<SkinImage, 10> loadPictures(int w, int h, Draw draw) {
    // Each level gets its own fresh canvas, so nothing drawn for one level carries into the next.
    // The callback receives the painter and a level from 0 to 9 and must draw the full picture
    // each time.
    std::array<SkinImage, 10> pictures;
    for (int level = 0; level < 10; ++level) {
        Canvas cv(w, h);
        draw(cv.p(), level);
        pictures[level] = SkinImage(0, 0, w, h);
        pictures[level].picture = picture(cv.finish());
    }
    return pictures;
}

// Maps levels 0–9 onto seven colours, green to red, via level × 7 / 10 in integer division. Levels
// 0 and 1 both give green, 5 gives entry 3 (3.5 truncated) and 9 gives 6; the min keeps higher
// inputs on the last entry.
QColor levelColor(int level) {
    static const QColor ramp[] = {QColor(60, 200, 110), QColor(110, 206, 90), QColor(170, 210, 70),
                                  QColor(226, 196, 50), QColor(244, 160, 50), QColor(240, 110, 50),
                                  QColor(228, 64, 60)};
    return ramp[std::min(6, level * 7 / 10)];
}

// A 128-pixel gear-shaped dial whose ring of ten segments lights up to the load. The ten
// backgrounds differ only in how many segments are lit, and the usage text sits on the dial's
// centre.
tqscpu gearCpu() {
    const int size = 128;
    const QPointF c(64, 64);
    tqscpu cpu;
    cpu.backgrounds = loadPictures(size, size, [&](QPainter& p, int level) {
        p.setPen(Qt::NoPen);
        QLinearGradient steel(0, 0, size, size);
        steel.setColorAt(0, QColor(236, 214, 160));
        steel.setColorAt(1, QColor(150, 110, 50));
        p.setBrush(steel);
        p.drawPath(gear(c, 63, 55, 14, 0));
        p.setBrush(QColor(36, 40, 48));
        p.drawEllipse(c, 51, 51);
        // Ten segments round three quarters of the dial, lit up to the load.
        for (int s = 0; s < 10; ++s) {
            // Segment s covers 23° ending at 225 − 27s degrees, in Qt's counter-clockwise angles
            // counted in sixteenths. Segment 0 spans 202°–225° at the lower left and segment 9
            // spans −41° to −18° at the lower right, with 4° gaps between segments.
            qreal start = 225 - s * 27;
            QColor on = levelColor(s);
            // A segment is lit when s ≤ level, so even level 0 lights one. Lit segments keep their
            // own ramp colour, so a full dial runs from green to red; flat caps keep the gaps
            // square.
            p.setPen(QPen(s <= level ? on : QColor(64, 70, 80), 7, Qt::SolidLine, Qt::FlatCap));
            p.drawArc(QRectF(c.x() - 43, c.y() - 43, 86, 86), static_cast<int>((start - 23) * 16), 23 * 16);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(52, 58, 68));
        p.drawPath(gear(c, 30, 25, 10, 0));
        p.setBrush(QColor(36, 40, 48));
        p.drawEllipse(c, 22, 22);
        centredText(p, QRectF(c.x() - 30, c.y() + 26, 60, 14), QStringLiteral("CPU"), font(kSans, 10, true),
                    QColor(150, 160, 172));
    });
    // The usage label is centred by measuring a sample "50%" in the same bold 16 font; its
    // top-left corner is the dial centre minus half that size.
    QFontMetrics m(font(kSans, 16, true));
    QSize text = m.size(Qt::TextSingleLine, QStringLiteral("50%"));
    cpu.usage = label(64 - text.width() / 2, 64 - text.height() / 2, 16, QColor(236, 240, 246), true);
    cpu.author = "Tolvane";
    return cpu;
}

// A 150×60 battery whose ten cells fill from the left with the load; the usage figure sits in the
// body's empty part left of the cells.
tqscpu batteryCpu() {
    const int w = 150, h = 60;
    tqscpu cpu;
    cpu.backgrounds = loadPictures(w, h, [&](QPainter& p, int level) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(60, 66, 76));
        // The terminal nub is painted first so the body, ending at 138.5, covers its left end.
        p.drawPath(roundedRect(QRectF(136, 20, 12, 20), 4));
        p.drawPath(roundedRect(QRectF(0.5, 0.5, 138, h - 1), 12));
        p.setBrush(QColor(236, 240, 244));
        p.drawPath(roundedRect(QRectF(4, 4, 130, h - 8), 9));
        for (int s = 0; s < 10; ++s) {
            p.setBrush(s <= level ? levelColor(s) : QColor(210, 216, 224));
            // Cells start at x 56 with a 7.4 pitch and 5.4 width; the last ends near 128, inside
            // the 130-wide face.
            p.drawPath(roundedRect(QRectF(56 + s * 7.4, 10, 5.4, h - 20), 2));
        }
    });
    cpu.usage = label(10, 19, 16, QColor(50, 56, 66), true);
    cpu.author = "Tolvane";
    return cpu;
}

// Memory: a caption, its figures and a bar for each of three kinds of memory.
struct RamStyle {
    // Card size; rows fall at rowTop + i × rowPitch, with captions and bars at left and figures at
    // figuresLeft.
    int width, height;
    // Paints the card over the whole width × height before any row is laid out.
    std::function<void(QPainter&, int, int)> card;
    QColor caption, figures, track;
    // Bar colours in the order physical, page file, virtual.
    QColor bars[3];
    // Each bar starts 19 pixels below its row's text; barWidth and barHeight size the bar itself,
    // not its track.
    int rowTop, rowPitch, left, figuresLeft, barWidth, barHeight;
};

// Paints the card, then for each of three rows sets a caption label, a figures label and a
// progress bar. A pill-shaped track is painted behind each bar onto the background, while the bar
// fill is stored only as a place, size and colour.
tqsram ramSkin(const RamStyle& s) {
    Canvas cv(s.width, s.height);
    QPainter& p = cv.p();
    p.setPen(Qt::NoPen);
    s.card(p, s.width, s.height);
    tqsram ram;
    // Parallel pointer arrays let one loop fill the three like-named sets of fields, in the same
    // order as the style's bar colours.
    SkinLabel* captions[3] = {&ram.physicalCaption, &ram.pageFileCaption, &ram.virtualCaption};
    SkinLabel* figures[3] = {&ram.physicalFigures, &ram.pageFileFigures, &ram.virtualFigures};
    SkinProgressBar* bars[3] = {&ram.physicalBar, &ram.pageFileBar, &ram.virtualBar};
    for (int i = 0; i < 3; ++i) {
        int y = s.rowTop + i * s.rowPitch;
        *captions[i] = label(s.left, y, 12, s.caption, true);
        *figures[i] = label(s.figuresLeft, y, 12, s.figures);
        SkinProgressBar& bar = *bars[i];
        bar.left = s.left;
        bar.top = y + 19;
        bar.width = s.barWidth;
        bar.height = s.barHeight;
        bar.barColor = toSkinColor(s.bars[i]);
        p.setBrush(s.track);
        // The track is 2 pixels larger on every side, with a radius of half its height, so its
        // ends are round. For an 8-high bar the track is 12 high with radius 6.
        p.drawPath(roundedRect(QRectF(bar.left - 2, bar.top - 2, bar.width + 4, bar.height + 4),
                               (bar.height + 4) / 2.0));
    }
    ram.background = SkinImage(0, 0, s.width, s.height);
    ram.background.picture = picture(cv.finish());
    ram.author = "Tolvane";
    return ram;
}

// Orange rim with a warm gradient inset by 3 pixels.
void cartoonCard(QPainter& p, int w, int h) {
    QRectF card(0.5, 0.5, w - 1, h - 1);
    p.setBrush(QColor(236, 150, 60));
    p.drawPath(roundedRect(card, 18));
    p.setBrush(vertical(card, QColor(255, 244, 200), QColor(255, 222, 150)));
    p.drawPath(roundedRect(card.adjusted(3, 3, -3, -3), 15));
}

// Eight dots 9 pixels above the bottom, starting 14 pixels inside the right edge and stepping left
// by 12, alternating blue and pink.
void cartoonCardWithDots(QPainter& p, int w, int h) {
    cartoonCard(p, w, h);
    for (int i = 0; i < 8; ++i) {
        p.setBrush(i % 2 ? QColor(255, 190, 200) : QColor(180, 224, 255));
        p.drawEllipse(QPointF(w - 14 - i * 12, h - 9), 3, 3);
    }
}

// Dark card with a 1-pixel rim and a teal stripe down the left edge that stops 12 pixels short of
// top and bottom.
void minimalCard(QPainter& p, int w, int h) {
    QRectF card(0.5, 0.5, w - 1, h - 1);
    p.setBrush(QColor(20, 22, 26));
    p.drawPath(roundedRect(card, 8));
    p.setBrush(vertical(card, QColor(50, 55, 64), QColor(36, 40, 47)));
    p.drawPath(roundedRect(card.adjusted(1, 1, -1, -1), 7));
    p.setBrush(QColor(64, 200, 190));
    p.drawRect(QRectF(1, 12, 3, h - 24));
}

// Values follow RamStyle's field order. Rows fall at y 12, 48 and 84, with bars at 31, 67 and 103;
// the 198-wide bars start at x 16 and end at 214 of 230.
tqsram cartoonRam() {
    return ramSkin({230,
                    128,
                    cartoonCardWithDots,
                    QColor(150, 80, 20),
                    QColor(110, 80, 50),
                    QColor(255, 255, 255),
                    {QColor(255, 120, 140), QColor(90, 200, 150), QColor(90, 160, 240)},
                    12,
                    36,
                    16,
                    106,
                    198,
                    8});
}

// Rows at y 10, 44 and 78; the track colour is close to the card's own dark tone, so the troughs
// read as recesses.
tqsram minimalRam() {
    return ramSkin({220,
                    116,
                    minimalCard,
                    QColor(220, 226, 232),
                    QColor(150, 160, 172),
                    QColor(28, 31, 36),
                    {QColor(64, 200, 190), QColor(120, 170, 250), QColor(240, 170, 80)},
                    10,
                    34,
                    16,
                    100,
                    188,
                    6});
}

// Disk: two blocks of a letter, two captions and two figures.
struct DirStyle {
    int width, height;
    std::function<void(QPainter&, int, int)> card;
    // Paints the panel behind one drive's column, given its rectangle.
    std::function<void(QPainter&, QRectF)> block;
    QColor letter, caption, figures;
};

// Splits the card into two equal drive columns. In each it stacks the drive letter, free caption,
// free figures, total caption and total figures at fixed heights 12, 38, 53, 72 and 87.
tqsdir dirSkin(const DirStyle& s) {
    Canvas cv(s.width, s.height);
    QPainter& p = cv.p();
    p.setPen(Qt::NoPen);
    s.card(p, s.width, s.height);
    tqsdir dir;
    // Three 8-pixel margins are taken out before halving. For a 232-wide card, blockW = 104, the
    // columns start at 8 and 120, and the second ends at 224.
    const int blockW = (s.width - 24) / 2;
    for (int i = 0; i < 2; ++i) {
        int x = 8 + i * (blockW + 8);
        QRectF block(x, 8, blockW, s.height - 16);
        s.block(p, block);
        // A little disk drawn beside the letter.
        QRectF disk(x + blockW - 30, 14, 20, 14);
        // The disk icon sits 10 pixels inside each column's right edge, in the letter colour, with
        // a green light in its lower right.
        p.setBrush(s.letter);
        p.drawPath(roundedRect(disk, 3));
        p.setBrush(QColor(120, 230, 140));
        p.drawEllipse(QPointF(disk.right() - 4, disk.bottom() - 4), 1.8, 1.8);
        // On the second pass the conditional picks the drive 2 fields, so both drives share one
        // layout.
        int left = x + 8;
        (i ? dir.drive2Letter : dir.drive1Letter) = label(left, 12, 15, s.letter, true);
        (i ? dir.drive2FreeCaption : dir.drive1FreeCaption) = label(left, 38, 11, s.caption);
        (i ? dir.drive2Free : dir.drive1Free) = label(left, 53, 12, s.figures, true);
        (i ? dir.drive2TotalCaption : dir.drive1TotalCaption) = label(left, 72, 11, s.caption);
        (i ? dir.drive2Total : dir.drive1Total) = label(left, 87, 12, s.figures, true);
    }
    dir.background = SkinImage(0, 0, s.width, s.height);
    dir.background.picture = picture(cv.finish());
    dir.author = "Tolvane";
    return dir;
}

tqsdir cartoonDir() {
    return dirSkin({232, 118, cartoonCard,
                    [](QPainter& p, QRectF r) {
                        p.setBrush(QColor(255, 255, 255, 170));
                        p.drawPath(roundedRect(r, 12));
                    },
                    QColor(150, 80, 20), QColor(140, 110, 80), QColor(90, 70, 160)});
}

// The panel is narrowed by 2 pixels on its left side only.
tqsdir minimalDir() {
    return dirSkin({224, 116, minimalCard,
                    [](QPainter& p, QRectF r) {
                        p.setBrush(QColor(60, 66, 76));
                        p.drawPath(roundedRect(r.adjusted(2, 0, 0, 0), 6));
                    },
                    QColor(64, 200, 190), QColor(150, 160, 172), QColor(230, 234, 240)});
}

} // namespace

// Two skins of each of four kinds; the file extension names the kind, and each builder paints its
// pictures when this is called.
std::vector<NamedSkin> monitorSkins() {
    return {
        {"韩国卡通.qswea", cartoonWeather()}, {"清爽.qswea", freshWeather()},    {"齿轮.qscpu", gearCpu()},
        {"电池.qscpu", batteryCpu()},         {"韩国卡通1.qsram", cartoonRam()}, {"极简.qsram", minimalRam()},
        {"韩国卡通1.qsdir", cartoonDir()},    {"极简.qsdir", minimalDir()},
    };
}

} // namespace skingen
