// A contact sheet of our skins drawn roughly as their windows will show them (shape cut, sample
// texts at the labels' places), for looking at the designs while working on them.
#include "preview.h"

#include "canvas.h"
#include "skin/skindraw.h"
#include "skin/skinpicture.h"

#include <QFontMetrics>
#include <QTextOption>

#include <cmath>

namespace skingen {
namespace {

using namespace tlv;

// The same desktop colour is shown around every cut window and on the contact sheet's background.
const QColor kDesktop(92, 110, 130);

// The background cut to its window outline, on the desktop colour.
QImage cut(const SkinImage& background) {
    // The background is decoded, cut to its outline and drawn over the desktop colour. An empty
    // picture yields a null image, which is returned without painting.
    const QImage outlined = outlinedImage(decodePicture(background.picture));
    QImage q(outlined.size(), QImage::Format_RGB32);
    if (q.isNull()) return q;
    q.fill(kDesktop);
    QPainter(&q).drawImage(0, 0, outlined);
    return q;
}

void drawTransparent(QPainter& p, int x, int y, const SkinImage& image) {
    tlv::drawTransparent(p, QPoint(x, y), decodePicture(image.picture));
}

void text(QPainter& p, const SkinLabel& l, const QString& s, int dx = 0, int dy = 0) {
    p.setFont(skinFont(l.font));
    p.setPen(skinColor(l.font.color));
    // The 2000×2000 box only anchors the text at the label's top-left corner. It neither clips nor
    // wraps it in practice.
    p.drawText(QRect(l.left + dx, l.top + dy, 2000, 2000), Qt::AlignLeft | Qt::AlignTop, s);
}

void boxText(QPainter& p, const QFont& f, const QColor& c, QRect box, const QString& s, bool wrap,
             bool centre) {
    p.save();
    // The clip keeps the text, including a centred or wrapped overflow, inside its box.
    p.setClipRect(box);
    p.setFont(f);
    p.setPen(c);
    QFontMetrics m(f);
    QString shown = s;
    // Without wrapping, text that is too wide is cut to one line ending in an ellipsis.
    if (!wrap) shown = m.elidedText(s, Qt::ElideRight, box.width());
    int flags = (centre ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop) | (wrap ? Qt::TextWordWrap : 0);
    if (wrap) {
        // Cut what does not fit and end it with an ellipsis, as the windows do.
        QRect needed = m.boundingRect(box, flags, shown);
        while (needed.height() > box.height() && shown.size() > 1) {
            // Removes the previous ellipsis plus one character each time, e.g. "abcdef" → "abcd…"
            // → "abc…". This stops at one character even if it still overflows.
            shown.chop(2);
            shown += QChar(0x2026);
            needed = m.boundingRect(box, flags, shown);
        }
    }
    p.drawText(box, flags, shown);
    p.restore();
}

QImage sampleWallpaper(int w, int h, int seed) {
    QImage q(w, h, QImage::Format_RGB32);
    QPainter p(&q);
    QLinearGradient sky(0, 0, 0, h);
    // A non-zero seed gives the evening palette and zero the daytime one, so the two frames look
    // different.
    sky.setColorAt(0, seed ? QColor(250, 180, 120) : QColor(120, 180, 240));
    sky.setColorAt(1, seed ? QColor(120, 80, 160) : QColor(220, 240, 255));
    p.fillRect(q.rect(), sky);
    p.setPen(Qt::NoPen);
    p.setBrush(seed ? QColor(60, 40, 80) : QColor(70, 140, 80));
    QPolygonF hills{
        QPointF(0, h),        QPointF(0, h * 0.7), QPointF(w * 0.3, h * 0.5), QPointF(w * 0.6, h * 0.75),
        QPointF(w, h * 0.55), QPointF(w, h)};
    p.drawPolygon(hills);
    return q;
}

void weatherPicture(QPainter& p, int x, int y, bool big) {
    // The big picture is 55×45 and the small one 35×21. The sun and cloud are placed at fractions
    // of that size.
    const int w = big ? 55 : 35, h = big ? 45 : 21;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 200, 60));
    p.drawEllipse(QPointF(x + w * 0.38, y + h * 0.4), h * 0.3, h * 0.3);
    p.setBrush(QColor(250, 250, 255));
    p.drawPath(cloud(QPointF(x + w * 0.58, y + h * 0.62), w * 0.55));
    p.restore();
}

