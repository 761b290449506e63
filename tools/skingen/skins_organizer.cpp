// Contacts, info bar, notes and wallpaper skins.
#include "canvas.h"
#include "skin/skindraw.h"
#include "skins.h"

#include <QFontMetrics>

#include <cmath>

namespace skingen {
namespace {

using namespace tlv;

// Row heights follow the real height of the label's font, so the grid and background are laid out
// for the font the window will use.
int lineHeight(const SkinLabel& l) {
    return QFontMetrics(skinFont(l.font)).height();
}

// A hover bar that also looks right when the window draws it with its corner colour left out.
SkinImage hoverBar(int w, int h, const QColor& fill, const QColor& edge) {
    Canvas cv(w, h);
    cv.p().setPen(QPen(edge, 1));
    cv.p().setBrush(fill);
    cv.p().drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
    SkinImage image(0, 0, w, h);
    image.picture = picture(cv.finish());
    return image;
}

// A dark contacts window holding two columns of six names. The name font's height sets the row
// pitch, and from it the window height, the page label's place and the faint row guides; the hover
// bar is sized from the same font.
tqscall hiddenNinjaContacts() {
    tqscall call;
    call.group = label(40, 13, 14, QColor(255, 170, 70), true);
    // These two labels carry only text style here; page gets its place once the window size is
    // known.
    call.page = label(0, 0, 12, QColor(200, 206, 214));
    call.nameFont = label(0, 0, 12, QColor(232, 236, 240));
    call.perRow = 2;
    call.perColumn = 6;
    call.nameWidth = 84;
    call.firstX = 18;
    call.firstY = 46;
    call.hGap = 12;
    call.vGap = 7;
    const int rowPitch = lineHeight(call.nameFont) + call.vGap;
    // For example, with a 16-pixel font the pitch is 23 and the height is 46 + 6 × 23 + 30 = 214.
    const int w = 214, h = call.firstY + call.perColumn * rowPitch + 30;
    // The page label sits 52 from the right and 24 from the bottom, below the lower band at h −
    // 30.
    call.page.left = w - 52;
    call.page.top = h - 24;

    Canvas cv(w, h);
    QPainter& p = cv.p();
    p.setPen(Qt::NoPen);
    QRectF card(0.5, 0.5, w - 1, h - 1);
    p.setBrush(QColor(20, 24, 30));
    p.drawPath(roundedRect(card, 10));
    p.setBrush(vertical(card, QColor(56, 64, 78), QColor(38, 44, 54)));
    p.drawPath(roundedRect(card.adjusted(2, 2, -2, -2), 8));
    // Scroll ends: orange bands top and bottom.
    p.setBrush(QColor(232, 120, 36));
    // The top band lies at 38, just above the first row at 46.
    p.drawRect(QRectF(2, 38, w - 4, 2));
    p.drawRect(QRectF(2, h - 30, w - 4, 2));
    // A four-pointed throwing star as the emblem.
    QPointF c(22, 20);
    p.setBrush(QColor(190, 198, 210));
    p.drawPath(star(c, 11, 3.5, 4, -45));
    p.setBrush(QColor(38, 44, 54));
    p.drawEllipse(c, 2.5, 2.5);
    // Faint row guides.
    for (int r = 0; r < call.perColumn; ++r) {
        // Each guide sits halfway through the gap under its row.
        qreal y = call.firstY + r * rowPitch + lineHeight(call.nameFont) + call.vGap / 2.0;
        p.setBrush(QColor(255, 255, 255, 14));
        p.drawRect(QRectF(14, y, w - 28, 1));
    }
    call.background = SkinImage(0, 0, w, h);
    call.background.picture = picture(cv.finish());
    // The hover bar is 6 pixels wider than a name and 2 taller than a line.
    call.hover = hoverBar(call.nameWidth + 6, lineHeight(call.nameFont) + 2, QColor(120, 64, 24),
                          QColor(232, 120, 36));
    call.author = "Tolvane";
    return call;
}

// A light contacts window of three columns by five rows. Its width is taken from the grid itself,
// and the page label sits in the header band at the top right.
tqscall memoContacts() {
    tqscall call;
    call.group = label(16, 12, 14, QColor(40, 80, 140), true);
    call.page = label(0, 0, 11, QColor(110, 120, 140));
    call.nameFont = label(0, 0, 12, QColor(40, 48, 60));
    call.perRow = 3;
    call.perColumn = 5;
    call.nameWidth = 70;
    call.firstX = 14;
    call.firstY = 44;
    call.hGap = 8;
    call.vGap = 8;
    const int rowPitch = lineHeight(call.nameFont) + call.vGap;
    // Width: 14 × 2 + 3 × 70 + 2 × 8 = 254, an equal margin on each side of the three columns.
    const int w = call.firstX * 2 + 3 * call.nameWidth + 2 * call.hGap, h = call.firstY + 5 * rowPitch + 26;
    call.page.left = w - 44;
    call.page.top = 14;

    Canvas cv(w, h);
    QPainter& p = cv.p();
    p.setPen(Qt::NoPen);
    QRectF card(0.5, 0.5, w - 1, h - 1);
    p.setBrush(QColor(110, 150, 200));
    p.drawPath(roundedRect(card, 8));
    p.setBrush(QColor(250, 252, 255));
    p.drawPath(roundedRect(card.adjusted(1, 1, -1, -1), 7));
    p.setBrush(QColor(225, 236, 250));
    // The header band is a rounded 36-high rectangle; the square rectangle over its lower part
    // hides the bottom rounding, so the band meets the page with a straight edge.
    p.drawPath(roundedRect(QRectF(1, 1, w - 2, 36), 7));
    p.drawRect(QRectF(1, 20, w - 2, 17));
    p.setPen(QPen(QColor(214, 224, 238), 1));
    // Lines fall in the middle of the gap after each row, r = 5 included, so the last one lies
    // under the fifth row.
    for (int r = 1; r <= 5; ++r) {
        qreal y = call.firstY + r * rowPitch - call.vGap / 2.0;
        p.drawLine(QPointF(10, y), QPointF(w - 10, y));
    }
    call.background = SkinImage(0, 0, w, h);
    call.background.picture = picture(cv.finish());
    call.hover = hoverBar(call.nameWidth + 4, lineHeight(call.nameFont) + 2, QColor(210, 228, 252),
                          QColor(110, 150, 200));
    call.author = "Tolvane";
    return call;
}

// Fills the grid fields that the info and notes skins share and returns the skin with no
// background; callers paint that afterwards. Any type with these members works.
template <class Skin>
Skin textGrid(int perRow, int perColumn, int firstX, int firstY, int lineW, int lineH, int hGap, int vGap,
              SkinLabel font) {
    Skin s;
    s.lineFont = std::move(font);
    s.perRow = perRow;
    s.perColumn = perColumn;
    s.firstX = firstX;
    s.firstY = firstY;
    s.lineWidth = lineW;
    s.lineHeight = lineH;
    s.hGap = hGap;
    s.vGap = vGap;
    s.author = "Tolvane";
    return s;
}

// Five petals spaced 72° round a circle of radius r, each of radius 0.75 r so they overlap, then a
// yellow centre of 0.6 r painted over their inner ends.
void flower(QPainter& p, QPointF c, qreal r, const QColor& petal) {
    p.setBrush(petal);
    for (int i = 0; i < 5; ++i) {
        qreal a = i * 72 * M_PI / 180;
        p.drawEllipse(QPointF(c.x() + r * std::cos(a), c.y() + r * std::sin(a)), r * 0.75, r * 0.75);
    }
    p.setBrush(QColor(255, 214, 100));
    p.drawEllipse(c, r * 0.6, r * 0.6);
}

tqsinfo elegantInfo() {
    // One column of four 262×32 lines from (20, 40). w = 302 leaves 20 pixels on each side, and h
    // = 40 + 4 × 38 + 10 = 202.
    auto info = textGrid<tqsinfo>(1, 4, 20, 40, 262, 32, 0, 6, label(0, 0, 12, QColor(70, 84, 70)));
    const int w = 302, h = info.firstY + 4 * (info.lineHeight + info.vGap) + 10;
    Canvas cv(w, h);
    QPainter& p = cv.p();
    p.setPen(Qt::NoPen);
    QRectF card(0.5, 0.5, w - 1, h - 1);
    p.setBrush(QColor(150, 180, 140));
    p.drawPath(roundedRect(card, 16));
    p.setBrush(vertical(card, QColor(250, 252, 242), QColor(236, 244, 226)));
    p.drawPath(roundedRect(card.adjusted(2, 2, -2, -2), 14));
    flower(p, QPointF(w - 26, 22), 5, QColor(250, 190, 200));
    flower(p, QPointF(w - 50, 16), 3.5, QColor(210, 200, 250));
    // A small bell before the title.
    QPainterPath bell;
    // The bell is one cubic arc from (16, 26) to (30, 26), closed by a straight base; the clapper
    // dot sits just below it.
    bell.moveTo(16, 26);
    bell.cubicTo(16, 12, 30, 12, 30, 26);
    bell.closeSubpath();
    p.setBrush(QColor(220, 170, 60));
    p.drawPath(bell);
    p.drawEllipse(QPointF(23, 28), 2, 2);
    centredText(p, QRectF(34, 8, 34, 24), QStringLiteral("提醒"), font(kSans, 14, true), QColor(90, 120, 80));
    p.setPen(QPen(QColor(190, 210, 180), 1, Qt::DashLine));
    for (int r = 1; r < 4; ++r) {
        // Dashes at y 75, 113 and 151, each in the middle of the 6-pixel gap between two lines, so
        // four lines get three dividers.
        qreal y = info.firstY + r * (info.lineHeight + info.vGap) - info.vGap / 2.0;
        p.drawLine(QPointF(16, y), QPointF(w - 16, y));
    }
    info.background = SkinImage(0, 0, w, h);
    info.background.picture = picture(cv.finish());
    return info;
}

// A wide gradient banner with a star emblem in its left 54 pixels and a 2×2 grid of cells. Its
// size is 54 + 2 × 160 + 12 + 12 = 398 by 12 + 2 × 36 + 8 + 12 = 104.
tqsinfo bannerInfo() {
    // Cells of two lines: a coming festival's name shows whole beside its days to go.
    auto info = textGrid<tqsinfo>(2, 2, 54, 12, 160, 36, 12, 8, label(0, 0, 12, QColor(240, 244, 250)));
    const int w = 54 + 2 * 160 + 12 + 12, h = 12 + 2 * 36 + 8 + 12;
    Canvas cv(w, h);
    QPainter& p = cv.p();
    p.setPen(Qt::NoPen);
    QRectF card(0.5, 0.5, w - 1, h - 1);
    QLinearGradient g(0, 0, w, 0);
    g.setColorAt(0, QColor(120, 70, 200));
    g.setColorAt(1, QColor(60, 120, 220));
    p.setBrush(g);
    // A radius of h / 2 − 10 = 42 rounds the ends without making them full semicircles.
    p.drawPath(roundedRect(card, h / 2.0 - 10));
    p.setBrush(QColor(255, 255, 255, 40));
    p.drawEllipse(QPointF(28, h / 2.0), 18, 18);
    p.setBrush(QColor(255, 220, 120));
    p.drawPath(star(QPointF(28, h / 2.0), 11, 4.5));
    p.setBrush(QColor(255, 255, 255, 60));
    // A 1-pixel divider at x 219, inside the 12-pixel gap between the two columns (214 to 226).
    p.drawRect(QRectF(54 + 160 + 5, 14, 1, h - 28));
    info.background = SkinImage(0, 0, w, h);
    info.background.picture = picture(cv.finish());
    return info;
}

// A spiral-bound notepad of six ruled lines. The card starts 8 pixels down so the binding rings
// stand above its top edge; h = 42 + 6 × 27 + 12 = 216.
tqsnote elegantNotes() {
    auto note = textGrid<tqsnote>(1, 6, 24, 42, 196, 22, 0, 5, label(0, 0, 12, QColor(60, 70, 90)));
    const int w = 236, h = note.firstY + 6 * (note.lineHeight + note.vGap) + 12;
    Canvas cv(w, h);
    QPainter& p = cv.p();
    p.setPen(Qt::NoPen);
    QRectF card(0.5, 8.5, w - 1, h - 9);
    p.setBrush(QColor(170, 186, 200));
    p.drawPath(roundedRect(card, 10));
    p.setBrush(QColor(253, 253, 248));
    p.drawPath(roundedRect(card.adjusted(2, 2, -2, -2), 8));
    p.setBrush(QColor(230, 240, 250));
    p.drawPath(roundedRect(QRectF(2.5, 10.5, w - 5, 24), 8));
    // Spiral binding across the top.
    for (int i = 0; i < 9; ++i) {
        // Nine rings from x 22 to 214, 24 apart; each is a bar from the top with a hole drawn on
        // the header band.
        qreal x = 22 + i * 24;
        p.setBrush(QColor(120, 130, 146));
        p.drawPath(roundedRect(QRectF(x - 2, 1, 4, 18), 2));
        p.setBrush(QColor(200, 206, 214));
        p.drawEllipse(QPointF(x, 22), 3, 3);
    }
    p.setPen(QPen(QColor(236, 150, 150), 1));
    // A red margin line left of the text, which starts at x 24.
    p.drawLine(QPointF(17.5, 36), QPointF(17.5, h - 6));
    p.setPen(QPen(QColor(196, 214, 234), 1));
    for (int r = 0; r < 6; ++r) {
        // Each rule lies half a pixel under the bottom of its line, so a 1-pixel pen fills exactly
        // one row of pixels.
        qreal y = note.firstY + r * (note.lineHeight + note.vGap) + note.lineHeight + 0.5;
        p.drawLine(QPointF(8, y), QPointF(w - 8, y));
    }
    note.background = SkinImage(0, 0, w, h);
    note.background.picture = picture(cv.finish());
    return note;
}

tqsnote stickyNotes() {
    // A fixed 210-pixel square note; its five lines of 26 with 4-pixel gaps span y 40 to 186.
    auto note = textGrid<tqsnote>(1, 5, 22, 40, 166, 26, 0, 4, label(0, 0, 13, QColor(90, 70, 20)));
    const int w = 210, h = 210;
    Canvas cv(w, h);
    QPainter& p = cv.p();
    p.setPen(Qt::NoPen);
    QPainterPath paper;
    // The paper is a slightly skewed outline with a rounded lower right, filled dark first to form
    // its edge.
    paper.moveTo(4, 6);
    paper.lineTo(w - 4, 3);
    paper.lineTo(w - 6, h - 30);
    paper.quadTo(w - 14, h - 10, w - 40, h - 5);
    paper.lineTo(6, h - 4);
    paper.closeSubpath();
    p.setBrush(QColor(210, 170, 40));
    p.drawPath(paper);
    p.setBrush(vertical(QRectF(0, 0, w, h), QColor(255, 240, 130), QColor(255, 226, 90)));
    // The face is the paper shape cut to a rounded rectangle inset by 5 to 6 pixels, so a rim of
    // the dark fill stays visible all round.
    p.drawPath(paper.translated(0, 0).intersected(roundedRect(QRectF(6, 5, w - 12, h - 11), 2)));
    // The curled corner.
    QPainterPath curl;
    // Two quadratic curves between the same two ends make a lens shape lying over the lower right
    // corner.
    curl.moveTo(w - 40, h - 6);
    curl.quadTo(w - 30, h - 30, w - 7, h - 31);
    curl.quadTo(w - 20, h - 18, w - 40, h - 6);
    p.setBrush(QColor(236, 200, 70));
    p.drawPath(curl);
    // A strip of tape.
    p.setBrush(QColor(255, 255, 255, 150));
    // save and restore keep the translate and rotate to the tape alone. The 60×16 strip is centred
    // near (105, 9) and tilted by 4°.
    p.save();
    p.translate(w / 2.0, 8);
    p.rotate(-4);
    p.drawRect(QRectF(-30, -7, 60, 16));
    p.restore();
    note.background = SkinImage(0, 0, w, h);
    note.background.picture = picture(cv.finish());
    return note;
}

// Wallpaper buttons: a round picture with an icon; corners are the key colour.
enum class Glyph { play, pause, next };

// Draws a round button. First comes an outer disc, in the ring colour when hovered and otherwise
// in the darkened fill. Then an inner disc 2 pixels smaller in the fill, lighter when hovered,
// then the glyph. Glyph coordinates are for a 32-pixel button and scale by size / 32, for example
// 0.9375 for 30 pixels.
SkinImage buttonPicture(int size, Glyph glyph, const QColor& fill, const QColor& icon, bool hover,
                        const QColor& ring) {
    Canvas cv(size, size);
    QPainter& p = cv.p();
    p.setPen(Qt::NoPen);
    const QPointF c(size / 2.0, size / 2.0);
    p.setBrush(hover ? ring : fill.darker(130));
    p.drawEllipse(c, size / 2.0 - 0.5, size / 2.0 - 0.5);
    p.setBrush(hover ? fill.lighter(115) : fill);
    p.drawEllipse(c, size / 2.0 - 2.5, size / 2.0 - 2.5);
    p.setBrush(icon);
    const qreal s = size / 32.0;
    QPainterPath g;
    switch (glyph) {
    case Glyph::play:
        g.moveTo(c + QPointF(-4.5 * s, -7 * s));
        g.lineTo(c + QPointF(8 * s, 0));
        g.lineTo(c + QPointF(-4.5 * s, 7 * s));
        g.closeSubpath();
        break;
    case Glyph::pause:
        // Two 4.5-unit bars 3 units apart, spanning −6 to 6 around the centre.
        g.addRoundedRect(QRectF(c.x() - 6 * s, c.y() - 7 * s, 4.5 * s, 14 * s), s, s);
        g.addRoundedRect(QRectF(c.x() + 1.5 * s, c.y() - 7 * s, 4.5 * s, 14 * s), s, s);
        break;
    case Glyph::next:
        // Two triangles, each 7 units wide; the second starts half a unit after the first ends.
        for (qreal dx : {-7.0, 0.5}) {
            g.moveTo(c + QPointF(dx * s, -6.5 * s));
            g.lineTo(c + QPointF((dx + 7) * s, 0));
            g.lineTo(c + QPointF(dx * s, 6.5 * s));
            g.closeSubpath();
        }
        break;
    }
    p.drawPath(g);
    SkinImage image(0, 0, size, size);
    image.picture = picture(cv.finish());
    return image;
}

// Layout of a wallpaper skin in window coordinates; placePaper turns it into skin places.
struct PaperLayout {
    int w, h;
    QRect next, afterNext; // where the previews show on the window (skin place + 5)
    QPoint buttons[3];     // where the buttons show
    int buttonSize;
};

// The window shows previews and buttons 5 pixels right of and below their skin places.
void placePaper(tqspaper& paper, const PaperLayout& l) {
    // For example, a preview shown at (16, 40) is stored at (11, 35). Frames keep the preview size
    // but get no picture here, and the buttons get only their places, for the normal and hover
    // images alike.
    paper.nextFrame = SkinImage(l.next.x() - 5, l.next.y() - 5, l.next.width(), l.next.height());
    paper.afterNextFrame =
        SkinImage(l.afterNext.x() - 5, l.afterNext.y() - 5, l.afterNext.width(), l.afterNext.height());
    SkinImage* normal[3] = {&paper.play, &paper.pause, &paper.next};
    SkinImage* hover[3] = {&paper.playHover, &paper.pauseHover, &paper.nextHover};
    for (int i = 0; i < 3; ++i) {
        normal[i]->left = hover[i]->left = l.buttons[i].x() - 5;
        normal[i]->top = hover[i]->top = l.buttons[i].y() - 5;
    }
}

// Strokes from a to b in 24 short segments, nudging every point after a by up to 0.9 pixels with
// fixed sine and cosine terms, so the wobble is the same on every run. The pen is reset to none
// afterwards so later fills have no outlines.
void crayonLine(QPainter& p, QPointF a, QPointF b, const QColor& c, qreal width) {
    p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap));
    const int steps = 24;
    QPointF prev = a;
    for (int i = 1; i <= steps; ++i) {
        qreal t = static_cast<qreal>(i) / steps;
        QPointF pt = a + (b - a) * t + QPointF(std::sin(i * 1.7) * 0.9, std::cos(i * 2.3) * 0.9);
        p.drawLine(prev, pt);
        prev = pt;
    }
    p.setPen(Qt::NoPen);
}

