// skingen OUTDIR [--sheet FILE.png]: draws our shipped skins and writes them into OUTDIR (the
// program folder's skins folder). With --sheet it also renders a contact sheet of them.
#include "preview.h"
#include "skins.h"

#include <QGuiApplication>

#include <cstdio>
#include <exception>
#include <filesystem>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2 && !(argc == 4 && std::string_view(argv[2]) == "--sheet")) {
        std::fprintf(stderr, "usage: skingen OUTDIR [--sheet FILE.png]\n");
        return 2;
    }
    try {
        std::vector<skingen::NamedSkin> skins;
        for (auto part : {skingen::timeSkins(), skingen::monitorSkins(), skingen::organizerSkins()})
            for (auto& s : part) skins.push_back(std::move(s));
        const std::filesystem::path dir = std::filesystem::u8path(argv[1]);
        std::filesystem::create_directories(dir);
        for (const auto& s : skins) tlv::saveAnySkin(dir / std::filesystem::u8path(s.fileName), s.skin);
        if (argc == 4) {
            const QString sheet = QString::fromLocal8Bit(argv[3]);
            if (!skingen::contactSheet(skins).save(sheet)) {
                std::fprintf(stderr, "skingen: cannot write %s\n", argv[3]);
                return 1;
            }
            // Each preview twice as large beside the sheet, for a closer look.
            for (std::size_t i = 0; i < skins.size(); ++i) {
                QImage one = skingen::previewSkin(skins[i].skin);
                one.scaled(one.size() * 2)
                    .save(QString(sheet).replace(".png", QStringLiteral("-%1.png").arg(i)));
            }
        }
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "skingen: %s\n", e.what());
        return 1;
    }
}