QImage clockPreview(const tqsclock& c) {
    QImage q = cut(c.background);
    QPainter p(&q);
    p.setRenderHint(QPainter::Antialiasing);
    // A fixed sample time, 10:08:36. Angles are in radians (6.28318 ≈ 2π), measured clockwise from
    // twelve o'clock.
    const double hours = 10, minutes = 8, seconds = 36;
    struct Hand {
        int length, width;
        SkinColor color;
        double angle;
    };
    // Hand 1 is drawn as the minute hand, hand 2 as the hour hand and hand 3 as the second hand,
    // each with its swatch's brush colour.
    for (Hand h :
         {Hand{c.hand1Length, c.hand1Width, c.hand1Swatch.brushColor, minutes * 6.28318 / 60},
          Hand{c.hand2Length, c.hand2Width, c.hand2Swatch.brushColor, (hours + minutes / 60) * 6.28318 / 12},
          Hand{c.hand3Length, c.hand3Width, c.hand3Swatch.brushColor, seconds * 6.28318 / 60}}) {
        p.setPen(QPen(skinColor(h.color), h.width, Qt::SolidLine, Qt::RoundCap));
        QPointF centre(c.centerX, c.centerY);
        // Screen y grows downwards, so the tip subtracts the cosine. The second line draws a tail
        // one fifth as long on the opposite side.
        p.drawLine(centre, QPointF(std::nearbyint(c.centerX + h.length * std::sin(h.angle)),
                                   std::nearbyint(c.centerY - h.length * std::cos(h.angle))));
        p.drawLine(centre, QPointF(std::nearbyint(c.centerX - h.length * std::sin(h.angle) / 5),
                                   std::nearbyint(c.centerY + h.length * std::cos(h.angle) / 5)));
    }
    return q;
}

QImage weatherPreview(const tqswea& w) {
    QImage q = cut(w.background);
    QPainter p(&q);
    const char* weathers[] = {"雷阵雨转多云", "晴", "多云转阴", "小雨", "晴转多云"};
    const char* dates[] = {"6月26日(二)", "6月27日(三)", "6月28日(四)", "6月29日(五)", "6月30日(六)"};
    // Five forecast days, each with its picture and four centred one-line boxes 13 pixels high,
    // elided to fixed widths of 62 to 78.
    for (int d = 0; d < 5; ++d) {
        weatherPicture(p, w.pictureX[d], w.pictureY[d], w.bigPicture[d]);
        const auto& day = w.days[d];
        auto box = [&](const SkinLabel& l, int width, const char* s) {
            boxText(p, skinFont(l.font), skinColor(l.font.color), QRect(l.left, l.top, width, 13),
                    QString::fromUtf8(s), false, true);
        };
        box(day.date, 62, dates[d]);
        box(day.weather, 78, weathers[d]);
        box(day.temperature, 66, "34℃～28℃");
        box(day.wind, 66, "东南风微风");
    }
    text(p, w.city, QStringLiteral("北京"));
    return q;
}