tqspaper crayonPaper() {
    // Previews of 128×96 and 100×75, both 4:3; three 30-pixel buttons at x 164, 198 and 232, 34
    // apart, under the second preview.
    PaperLayout l{
        286, 160, QRect(16, 40, 128, 96), QRect(162, 40, 100, 75), {{164, 122}, {198, 122}, {232, 122}}, 30};
    Canvas cv(l.w, l.h);
    QPainter& p = cv.p();
    p.setPen(Qt::NoPen);
    QRectF card(0.5, 0.5, l.w - 1, l.h - 1);
    p.setBrush(QColor(250, 170, 60));
    p.drawPath(roundedRect(card, 16));
    p.setBrush(QColor(255, 250, 236));
    p.drawPath(roundedRect(card.adjusted(4, 4, -4, -4), 12));
    const QColor crayons[] = {QColor(230, 60, 60), QColor(60, 140, 230), QColor(60, 180, 90),
                              QColor(250, 190, 40)};
    for (int i = 0; i < 4; ++i)
        crayonLine(p, QPointF(16, 148 - i * 0.5), QPointF(150, 148 + i * 0.5), crayons[i], 1.6);
    centredText(p, QRectF(12, 8, 80, 28), QStringLiteral("壁纸"), font(kHei, 18, true), QColor(230, 90, 40));
    for (int i = 0; i < 4; ++i) {
        p.setBrush(crayons[i]);
        p.drawPath(star(QPointF(100 + i * 18, 22), 6, 2.6));
    }
    // Photo frames round the two previews, with a crayon line under the second.
    for (QRect r : {l.next, l.afterNext}) {
        p.setBrush(QColor(120, 90, 60));
        p.drawRect(QRectF(r).adjusted(-4, -4, 4, 4));
        p.setBrush(QColor(255, 255, 255));
        p.drawRect(QRectF(r).adjusted(-3, -3, 3, 3));
        p.setBrush(QColor(230, 226, 214));
        p.drawRect(r);
    }
    tqspaper paper;
    // Must come before the button loop, which copies the places set here onto each freshly drawn
    // picture.
    placePaper(paper, l);
    paper.background = SkinImage(0, 0, l.w, l.h);
    paper.background.picture = picture(cv.finish());
    const QColor fills[3] = {QColor(80, 190, 100), QColor(250, 180, 40), QColor(70, 150, 240)};
    const Glyph glyphs[3] = {Glyph::play, Glyph::pause, Glyph::next};
    SkinImage* normal[3] = {&paper.play, &paper.pause, &paper.next};
    SkinImage* hover[3] = {&paper.playHover, &paper.pauseHover, &paper.nextHover};
    for (int i = 0; i < 3; ++i) {
        // A normal and a hover picture per button; the ring colour is read only when hovering, so
        // the normal call passes an empty one.
        SkinImage n =
            buttonPicture(l.buttonSize, glyphs[i], fills[i], QColor(255, 255, 255), false, QColor());
        SkinImage hv = buttonPicture(l.buttonSize, glyphs[i], fills[i], QColor(255, 255, 240), true,
                                     QColor(230, 60, 60));
        // buttonPicture returns its image at the origin, so the places placePaper set are copied
        // over before the whole image is stored.
        n.left = hv.left = normal[i]->left;
        n.top = hv.top = normal[i]->top;
        *normal[i] = n;
        *hover[i] = hv;
    }
    paper.author = "Tolvane";
    return paper;
}

