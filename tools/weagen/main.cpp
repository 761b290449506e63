// weagen OUTPUT_FOLDER
// Draws the weather pictures of the program folder: OUTPUT/weab/<code>.bmp (55 × 45) and
// OUTPUT/weas/<code>.bmp (35 × 21) for every picture code, sun, clouds, rain, snow, lightning,
// fog and dust on magenta, the colour the weather window leaves out. Drawn smoothly inside and
// crisp against the magenta, so no pink seam shows on the window.
#include "canvas.h"

#include "skin/image.h"
#include "skin/skinpicture.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

// Each flag is a distinct power of two, so a Code can combine several with | and draw tests each
// one with &.
enum Part : unsigned {
    sun = 1,
    cloud = 2,
    darkCloud = 4,
    rain = 8,
    heavyRain = 16,
    snow = 32,
    bolt = 64,
    hail = 128,
    fog = 256,
    dust = 512,
    ice = 1024
};

// The two-digit code becomes the file name in both folders.
struct Code {
    const char* code;
    unsigned parts;
};
// 00 晴 01 多云 02 阴 03 阵雨 04 雷阵雨 05 雷阵雨伴有冰雹 06 雨夹雪 07 小雨 08 中雨 09 大雨 10 暴雨
// 11 大暴雨 12 特大暴雨 13 阵雪 14 小雪 15 中雪 16 大雪 17 暴雪 18 雾 19 冻雨 20 沙尘暴 21–25 雨转雨
// 26–28 雪转雪 29 浮尘 30 扬沙 31 强沙尘暴
constexpr Code kCodes[] = {
    {"00", sun},
    {"01", sun | cloud},
    {"02", darkCloud},
    {"03", sun | cloud | rain},
    {"04", darkCloud | rain | bolt},
    {"05", darkCloud | bolt | hail},
    {"06", cloud | rain | snow},
    {"07", cloud | rain},
    {"08", darkCloud | rain},
    {"09", darkCloud | heavyRain},
    {"10", darkCloud | heavyRain | bolt},
    {"11", darkCloud | heavyRain | bolt},
    {"12", darkCloud | heavyRain | bolt},
    {"13", sun | cloud | snow},
    {"14", cloud | snow},
    {"15", darkCloud | snow},
    {"16", darkCloud | snow | heavyRain},
    {"17", darkCloud | snow | heavyRain},
    {"18", fog},
    {"19", cloud | rain | ice},
    {"20", dust | darkCloud},
    {"21", cloud | rain},
    {"22", darkCloud | rain},
    {"23", darkCloud | heavyRain},
    {"24", darkCloud | heavyRain},
    {"25", darkCloud | heavyRain | bolt},
    {"26", cloud | snow},
    {"27", darkCloud | snow},
    {"28", darkCloud | snow | heavyRain},
    {"29", dust},
    {"30", dust | fog},
    {"31", dust | darkCloud | heavyRain},
};

// Magenta key colour, passed to the canvas and written into the corners.
const QColor kKey(255, 0, 255);

void drawCloud(QPainter& p, QRectF box, QColor colour) {
    QPainterPath path;
    // Winding fill keeps the overlapping ellipses and base solid. simplified() merges them into
    // one outline, so the darker pen traces only the outer edge.
    path.setFillRule(Qt::WindingFill);
    const double w = box.width(), h = box.height();
    path.addEllipse(QRectF(box.left(), box.top() + h * 0.35, w * 0.45, h * 0.6));
    path.addEllipse(QRectF(box.left() + w * 0.22, box.top(), w * 0.5, h * 0.8));
    path.addEllipse(QRectF(box.left() + w * 0.5, box.top() + h * 0.25, w * 0.5, h * 0.7));
    path.addRoundedRect(QRectF(box.left() + w * 0.15, box.top() + h * 0.5, w * 0.7, h * 0.45), h * 0.2,
                        h * 0.2);
    p.setPen(QPen(colour.darker(125), 1));
    p.setBrush(colour);
    p.drawPath(path.simplified());
}

