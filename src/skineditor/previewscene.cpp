/*
 * Turns one skin of any kind into a PreviewScene. renderPreview dispatches on the skin's
 * alternative to a per-kind function, and each draws the background, sample pictures and texts
 * into the shared Scene, registering hot spots and handles as it goes. The Scene is built from the
 * PreviewState, and the contacts and wallpaper previews ask it about hover by the order in which
 * they registered their hot spots. The sample pictures are built once and reused by every later
 * call.
 */
#include "skineditor/previewscene.h"

#include "skineditor/previewdraw.h"

#include "windows/clockhands.h"
#include "windows/handraster.h"

#include <QFontMetrics>
#include <QPainter>

#include <functional>

namespace tlv {

namespace {

using namespace preview;

// Fixed sample pictures the previews show in place of live ones.
const QImage& sampleWeatherPicture() {
    // The immediately invoked lambda runs only on the first call, and C++ guarantees that even
    // across threads. 55×45 is the size weatherPreview uses for a big picture, so those are drawn
    // unscaled.
    static const QImage picture = [] {
        QImage image(55, 45, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 200, 60));
        p.drawEllipse(QPointF(20, 17), 12, 12);
        p.setBrush(QColor(250, 250, 255));
        p.drawEllipse(QPointF(30, 30), 17, 10);
        p.drawEllipse(QPointF(40, 26), 11, 9);
        return image;
    }();
    return picture;
}
const QImage& sampleWallpaper() {
    static const QImage picture = [] {
        QImage image(160, 100, QImage::Format_RGB32);
        QPainter p(&image);
        QLinearGradient sky(0, 0, 0, 100);
        sky.setColorAt(0, QColor(120, 180, 240));
        sky.setColorAt(1, QColor(220, 240, 255));
        p.fillRect(image.rect(), sky);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(70, 140, 80));
        p.drawPolygon(QPolygon{{0, 100}, {0, 70}, {50, 50}, {100, 75}, {160, 55}, {160, 100}});
        return image;
    }();
    return picture;
}

void clockPreview(Scene& scene, const tqsclock& c, const PreviewState& state) {
    // The hands' meeting point is moved by hand from a small square around it, picture or not.
    scene.handle(QRect(c.centerX + kShift - 4, c.centerY + kShift - 4, 9, 9), &c.centerX, ElementPart::value,
                 &c.centerY, ElementPart::value);
    const Image dial = decoded(c.background);
    QImage face = toQImage(dial);
    // A skin whose dial does not decode stops here, keeping only the centre handle added above.
    if (face.isNull()) return;
    // The hands go into the picture the way the clock window draws them, then the outline is cut.
    const ClockGeometry geometry{std::clamp(c.centerX, -kLongestHand, kLongestHand),
                                 std::clamp(c.centerY, -kLongestHand, kLongestHand), c.hand1Length,
                                 c.hand2Length, c.hand3Length};
    // The centre was clamped into ±kLongestHand when building the geometry, so a centre dragged
    // far off the dial still yields hands starting within that range.
    const ClockHands hands = clockHands(geometry, state.hour, state.minute, state.second);
    // The face is written in place as 32-bit pixels; the stride is bytesPerLine divided by 4 so
    // padded rows line up.
    const PixelView view{reinterpret_cast<std::uint32_t*>(face.bits()), face.width(), face.height(),
                         static_cast<int>(face.bytesPerLine() / 4)};
    const PixelRect all{0, 0, face.width(), face.height()};
    const HandPoint centre{geometry.centreX, geometry.centreY};
    // Each hand is two strokes from the centre, one to its tip and one to its tail, in its
    // swatch's brush colour.
    auto draw = [&](const HandLine& line, int width, SkinColor colour) {
        const std::uint32_t rgb = skinColor(colour).rgb();
        drawLine(view, centre, line.tip, width, rgb, all);
        drawLine(view, centre, line.tail, width, rgb, all);
    };
    // Drawn minute, hour, then second, so a later hand covers an earlier one where they cross;
    // hand1 settings belong to the minute hand, hand2 to the hour, hand3 to the second.
    draw(hands.minute, c.hand1Width, c.hand1Swatch.brushColor);
    draw(hands.hour, c.hand2Width, c.hand2Swatch.brushColor);
    draw(hands.second, c.hand3Width, c.hand3Swatch.brushColor);
    const QImage outline = outlinedImage(dial);
    // ARGB32 lets a pixel be made fully transparent. The loop reads the outline with the face's
    // sizes, so the outline must be at least as large as the face.
    face = face.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < face.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(face.scanLine(y));
        const auto* kept = reinterpret_cast<const QRgb*>(outline.constScanLine(y));
        // A pixel the outline leaves at zero alpha is set to 0, transparent black, whatever hand
        // was drawn on it.
        for (int x = 0; x < face.width(); ++x)
            if (qAlpha(kept[x]) == 0) row[x] = 0;
    }
    scene.picture(QPoint(kShift, kShift), face);
}

