// skingallery SKINS_FOLDER OUTPUT_FOLDER
// Draws every skin in the folder with sample data, as skingen's previews show them offscreen, into
// one picture per window kind: OUTPUT/<kind>.png (clock.png, wea.png, … icon.png), each skin with
// its file name above it. The gallery a person looks at before installing.
#include "canvas.h"
#include "preview.h"

#include "skin/skinformat.h"

#include <QGuiApplication>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <map>
#include <vector>

namespace {

namespace fs = std::filesystem;

const QColor kDesktop(92, 110, 130); // the desktop of skingen's previews
constexpr int kMargin = 16, kCaption = 26, kMaxRowWidth = 1100;

struct Shown {
    QString name;
    QImage picture;
};

// The previews side by side, in rows no wider than kMaxRowWidth.
QImage sheet(const std::vector<Shown>& skins) {
    struct Place {
        int x, y;
    };
    std::vector<Place> places;
    int x = kMargin, y = kMargin, rowHeight = 0, width = 0;
    for (const Shown& s : skins) {
        const int w = std::max(s.picture.width(), 120);
        if (x > kMargin && x + w > kMaxRowWidth) {
            x = kMargin;
            y += rowHeight + kMargin;
            rowHeight = 0;
        }
        places.push_back({x, y});
        x += w + kMargin;
        width = std::max(width, x);
        rowHeight = std::max(rowHeight, kCaption + s.picture.height());
    }
    QImage out(width, y + rowHeight + kMargin, QImage::Format_RGB32);
    out.fill(kDesktop);
    QPainter p(&out);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(skingen::font(skingen::kSans, 13, true));
    p.setPen(Qt::white);
    for (std::size_t i = 0; i < skins.size(); ++i) {
        p.drawText(places[i].x, places[i].y + 16, skins[i].name);
        p.drawImage(places[i].x, places[i].y + kCaption, skins[i].picture);
    }
    return out;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: skingallery SKINS_FOLDER OUTPUT_FOLDER\n");
        return 2;
    }
    try {
        const fs::path skins = fs::u8path(argv[1]), out = fs::u8path(argv[2]);
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(skins))
            if (entry.is_regular_file()) files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        std::map<tlv::SkinKind, std::vector<Shown>> kinds;
        for (const fs::path& file : files) {
            const tlv::AnySkin skin = tlv::loadAnySkin(file);
            kinds[tlv::kindOf(skin)].push_back(
                {QString::fromStdString(file.filename().string()), skingen::previewSkin(skin)});
        }
        fs::create_directories(out);
        for (const auto& [kind, shown] : kinds) {
            const fs::path picture = out / (std::string(tlv::windowKind(kind).name) + ".png");
            if (!sheet(shown).save(QString::fromStdString(picture.string()))) {
                std::fprintf(stderr, "skingallery: cannot write %s\n", picture.c_str());
                return 1;
            }
        }
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "skingallery: %s\n", e.what());
        return 1;
    }
}