// Everything is laid out for a 45-pixel height and scaled by s: 1 for the 55 × 45 picture and 21 /
// 45 ≈ 0.47 for the 35 × 21 one. Horizontal positions are offsets from the middle cx. Layers are
// painted in order, sun, cloud, rain, snow, hail, ice, bolt, fog and dust, so later ones cover
// earlier ones.
tlv::Image draw(unsigned parts, int width, int height) {
    skingen::Canvas canvas(width, height);
    QPainter& p = canvas.p();
    const double s = height / 45.0; // drawn for 45 pixels high
    const double cx = width / 2.0;
    const bool anyCloud = parts & (cloud | darkCloud);
    if (parts & sun) {
        // With a cloud, a smaller sun (radius 9) sits up and to the left so the cloud covers part
        // of it. Alone, it is radius 12 and centred.
        const double r = (anyCloud ? 9 : 12) * s;
        const QPointF c = anyCloud ? QPointF(cx - 8 * s, 14 * s) : QPointF(cx, height / 2.0);
        p.setPen(QPen(QColor(255, 170, 0), 2 * s, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 8; ++i) {
            const double a = i * 3.14159265 / 4;
            // Eight rays, one every 45 degrees, each running from 2s to 6s outside the disc.
            p.drawLine(c + QPointF(std::cos(a), std::sin(a)) * (r + 2 * s),
                       c + QPointF(std::cos(a), std::sin(a)) * (r + 6 * s));
        }
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 200, 30));
        p.drawEllipse(c, r, r);
    }
    const bool falling = parts & (rain | heavyRain | snow | hail | ice);
    // When something falls, the cloud moves up and shrinks so that its bottom is at 26s instead of
    // 36s. This frees the space below 30s for precipitation.
    const QRectF cloudBox(cx - 20 * s, (falling ? 4 : 10) * s, 40 * s, (falling ? 22 : 26) * s);
    if (parts & darkCloud)
        drawCloud(p, cloudBox, QColor(120, 130, 145));
    else if (parts & cloud)
        drawCloud(p, cloudBox, QColor(235, 240, 248));
    const double top = 30 * s;
    if (parts & (rain | heavyRain)) {
        const int drops = parts & heavyRain ? 5 : 3;
        p.setPen(QPen(QColor(40, 110, 230), 2 * s, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < drops; ++i) {
            // Drops are spread evenly over 28s. Three drops land at −14, 0 and +14; five land
            // every 7s. drops is 3 or 5 here, so the divisor is at least 2.
            const double x = cx - 14 * s + i * (28 * s / (drops - 1));
            // With snow, odd drops are skipped to leave room for flakes. Five drops then become
            // three.
            if ((parts & snow) && i % 2 == 1) continue;
            p.drawLine(QPointF(x, top), QPointF(x - 3 * s, top + 9 * s));
        }
    }
    if (parts & snow) {
        p.setPen(QPen(QColor(120, 170, 255), 1.5 * s, Qt::SolidLine, Qt::RoundCap));
        // heavyRain together with snow means heavier snow, which draws three flakes instead of
        // two.
        const int flakes = (parts & heavyRain) ? 3 : 2;
        for (int i = 0; i < flakes; ++i) {
            // max keeps the divisor at least one.
            const QPointF c(cx - 10 * s + i * (20 * s / std::max(1, flakes - 1)), top + 6 * s);
            // Each flake is three strokes of length 8s through its centre, 60 degrees apart.
            for (int k = 0; k < 3; ++k) {
                const double a = k * 3.14159265 / 3;
                const QPointF d(std::cos(a) * 4 * s, std::sin(a) * 4 * s);
                p.drawLine(c - d, c + d);
            }
        }
    }
    if (parts & hail) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 230, 255));
        for (int i = 0; i < 3; ++i)
            p.drawEllipse(QPointF(cx - 12 * s + i * 12 * s, top + 8 * s), 2.5 * s, 2.5 * s);
    }
    if (parts & ice) {
        p.setPen(QPen(QColor(150, 220, 255), 2 * s));
        p.drawLine(QPointF(cx - 16 * s, top + 12 * s), QPointF(cx + 16 * s, top + 12 * s));
    }
    if (parts & bolt) {
        QPolygonF z;
        // A six-point zigzag from 4s above the precipitation line down to 14s below it, reaching
        // up into the cloud.
        z << QPointF(cx + 2 * s, top - 4 * s) << QPointF(cx - 5 * s, top + 6 * s) << QPointF(cx, top + 6 * s)
          << QPointF(cx - 4 * s, top + 14 * s) << QPointF(cx + 6 * s, top + 3 * s)
          << QPointF(cx + 1 * s, top + 3 * s);
        p.setPen(QPen(QColor(200, 140, 0), 1));
        p.setBrush(QColor(255, 220, 0));
        p.drawPolygon(z);
    }
    if (parts & fog) {
        p.setPen(QPen(QColor(150, 160, 170), 3 * s, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 4; ++i)
            p.drawLine(QPointF(cx - 18 * s + (i % 2) * 4 * s, (12 + i * 7) * s),
                       QPointF(cx + 18 * s - (i % 2) * 4 * s, (12 + i * 7) * s));
    }
    if (parts & dust) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(190, 140, 70));
        for (int i = 0; i < 14; ++i)
            p.drawEllipse(QPointF(cx - 18 * s + (i * 37 % 36) * s, (8 + (i * 11 % 30)) * s), 2.2 * s,
                          2.2 * s);
    }
    tlv::Image image = canvas.finish(kKey);
    // The window leaves out the bottom-left colour: keep it exact at the corners, whatever was drawn.
    const std::uint32_t key = 0xFF000000u | kKey.rgb();
    for (int y : {0, height - 1})
        for (int x : {0, width - 1}) image.pixels[static_cast<std::size_t>(y) * width + x] = key;
    return image;
}

bool write(const std::filesystem::path& file, const tlv::Image& image) {
    // trunc replaces any old file. A failed open or write leaves the stream false, which is what
    // the function returns.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    const std::string bytes = tlv::encodeBmp(image);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: weagen OUTPUT_FOLDER\n");
        return 2;
    }
    // The application object is created before any drawing and stays alive through all of it.
    QGuiApplication app(argc, argv);
    const std::filesystem::path out = argv[1];
    for (const char* folder : {"weab", "weas"}) std::filesystem::create_directories(out / folder);
    for (const Code& c : kCodes) {
        // The small picture is written only if the large one succeeded. The first failure stops
        // the run with exit code 1, and a usage error gives 2.
        if (!write(out / "weab" / (std::string(c.code) + ".bmp"), draw(c.parts, 55, 45)) ||
            !write(out / "weas" / (std::string(c.code) + ".bmp"), draw(c.parts, 35, 21))) {
            std::fprintf(stderr, "weagen: cannot write %s\n", c.code);
            return 1;
        }
    }
    return 0;
}
