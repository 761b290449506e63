// Ostrel, the skin editor: one window, a page per skin kind. `ostrel FILE` opens that skin.
#include "app/commandline.h"
#include "core/chineseui.h"
#include "skineditor/editoricon.h"
#include "skineditor/skineditor.h"

#include <QApplication>

#include <iostream>

int main(int argc, char* argv[]) {
    // --help and --version answer without a display; an unknown option ends with exit code 2.
    if (auto code = tlv::runCommandLine(tlv::ostrelCommandLine(), argc, argv, std::cout, std::cerr))
        return *code;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ostrel"));
    // Docks and task switchers match the window to its desktop entry by these.
    QApplication::setDesktopFileName(QStringLiteral("org.tolvane.Ostrel"));
    QApplication::setWindowIcon(tlv::editorIcon());
    // Qt's own dialogs and buttons (files, colours, fonts, message boxes) in Chinese too.
    tlv::installChineseInterface(app);
    tlv::TForm1 window;
    window.show();
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() > 1) window.openFile(arguments.at(1));
    return app.exec();
}