void weatherPreview(Scene& scene, const tqswea& w) {
    background(scene, w.background);
    static const char* const dates[] = {"6月26日(二)", "6月27日(三)", "6月28日(四)", "6月29日(五)",
                                        "6月30日(六)"};
    for (int d = 0; d < 5; ++d) {
        // A big picture shows at the sample's own 55×45, otherwise it is squeezed into 35×21. The
        // handle covers the same rectangle and moves that day's pictureX and pictureY.
        const QSize size = w.bigPicture[d] ? QSize(55, 45) : QSize(35, 21);
        scene.stretched(QRect(QPoint(w.pictureX[d], w.pictureY[d]), size), sampleWeatherPicture());
        scene.handle(QRect(QPoint(w.pictureX[d], w.pictureY[d]), size), &w.pictureX[d], ElementPart::value,
                     &w.pictureY[d], ElementPart::value);
        // Day numbers 1 to 5 are appended so the five days' sample texts differ.
        const QString n = QString::number(d + 1);
        scene.dayLabel(w.days[d].date, 62, QString::fromUtf8(dates[d]));
        scene.dayLabel(w.days[d].weather, 78, QStringLiteral("雷阵雨转多云") + n);
        scene.dayLabel(w.days[d].wind, 66, QStringLiteral("东南风微风") + n);
        scene.dayLabel(w.days[d].temperature, 66, QStringLiteral("34℃～28℃") + n);
    }
    scene.label(w.city, QStringLiteral("北京"));
}

void cpuPreview(Scene& scene, const tqscpu& c, const PreviewState& state) {
    // The step times 10 is the percentage that picks the background. For example, step 7 picks the
    // background for 70 and the label reads "70%".
    const int step = std::clamp(state.cpuStep, 0, 10);
    background(scene, c.backgrounds[static_cast<std::size_t>(*tqscpu::backgroundFor(step * 10))]);
    scene.label(c.usage, QString::number(step) + QStringLiteral("0%"));
}

void memoryPreview(Scene& scene, const tqsram& r) {
    background(scene, r.background, QPoint(kShift, 0));
    scene.label(r.physicalCaption, QStringLiteral("物理内存"));
    scene.label(r.pageFileCaption, QStringLiteral("分页文件"));
    scene.label(r.virtualCaption, QStringLiteral("虚拟内存"));
    for (const SkinLabel* figures : {&r.physicalFigures, &r.pageFileFigures, &r.virtualFigures})
        scene.label(*figures, QStringLiteral("1024/1024M"));
    scene.bar(r.physicalBar, 60);
    scene.bar(r.pageFileBar, 35);
    scene.bar(r.virtualBar, 20);
}