// A dark film strip, 300×140, with two framed previews, a caption and three round buttons in dark
// grey and amber.
tqspaper filmPaper() {
    PaperLayout l{300, 140, QRect(18, 22, 128, 96), QRect(156, 22, 84, 63), {{160, 96}, {196, 96}, {232, 96}},
                  28};
    Canvas cv(l.w, l.h);
    QPainter& p = cv.p();
    p.setPen(Qt::NoPen);
    QRectF strip(0.5, 0.5, l.w - 1, l.h - 1);
    p.setBrush(QColor(26, 26, 30));
    p.drawPath(roundedRect(strip, 6));
    // Nineteen sprocket holes along each edge, 15.5 apart; the last ends at 295 of 300.
    for (int i = 0; i < 19; ++i) {
        p.setBrush(QColor(240, 236, 226));
        p.drawPath(roundedRect(QRectF(8 + i * 15.5, 6, 8, 6), 1.5));
        p.drawPath(roundedRect(QRectF(8 + i * 15.5, l.h - 12, 8, 6), 1.5));
    }
    for (QRect r : {l.next, l.afterNext}) {
        p.setBrush(QColor(60, 60, 66));
        p.drawRect(QRectF(r).adjusted(-2, -2, 2, 2));
    }
    centredText(p, QRectF(150, 66, 120, 24), QStringLiteral("WALLPAPER"), font(kSans, 11, true),
                QColor(200, 190, 160));
    tqspaper paper;
    placePaper(paper, l);
    paper.background = SkinImage(0, 0, l.w, l.h);
    paper.background.picture = picture(cv.finish());
    const Glyph glyphs[3] = {Glyph::play, Glyph::pause, Glyph::next};
    SkinImage* normal[3] = {&paper.play, &paper.pause, &paper.next};
    SkinImage* hover[3] = {&paper.playHover, &paper.pauseHover, &paper.nextHover};
    for (int i = 0; i < 3; ++i) {
        SkinImage n = buttonPicture(l.buttonSize, glyphs[i], QColor(70, 72, 80), QColor(240, 236, 226), false,
                                    QColor());
        // Hover swaps to an amber fill, lightened, with a dark icon and a pale gold ring.
        SkinImage hv = buttonPicture(l.buttonSize, glyphs[i], QColor(236, 180, 60), QColor(30, 30, 34), true,
                                     QColor(250, 220, 140));
        n.left = hv.left = normal[i]->left;
        n.top = hv.top = normal[i]->top;
        *normal[i] = n;
        *hover[i] = hv;
    }
    paper.author = "Tolvane";
    return paper;
}

} // namespace

// Two skins of each organizer kind, in the order contacts, info, notes, wallpaper.
std::vector<NamedSkin> organizerSkins() {
    return {
        {"火影隐者.qscall", hiddenNinjaContacts()}, {"便签.qscall", memoContacts()},
        {"淡雅卡通.qsinfo", elegantInfo()},         {"横幅.qsinfo", bannerInfo()},
        {"淡雅卡通.qsnote", elegantNotes()},        {"便利贴.qsnote", stickyNotes()},
        {"蜡笔小新.qspaper", crayonPaper()},        {"胶片.qspaper", filmPaper()},
    };
}

} // namespace skingen