QImage calendarPreview(const tqsmon& m) {
    QImage q = cut(m.background);
    QPainter p(&q);
    QFontMetrics num(skinFont(m.numberFont.font)), lunar(skinFont(m.lunarFont.font)),
        week(skinFont(m.weekdayFont.font));
    // Cell width and height come from the two-digit sample "23" in the number font. Weekday and
    // lunar texts are centred on that width.
    const int numW = num.size(Qt::TextSingleLine, "23").width(),
              numH = num.size(Qt::TextSingleLine, "23").height();
    const int lunarW = lunar.size(Qt::TextSingleLine, QStringLiteral("初一")).width();
    const int weekW = week.size(Qt::TextSingleLine, QStringLiteral("一")).width();
    text(p, m.year, QStringLiteral("2008年"));
    text(p, m.month, QStringLiteral("5月"));
    const char* weekdays[] = {"日", "一", "二", "三", "四", "五", "六"};
    for (int c = 0; c < 7; ++c) {
        SkinLabel l = m.weekdayFont;
        l.left = m.firstX + c * (m.hGap + numW) + (numW - weekW) / 2 + 5;
        l.top = m.firstY - m.weekGap + 5;
        text(p, l, QString::fromUtf8(weekdays[c]));
    }
    const char* lunarDays[] = {"廿六", "廿七", "廿八", "廿九", "初一",
                               "初二", "初三", "初四", "初五", "初六"};
    // Column 0 is Sunday, so day d sits at index d-1+4. Day 1 goes to row 0, column 4, and day 31
    // to index 34, which is row 4, column 6.
    const int first = 4; // 1 May 2008 was a Thursday
    for (int d = 1; d <= 31; ++d) {
        int i = d - 1 + first, r = i / 7, c = i % 7;
        int left = m.firstX + c * (m.hGap + numW) + 5, top = r * (m.vGap + numH) + m.firstY + 5;
        // Day 15 shows the hover picture, centred over the block of number, gap and lunar text.
        if (d == 15 && !m.hover.picture.empty()) {
            Image hover = decodePicture(m.hover.picture);
            int lunarH = lunar.height();
            p.drawImage(left - (hover.width - numW) / 2,
                        top - (hover.height - (numH + lunarH + m.lunarGap)) / 2, toQImage(hover));
        }
        QFont f = skinFont(m.numberFont.font);
        // Day 8 is drawn bold.
        if (d == 8) f.setBold(true);
        boxText(p, f, skinColor(m.numberFont.font.color), QRect(left, top, numW, numH), QString::number(d),
                false, true);
        SkinLabel l = m.lunarFont;
        l.left = m.firstX + c * (m.hGap + numW) + (numW - lunarW) / 2 + 5;
        l.top = r * (m.vGap + numH) + m.firstY + m.lunarGap + numH + 5;
        // The ten lunar names repeat, indexed by d % 10.
        text(p, l, QString::fromUtf8(lunarDays[d % 10]));
    }
    return q;
}

QImage cpuPreview(const tqscpu& c) {
    QImage q = cut(c.backgrounds[0]);
    // Picture 6 is shown in place of picture 0, but only inside picture 0's cut outline.
    QImage shown = toQImage(decodePicture(c.backgrounds[6].picture));
    // Later pictures are drawn inside the outline of the first.
    for (int y = 0; y < q.height() && y < shown.height(); ++y)
        for (int x = 0; x < q.width() && x < shown.width(); ++x)
            if (q.pixel(x, y) != kDesktop.rgb()) q.setPixel(x, y, shown.pixel(x, y));
    QPainter p(&q);
    text(p, c.usage, QStringLiteral("67%"));
    return q;
}

QImage ramPreview(const tqsram& r) {
    QImage q = cut(r.background);
    QPainter p(&q);
    const SkinLabel* captions[] = {&r.physicalCaption, &r.pageFileCaption, &r.virtualCaption};
    const SkinLabel* figures[] = {&r.physicalFigures, &r.pageFileFigures, &r.virtualFigures};
    const SkinProgressBar* bars[] = {&r.physicalBar, &r.pageFileBar, &r.virtualBar};
    const char* names[] = {"物理内存", "分页文件", "虚拟内存"};
    const int percent[] = {62, 35, 18};
    for (int i = 0; i < 3; ++i) {
        text(p, *captions[i], QString::fromUtf8(names[i]));
        text(p, *figures[i], QStringLiteral("1024/1024M"));
        QRect bar(bars[i]->left, bars[i]->top, bars[i]->width, bars[i]->height);
        p.fillRect(bar, Qt::white);
        // The bar is filled white, then its left part in the bar colour. A bar 100 wide at 62%
        // fills 62 pixels.
        p.fillRect(QRect(bar.left(), bar.top(), bar.width() * percent[i] / 100, bar.height()),
                   skinColor(bars[i]->barColor));
    }
    return q;
}

