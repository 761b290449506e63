#include "skineditor/previewscene.h"

#include "skin/shape.h"
#include "skin/skindraw.h"
#include "skin/skingrid.h"
#include "skin/skinpicture.h"
#include "windows/clockhands.h"
#include "windows/handraster.h"

#include <QFontMetrics>
#include <QPainter>

#include <functional>

namespace tlv {

namespace {

// What the preview area shows around the pictures, and a label's background colour (the face
// colour of the classic scheme).
const QColor kAreaColour(0xF0, 0xF0, 0xF0);
const QColor kLabelBackground(0xD4, 0xD0, 0xC8);
constexpr int kShift = 5;

Image decoded(const SkinImage& image) {
    try {
        return decodePicture(image.picture);
    } catch (const PictureError&) {
        return {}; // a damaged picture shows as none
    }
}

// How a text meets the edge of its box: cut there, ended with an ellipsis, or wrapped into
// lines with an ellipsis after the last that fits.
enum class Fit { cut, ellipsis, wrap };

// The preview as a list of things to draw, sized to what they cover before any is drawn.
class Scene {
public:
    explicit Scene(const PreviewState& state) : state_(state) {}

    void picture(QPoint at, const QImage& image) {
        if (image.isNull()) return;
        add(QRect(at, image.size()), [at, image](QPainter& p) { p.drawImage(at, image); });
    }
    void stretched(const QRect& box, const QImage& image) {
        if (box.isEmpty()) return;
        add(box, [box, image](QPainter& p) { p.drawImage(box, image); });
    }
    void bar(const SkinProgressBar& bar, int percent) {
        const QRect box(bar.left, bar.top, bar.width, bar.height);
        if (box.isEmpty()) return;
        const QColor colour = skinColor(bar.barColor);
        add(box, [box, colour, percent](QPainter& p) {
            p.fillRect(box, Qt::white);
            p.fillRect(QRect(box.left(), box.top(), box.width() * percent / 100, box.height()), colour);
        });
    }
    // A label sized to its text at the skin place plus the shift.
    void label(const SkinLabel& label, const QString& text) {
        const QFont font = skinFont(label.font);
        const QFontMetrics metrics(font);
        const QRect box(label.left + kShift, label.top + kShift, metrics.horizontalAdvance(text) + 1,
                        metrics.height());
        text_(box, font, skinColor(label.font.color), text, Qt::AlignLeft | Qt::AlignTop, Fit::cut);
    }
    // A weather day's text, centred in a box of the window's fixed width and 13 pixels high.
    void dayLabel(const SkinLabel& label, int width, const QString& text) {
        text_(QRect(label.left + kShift, label.top + kShift, width, 13), skinFont(label.font),
              skinColor(label.font.color), text, Qt::AlignCenter, Fit::cut);
    }
    // A text in a box of its own: centred or word-wrapped, with an ellipsis when it does not fit.
    void text_(const QRect& box, const QFont& font, const QColor& colour, const QString& text, int flags,
               Fit fit) {
        if (box.width() <= 0 || box.height() <= 0) return;
        const bool background = state_.textBackground;
        // A grid repeats one text in one box size: fit it once.
        const FitKey key{font.key(), box.size(), text, flags, fit};
        if (!(key == lastFit_)) {
            lastFit_ = key;
            lastFitted_ = fitted(font, box, text, flags, fit);
        }
        const QString shown = lastFitted_;
        add(box, [=](QPainter& p) {
            if (background) p.fillRect(box, kLabelBackground);
            p.save();
            p.setClipRect(box);
            p.setFont(font);
            p.setPen(colour);
            p.drawText(box, flags | (fit == Fit::wrap ? Qt::TextWordWrap : 0), shown);
            p.restore();
        });
    }
    void hotSpot(const QRect& area) { hotSpots_.push_back(area); }
    bool hovered(int spot) const { return state_.hover == spot; }

    PreviewScene finish() {
        QRect covered(0, 0, 1, 1);
        for (const auto& item : items_) covered |= item.first;
        const int width = std::min(covered.right() + 1 + kShift, kMaxPreviewSide);
        const int height = std::min(covered.bottom() + 1 + kShift, kMaxPreviewSide);
        PreviewScene scene{QImage(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32), hotSpots_};
        scene.image.fill(kAreaColour);
        QPainter painter(&scene.image);
        for (const auto& item : items_) item.second(painter);
        return scene;
    }

private:
    static QString fitted(const QFont& font, const QRect& box, const QString& text, int flags, Fit fit) {
        if (fit == Fit::cut) return text;
        const QFontMetrics metrics(font);
        if (fit == Fit::ellipsis) return metrics.elidedText(text, Qt::ElideRight, box.width());
        QString shown = text;
        while (shown.size() > 1 &&
               metrics.boundingRect(box, flags | Qt::TextWordWrap, shown).height() > box.height()) {
            shown.chop(2);
            shown += QChar(0x2026);
        }
        return shown;
    }
    void add(const QRect& area, std::function<void(QPainter&)> paint) {
        items_.emplace_back(area, std::move(paint));
    }

