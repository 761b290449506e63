// Ostrel, the skin editor: one window, a page per skin kind. `ostrel FILE` opens that skin.
#include "skineditor/skineditor.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ostrel"));
    tlv::TForm1 window;
    window.show();
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() > 1) window.openFile(arguments.at(1));
    return app.exec();
}