void diskPreview(Scene& scene, const tqsdir& d) {
    background(scene, d.background);
    scene.label(d.drive1Letter, QStringLiteral("C盘"));
    scene.label(d.drive2Letter, QStringLiteral("D盘"));
    for (const SkinLabel* l : {&d.drive1FreeCaption, &d.drive2FreeCaption})
        scene.label(*l, QStringLiteral("剩余空间"));
    for (const SkinLabel* l : {&d.drive1TotalCaption, &d.drive2TotalCaption})
        scene.label(*l, QStringLiteral("总共空间"));
    for (const SkinLabel* l : {&d.drive1Free, &d.drive2Free}) scene.label(*l, QStringLiteral("1023G1000M"));
    for (const SkinLabel* l : {&d.drive1Total, &d.drive2Total}) scene.label(*l, QStringLiteral("1023G1023M"));
}

void contactsPreview(Scene& scene, const tqscall& c) {
    background(scene, c.background);
    scene.label(c.group, QStringLiteral("我的好朋友们"));
    scene.label(c.page, QStringLiteral("999/999"));
    const QFont font = skinFont(c.nameFont.font);
    const QColor colour = skinColor(c.nameFont.font.color);
    const GridLayout grid = nameGridLayout(c, QFontMetrics(font).height());
    const Image hover = decoded(c.hover);
    // spot numbers the cells row by row, and hotSpot is called once per cell in that same order,
    // so the scene's hover index and spot name the same cell. With three columns, row 1 column 2
    // is spot 5.
    int spot = 0;
    QRect names;
    for (int r = 0; r < gridSide(c.perColumn); ++r)
        for (int col = 0; col < gridSide(c.perRow); ++col, ++spot) {
            const GridCell cell = gridCell(grid, r, col);
            // Drawn before the name's text so the text lies on top, centred on the hovered cell,
            // and only when the hover picture decoded to something.
            if (scene.hovered(spot) && !hover.empty()) {
                const GridCell at = centredOn(cell, hover.width, hover.height);
                scene.picture(QPoint(at.left + kShift, at.top + kShift), transparentImage(hover));
            }
            scene.hotSpot(boxOf(cell));
            // The union of all cells becomes the one handle that moves firstX and firstY.
            names |= boxOf(cell);
            // Names too long end in an ellipsis; textGridPreview wraps instead.
            scene.text_(boxOf(cell), font, colour, QStringLiteral("我的一个朋友"),
                        Qt::AlignLeft | Qt::AlignTop, Fit::ellipsis);
        }
    gridHandle(scene, names, c.firstX, c.firstY);
}

void textGridPreview(Scene& scene, const TextGridSkin& g, const QString& sample) {
    background(scene, g.background);
    const QFont font = skinFont(g.lineFont.font);
    const QColor colour = skinColor(g.lineFont.font.color);
    // The same grid walk as the contacts page, without hover pictures or hot spots.
    const GridLayout grid = textGridLayout(g);
    QRect lines;
    for (int r = 0; r < gridSide(g.perColumn); ++r)
        for (int c = 0; c < gridSide(g.perRow); ++c) {
            lines |= boxOf(gridCell(grid, r, c));
            scene.text_(boxOf(gridCell(grid, r, c)), font, colour, sample, Qt::AlignLeft | Qt::AlignTop,
                        Fit::wrap);
        }
    gridHandle(scene, lines, g.firstX, g.firstY);
}

void lifePreview(Scene& scene, const tqslife& l) {
    background(scene, l.background);
    // The content label's place shifted by kShift, sized by contentWidth and contentHeight; the
    // handle and the centred, wrapped sample text share this box.
    const QRect box(l.content.left + kShift, l.content.top + kShift, l.contentWidth, l.contentHeight);
    scene.handle(box, l.content);
    scene.text_(
        box, skinFont(l.content.font), skinColor(l.content.font.color),
        QStringLiteral("老友要交，广结善缘：老友愈陈愈香，年轻的朋友，要及早培养人脉，以便为老年的生活，"
                       "营造谈天说笑的空间；人愈老愈需要朋友，借着老友的互动联谊，可排遣寂寞，打发时间。"),
        Qt::AlignCenter, Fit::wrap);
}