    struct FitKey {
        QString font;
        QSize size;
        QString text;
        int flags = 0;
        Fit fit = Fit::cut;
        bool operator==(const FitKey&) const = default;
    };

    const PreviewState& state_;
    FitKey lastFit_;
    QString lastFitted_;
    std::vector<std::pair<QRect, std::function<void(QPainter&)>>> items_;
    std::vector<QRect> hotSpots_;
};

QRect boxOf(const GridCell& cell) {
    return QRect(cell.left + kShift, cell.top + kShift, cell.width, cell.height);
}

void background(Scene& scene, const SkinImage& image, QPoint at = QPoint(kShift, kShift)) {
    scene.picture(at, outlinedImage(decoded(image)));
}

// Fixed sample pictures the previews show in place of live ones.
const QImage& sampleWeatherPicture() {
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
    const Image dial = decoded(c.background);
    QImage face = toQImage(dial);
    if (face.isNull()) return;
    // The hands go into the picture the way the clock window draws them, then the outline is cut.
    const ClockGeometry geometry{std::clamp(c.centerX, -kLongestHand, kLongestHand),
                                 std::clamp(c.centerY, -kLongestHand, kLongestHand), c.hand1Length,
                                 c.hand2Length, c.hand3Length};
    const ClockHands hands = clockHands(geometry, state.hour, state.minute, state.second);
    const PixelView view{reinterpret_cast<std::uint32_t*>(face.bits()), face.width(), face.height(),
                         static_cast<int>(face.bytesPerLine() / 4)};
    const PixelRect all{0, 0, face.width(), face.height()};
    const HandPoint centre{geometry.centreX, geometry.centreY};
    auto draw = [&](const HandLine& line, int width, SkinColor colour) {
        const std::uint32_t rgb = skinColor(colour).rgb();
        drawLine(view, centre, line.tip, width, rgb, all);
        drawLine(view, centre, line.tail, width, rgb, all);
    };
    draw(hands.minute, c.hand1Width, c.hand1Swatch.brushColor);
    draw(hands.hour, c.hand2Width, c.hand2Swatch.brushColor);
    draw(hands.second, c.hand3Width, c.hand3Swatch.brushColor);
    const QImage outline = outlinedImage(dial);
    face = face.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < face.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(face.scanLine(y));
        const auto* kept = reinterpret_cast<const QRgb*>(outline.constScanLine(y));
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
        const QSize size = w.bigPicture[d] ? QSize(55, 45) : QSize(35, 21);
        scene.stretched(QRect(QPoint(w.pictureX[d], w.pictureY[d]), size), sampleWeatherPicture());
        const QString n = QString::number(d + 1);
        scene.dayLabel(w.days[d].date, 62, QString::fromUtf8(dates[d]));
        scene.dayLabel(w.days[d].weather, 78, QStringLiteral("雷阵雨转多云") + n);
        scene.dayLabel(w.days[d].wind, 66, QStringLiteral("东南风微风") + n);
        scene.dayLabel(w.days[d].temperature, 66, QStringLiteral("34℃～28℃") + n);
    }
    scene.label(w.city, QStringLiteral("北京"));
}

void calendarPreview(Scene& scene, const tqsmon& m) {
    background(scene, m.background);
    scene.label(m.year, QStringLiteral("2006"));
    scene.label(m.month, QStringLiteral("12月"));
    const QFont numberFont = skinFont(m.numberFont.font), lunarFont = skinFont(m.lunarFont.font),
                weekdayFont = skinFont(m.weekdayFont.font);
    const QFontMetrics number(numberFont), lunar(lunarFont), weekday(weekdayFont);
    const QString day = QStringLiteral("23"), lunarDay = QStringLiteral("初一"), week = QStringLiteral("五");
    const int wN = number.horizontalAdvance(day), hN = number.height();
    const int wW = weekday.horizontalAdvance(week), wL = lunar.horizontalAdvance(lunarDay),
              hL = lunar.height();
    const GridLayout grid = dayNumberLayout(m, wN, hN);
    const Image hover = decoded(m.hover);
    int spot = 0;
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 7; ++c, ++spot) {
            const GridCell cell = gridCell(grid, r, c);
            const QRect numberBox = boxOf(cell);
            const QRect lunarBox(numberBox.left() + (wN - wL) / 2, numberBox.top() + m.lunarGap + hN, wL, hL);
            if (scene.hovered(spot) && !hover.empty()) {
                const GridCell block{cell.left, cell.top, wN, hN + m.lunarGap + hL};
                const GridCell at = centredOn(block, hover.width, hover.height);
                scene.picture(QPoint(at.left + kShift, at.top + kShift), transparentImage(hover));
            }
            scene.hotSpot(numberBox | lunarBox);
            scene.text_(numberBox, numberFont, skinColor(m.numberFont.font.color), day, Qt::AlignCenter,
                        Fit::cut);
            scene.text_(lunarBox, lunarFont, skinColor(m.lunarFont.font.color), lunarDay, Qt::AlignCenter,
                        Fit::cut);
        }
    for (int c = 0; c < 7; ++c) {
        const GridCell cell = gridCell(grid, 0, c);
        const QRect box(cell.left + (wN - wW) / 2 + kShift, m.firstY - m.weekGap + kShift, wW,
                        weekday.height());
        scene.text_(box, weekdayFont, skinColor(m.weekdayFont.font.color), week, Qt::AlignCenter, Fit::cut);
    }
}

