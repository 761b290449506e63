// icongen: draws the programs' icons for the hicolor theme at build time.
// Usage: icongen FOLDER SIZE... writes FOLDER/SIZExSIZE/apps/{tolvane,ostrel}.png.
#include "core/artwork.h"
#include "skineditor/editoricon.h"

#include <QGuiApplication>

#include <cstdio>
#include <filesystem>
#include <string>

// Choosing the offscreen platform before QGuiApplication exists lets the icons be drawn with no
// display.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: icongen FOLDER SIZE...\n");
        return 2;
    }
    for (int i = 2; i < argc; ++i) {
        const int size = std::stoi(argv[i]);
        const std::string sizeName = std::to_string(size) + "x" + std::to_string(size);
        const std::filesystem::path folder = std::filesystem::path(argv[1]) / sizeName / "apps";
        std::filesystem::create_directories(folder);
        // Because of ||, a failed tolvane.png skips ostrel.png; a failure of either ends with exit
        // code 1.
        if (!tlv::programPicture(size).save(QString::fromStdString((folder / "tolvane.png").string()),
                                            "PNG") ||
            !tlv::editorPicture(size).save(QString::fromStdString((folder / "ostrel.png").string()), "PNG")) {
            std::fprintf(stderr, "icongen: cannot write %s\n", folder.c_str());
            return 1;
        }
    }
    return 0;
}
