#pragma once
// The questions the editor asks a person: files, colours, fonts, messages and the beep. The
// program uses the real dialogs; tests answer them themselves.
#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

namespace tlv {

class EditorDialogs {
public:
    enum class Answer { yes, no, cancel };

    virtual ~EditorDialogs() = default;
    virtual std::optional<QString> openSkinFile(QWidget* parent) = 0;
    // `extension` with its dot, ".qsclock": the filter and the default suffix.
    virtual std::optional<QString> saveSkinFile(QWidget* parent, const QString& extension) = 0;
    virtual std::optional<QString> pictureFile(QWidget* parent) = 0;
    // Several pictures at once (a set of pictures); empty when cancelled.
    virtual QStringList pictureFiles(QWidget* parent) = 0;
    virtual std::optional<QColor> colour(QWidget* parent, const QColor& current) = 0;
    virtual std::optional<QFont> font(QWidget* parent, const QFont& current) = 0;
    virtual void showError(QWidget* parent, const QString& text) = 0;
    virtual void showMessage(QWidget* parent, const QString& text) = 0;
    virtual Answer askYesNoCancel(QWidget* parent, const QString& text) = 0;
    virtual void beep() = 0;
};

// The platform's dialogs, one instance of each kept for the program's life.
class SystemDialogs : public EditorDialogs {
public:
    std::optional<QString> openSkinFile(QWidget* parent) override;
    std::optional<QString> saveSkinFile(QWidget* parent, const QString& extension) override;
    std::optional<QString> pictureFile(QWidget* parent) override;
    QStringList pictureFiles(QWidget* parent) override;
    std::optional<QColor> colour(QWidget* parent, const QColor& current) override;
    std::optional<QFont> font(QWidget* parent, const QFont& current) override;
    void showError(QWidget* parent, const QString& text) override;
    void showMessage(QWidget* parent, const QString& text) override;
    Answer askYesNoCancel(QWidget* parent, const QString& text) override;
    void beep() override;
};

} // namespace tlv