void wallpaperPreview(Scene& scene, const tqspaper& w, const PreviewState& state) {
    background(scene, w.background);
    // The frame after next first, so the next one lies in front.
    for (const SkinImage* frame : {&w.afterNextFrame, &w.nextFrame}) {
        // The sample wallpaper is stretched to the frame's size, and the same box becomes the
        // frame's handle.
        const QRect box(frame->left + kShift, frame->top + kShift, frame->width, frame->height);
        scene.stretched(box, sampleWallpaper());
        scene.handle(box, *frame);
    }
    const std::array<std::pair<const SkinImage*, const SkinImage*>, 3> buttons{
        {{&w.play, &w.playHover}, {&w.pause, &w.pauseHover}, {&w.next, &w.nextHover}}};
    // Hot spots are registered in play, pause, next order, and hovered is asked with the same
    // index b.
    for (int b = 0; b < 3; ++b) {
        const auto [normal, hover] = buttons[static_cast<std::size_t>(b)];
        // While the mouse is pressed, a hovered button shows its normal picture.
        const bool underMouse = scene.hovered(b) && !state.pressed;
        const Image shown = decoded(underMouse ? *hover : *normal);
        const QPoint at(normal->left + kShift, normal->top + kShift);
        // At least 1×1, so a button whose picture is empty still has an area to hover, while the
        // handle keeps the picture's real size.
        scene.hotSpot(QRect(at, QSize(std::max(shown.width, 1), std::max(shown.height, 1))));
        // The handle is tied to the normal image, whose left and top also place the hover picture.
        scene.handle(QRect(at, QSize(shown.width, shown.height)), *normal);
        scene.picture(at, transparentImage(shown));
    }
}

void trayTipPreview(Scene& scene, const tqsicon& i) {
    background(scene, i.background);
    scene.label(i.date, QStringLiteral("2007年12月23日"));
    scene.label(i.weekday, QStringLiteral("星期六"));
    scene.label(i.star, QStringLiteral("巨蟹座"));
    scene.label(i.lunar, QStringLiteral("冬月十一"));
    scene.label(i.uptime, QStringLiteral("已开机9999小时59分钟"));
}

// Merges the lambdas below into one visitor with all their call operators; the deduction guide
// lets Overloaded{...} take the lambdas' types.
template <class... F> struct Overloaded : F... { using F::operator()...; };
template <class... F> Overloaded(F...) -> Overloaded<F...>;

} // namespace

PreviewScene renderPreview(const AnySkin& skin, const PreviewState& state) {
    Scene scene(state);
    // std::visit needs a callable for every alternative of AnySkin, so an alternative without a
    // lambda fails to compile. The info and note pages share textGridPreview with different sample
    // sentences.
    std::visit(Overloaded{
                   [&](const tqsclock& s) { clockPreview(scene, s, state); },
                   [&](const tqswea& s) { weatherPreview(scene, s); },
                   [&](const tqsmon& s) { calendarPreview(scene, s); },
                   [&](const tqscpu& s) { cpuPreview(scene, s, state); },
                   [&](const tqsram& s) { memoryPreview(scene, s); },
                   [&](const tqsdir& s) { diskPreview(scene, s); },
                   [&](const tqscall& s) { contactsPreview(scene, s); },
                   [&](const tqsinfo& s) {
                       textGridPreview(scene, s, QStringLiteral("还有30天(12月22,六)是我们的一个朋友的生日"));
                   },
                   [&](const tqsnote& s) {
                       textGridPreview(
                           scene, s,
                           QStringLiteral("这是范例文字这是范例文字这是范例文字字这是范例文字这是范例文字"));
                   },
                   [&](const tqslife& s) { lifePreview(scene, s); },
                   [&](const tqspaper& s) { wallpaperPreview(scene, s, state); },
                   [&](const tqsicon& s) { trayTipPreview(scene, s); },
               },
               skin);
    // Hands back the picture together with the hot spots and handles gathered above.
    return scene.finish();
}

} // namespace tlv
