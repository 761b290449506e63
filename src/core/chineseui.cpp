/*
 * Makes Qt's own widgets match the program: a proxy style answers the password-character hint with
 * '*', and a translator loads Qt's Chinese texts from Qt's translations folder.
 */
#include "core/chineseui.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QProxyStyle>
#include <QTranslator>

namespace tlv {

namespace {

class PasswordStarStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        if (hint == SH_LineEdit_PasswordCharacter) return '*';
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

} // namespace

bool installChineseInterface(QApplication& app) {
    // Set before the translation is tried, so the '*' style holds even when this returns false.
    QApplication::setStyle(new PasswordStarStyle); // the application owns the style
    auto* translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral("qtbase_zh_CN"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QApplication::installTranslator(translator);
    return true;
}

} // namespace tlv