QImage dirPreview(const tqsdir& d) {
    QImage q = cut(d.background);
    QPainter p(&q);
    text(p, d.drive1Letter, QStringLiteral("C盘"));
    text(p, d.drive2Letter, QStringLiteral("D盘"));
    // Both drives get the same sample captions and figures.
    for (const SkinLabel* l : {&d.drive1FreeCaption, &d.drive2FreeCaption})
        text(p, *l, QStringLiteral("剩余空间"));
    for (const SkinLabel* l : {&d.drive1TotalCaption, &d.drive2TotalCaption})
        text(p, *l, QStringLiteral("总共空间"));
    for (const SkinLabel* l : {&d.drive1Free, &d.drive2Free}) text(p, *l, QStringLiteral("1023G1000M"));
    for (const SkinLabel* l : {&d.drive1Total, &d.drive2Total}) text(p, *l, QStringLiteral("1023G1023M"));
    return q;
}

QImage callPreview(const tqscall& c) {
    QImage q = cut(c.background);
    QPainter p(&q);
    text(p, c.group, QStringLiteral("我的好朋友们"));
    text(p, c.page, QStringLiteral("1/3"));
    QFont f = skinFont(c.nameFont.font);
    const int h = QFontMetrics(f).height();
    const char* names[] = {"张三", "李四", "王小五", "赵六", "我的一个朋友", "孙悟空", "林黛玉", "欧阳修"};
    // Fills perRow*perColumn boxes in row order. With perRow 2, k=3 lands in row 1, column 1. The
    // sample names repeat after eight.
    for (int k = 0; k < c.perRow * c.perColumn; ++k) {
        int row = k / c.perRow, col = k % c.perRow;
        QRect box(c.firstX + col * (c.hGap + c.nameWidth), c.firstY + row * (c.vGap + h), c.nameWidth, h);
        // The second box shows the hover picture, centred on the box.
        if (k == 1) {
            Image hover = decodePicture(c.hover.picture);
            drawTransparent(p, box.left() - (hover.width - box.width()) / 2,
                            box.top() - (hover.height - box.height()) / 2, c.hover);
        }
        boxText(p, f, skinColor(c.nameFont.font.color), box, QString::fromUtf8(names[k % 8]), false, false);
    }
    return q;
}

// Works for any skin with the grid members used here; tqsinfo and tqsnote both use it. Every cell
// gets the same sample, wrapped and cut to its box.
template <class Grid> QImage gridPreview(const Grid& g, const char* sample) {
    QImage q = cut(g.background);
    QPainter p(&q);
    for (int r = 0; r < g.perColumn; ++r)
        for (int c = 0; c < g.perRow; ++c) {
            QRect box((g.hGap + g.lineWidth) * c + g.firstX, (g.vGap + g.lineHeight) * r + g.firstY,
                      g.lineWidth, g.lineHeight);
            boxText(p, skinFont(g.lineFont.font), skinColor(g.lineFont.font.color), box,
                    QString::fromUtf8(sample), true, false);
        }
    return q;
}

QImage lifePreview(const tqslife& l) {
    QImage q = cut(l.background);
    QPainter p(&q);
    // The sample text is wrapped and centred in the content box, then cut with an ellipsis if it
    // overflows.
    boxText(p, skinFont(l.content.font), skinColor(l.content.font.color),
            QRect(l.content.left, l.content.top, l.contentWidth, l.contentHeight),
            QStringLiteral("老友要交，广结善缘：老友愈陈愈香，年轻的朋友，要及早培养人脉，以便为老年的生活，"
                           "营造谈天说笑的空间。"),
            true, true);
    return q;
}