void cpuPreview(Scene& scene, const tqscpu& c, const PreviewState& state) {
    const int step = std::clamp(state.cpuStep, 0, 10);
    background(scene, c.backgrounds[static_cast<std::size_t>(std::min(step, 9))]);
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
    int spot = 0;
    for (int r = 0; r < gridSide(c.perColumn); ++r)
        for (int col = 0; col < gridSide(c.perRow); ++col, ++spot) {
            const GridCell cell = gridCell(grid, r, col);
            if (scene.hovered(spot) && !hover.empty()) {
                const GridCell at = centredOn(cell, hover.width, hover.height);
                scene.picture(QPoint(at.left + kShift, at.top + kShift), transparentImage(hover));
            }
            scene.hotSpot(boxOf(cell));
            scene.text_(boxOf(cell), font, colour, QStringLiteral("我的一个朋友"),
                        Qt::AlignLeft | Qt::AlignTop, Fit::ellipsis);
        }
}

void textGridPreview(Scene& scene, const TextGridSkin& g, const QString& sample) {
    background(scene, g.background);
    const QFont font = skinFont(g.lineFont.font);
    const QColor colour = skinColor(g.lineFont.font.color);
    const GridLayout grid = textGridLayout(g);
    for (int r = 0; r < gridSide(g.perColumn); ++r)
        for (int c = 0; c < gridSide(g.perRow); ++c)
            scene.text_(boxOf(gridCell(grid, r, c)), font, colour, sample, Qt::AlignLeft | Qt::AlignTop,
                        Fit::wrap);
}

void lifePreview(Scene& scene, const tqslife& l) {
    background(scene, l.background);
    const QRect box(l.content.left + kShift, l.content.top + kShift, l.contentWidth, l.contentHeight);
    scene.text_(
        box, skinFont(l.content.font), skinColor(l.content.font.color),
        QStringLiteral("老友要交，广结善缘：老友愈陈愈香，年轻的朋友，要及早培养人脉，以便为老年的生活，"
                       "营造谈天说笑的空间；人愈老愈需要朋友，借着老友的互动联谊，可排遣寂寞，打发时间。"),
        Qt::AlignCenter, Fit::wrap);
}

void wallpaperPreview(Scene& scene, const tqspaper& w, const PreviewState& state) {
    background(scene, w.background);
    // The frame after next first, so the next one lies in front.
    for (const SkinImage* frame : {&w.afterNextFrame, &w.nextFrame})
        scene.stretched(QRect(frame->left + kShift, frame->top + kShift, frame->width, frame->height),
                        sampleWallpaper());
    const std::array<std::pair<const SkinImage*, const SkinImage*>, 3> buttons{
        {{&w.play, &w.playHover}, {&w.pause, &w.pauseHover}, {&w.next, &w.nextHover}}};
    for (int b = 0; b < 3; ++b) {
        const auto [normal, hover] = buttons[static_cast<std::size_t>(b)];
        const bool underMouse = scene.hovered(b) && !state.pressed;
        const Image shown = decoded(underMouse ? *hover : *normal);
        const QPoint at(normal->left + kShift, normal->top + kShift);
        scene.hotSpot(QRect(at, QSize(std::max(shown.width, 1), std::max(shown.height, 1))));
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

template <class... F> struct Overloaded : F... { using F::operator()...; };
template <class... F> Overloaded(F...) -> Overloaded<F...>;

} // namespace

PreviewScene renderPreview(const AnySkin& skin, const PreviewState& state) {
    Scene scene(state);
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
    return scene.finish();
}

} // namespace tlv