QImage paperPreview(const tqspaper& w) {
    QImage q = cut(w.background);
    QPainter p(&q);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    int seed = 0;
    for (const SkinImage* frame : {&w.nextFrame, &w.afterNextFrame}) {
        // Scaled to fit, keeping the proportions, from the frame's top-left corner.
        QImage wallpaper = sampleWallpaper(1600, 1000, seed++);
        QImage fitted =
            wallpaper.scaled(frame->width, frame->height, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        p.drawImage(frame->left + 5, frame->top + 5, fitted);
    }
    // The play button is drawn with its hover picture, showing that state. Pause and next use
    // their normal pictures.
    drawTransparent(p, w.play.left + 5, w.play.top + 5, w.playHover);
    drawTransparent(p, w.pause.left + 5, w.pause.top + 5, w.pause);
    drawTransparent(p, w.next.left + 5, w.next.top + 5, w.next);
    return q;
}

QImage iconPreview(const tqsicon& i) {
    QImage q = cut(i.background);
    QPainter p(&q);
    text(p, i.date, QStringLiteral("2007年12月23日"));
    text(p, i.weekday, QStringLiteral("星期日"));
    text(p, i.star, QStringLiteral("摩羯座"));
    text(p, i.lunar, QStringLiteral("冬月十四"));
    text(p, i.uptime, QStringLiteral("已开机27小时5分钟"));
    return q;
}

// Merges the lambdas into one callable with every operator() visible, so std::visit chooses by
// skin type.
template <class... F> struct Overloaded : F... { using F::operator()...; };
template <class... F> Overloaded(F...) -> Overloaded<F...>;

} // namespace

QImage previewSkin(const AnySkin& skin) {
    // std::visit needs a lambda for each alternative of AnySkin, so any kind left out fails to
    // compile.
    return std::visit(
        Overloaded{
            [](const tqsclock& s) { return clockPreview(s); },
            [](const tqswea& s) { return weatherPreview(s); },
            [](const tqsmon& s) { return calendarPreview(s); },
            [](const tqscpu& s) { return cpuPreview(s); },
            [](const tqsram& s) { return ramPreview(s); },
            [](const tqsdir& s) { return dirPreview(s); },
            [](const tqscall& s) { return callPreview(s); },
            [](const tqsinfo& s) { return gridPreview(s, "还有9天(2026-12-22,二)是冬至"); },
            [](const tqsnote& s) { return gridPreview(s, "这是范例文字这是范例文字这是范例文字"); },
            [](const tqslife& s) { return lifePreview(s); },
            [](const tqspaper& s) { return paperPreview(s); },
            [](const tqsicon& s) { return iconPreview(s); },
        },
        skin);
}

QImage contactSheet(const std::vector<NamedSkin>& skins) {
    const int columns = 4, cellW = 420, cellH = 340;
    // Rows are rounded up: for example 9 skins in 4 columns give 3 rows, a sheet of 1680×1020.
    const int rows = (static_cast<int>(skins.size()) + columns - 1) / columns;
    QImage sheet(columns * cellW, rows * cellH, QImage::Format_RGB32);
    sheet.fill(kDesktop);
    QPainter p(&sheet);
    for (std::size_t i = 0; i < skins.size(); ++i) {
        int x = static_cast<int>(i % columns) * cellW + 10, y = static_cast<int>(i / columns) * cellH + 10;
        QImage shown = previewSkin(skins[i].skin);
        // The preview is drawn 24 pixels below the cell's top. The caption's baseline sits at 16
        // above it, showing the file name and the preview's size.
        p.drawImage(x, y + 24, shown);
        p.setPen(Qt::white);
        p.setFont(font(kSans, 14, true));
        p.drawText(x, y + 16,
                   QString::fromStdString(skins[i].fileName) +
                       QStringLiteral("  %1×%2").arg(shown.width()).arg(shown.height()));
    }
    return sheet;
}

} // namespace skingen
