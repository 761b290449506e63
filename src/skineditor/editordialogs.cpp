/*
 * Answers the editor's questions with Qt's standard dialogs: file dialogs built on the stack and
 * run modally, the static colour and font dialogs, and message boxes titled Ostrel. A cancel comes
 * back as nullopt, as an empty list or as Answer::cancel.
 */
#include "skineditor/editordialogs.h"
#include "skineditor/editorkinds.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QMessageBox>

namespace tlv {

namespace {

// Returns nullopt when the dialog is cancelled or accepted with nothing selected; otherwise it
// returns the first selected file.
std::optional<QString> chosen(QFileDialog& dialog) {
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().front();
}

} // namespace

std::optional<QString> SystemDialogs::openSkinFile(QWidget* parent) {
    // The patterns are built once, on the first call.
    static const QString patterns = QString::fromStdString(skinFilePatterns());
    QFileDialog dialog(parent, QStringLiteral("选择皮肤文件"));
    dialog.setObjectName(QStringLiteral("OpenDialogqs"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    // The filter's label keeps the semicolons, while the part in brackets uses spaces, the
    // separator Qt reads between patterns. The result looks like "*.qsclock;*.qswea (*.qsclock
    // *.qswea)".
    dialog.setNameFilter(patterns + QStringLiteral(" (") + QString(patterns).replace(';', ' ') + ')');
    return chosen(dialog);
}

std::optional<QString> SystemDialogs::saveSkinFile(QWidget* parent, const QString& extension) {
    QFileDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("SaveDialog1"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The old file of the name is replaced without asking, as a save always did.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // With ".qsclock" the filter is "*.qsclock (*.qsclock)" and the default suffix is "qsclock",
    // which the dialog appends when the typed name has no suffix.
    dialog.setNameFilter(QStringLiteral("*") + extension + QStringLiteral(" (*") + extension + ')');
    dialog.setDefaultSuffix(extension.mid(1));
    return chosen(dialog);
}

std::optional<QString> SystemDialogs::pictureFile(QWidget* parent) {
    QFileDialog dialog(parent, QStringLiteral("选择图片"));
    dialog.setObjectName(QStringLiteral("OpenDialogpic"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    // The jpg filter matches both spellings of the extension.
    dialog.setNameFilters({QStringLiteral("*.bmp (*.bmp)"), QStringLiteral("*.jpg (*.jpg *.jpeg)")});
    return chosen(dialog);
}

QStringList SystemDialogs::pictureFiles(QWidget* parent) {
    QFileDialog dialog(parent, QStringLiteral("选择图片"));
    dialog.setObjectName(QStringLiteral("OpenDialogpics"));
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setNameFilters({QStringLiteral("*.bmp (*.bmp)"), QStringLiteral("*.jpg (*.jpg *.jpeg)")});
    // On cancel this gives an empty list; when accepted the list may hold several files.
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.selectedFiles();
}

std::optional<QColor> SystemDialogs::colour(QWidget* parent, const QColor& current) {
    const QColor picked = QColorDialog::getColor(current, parent);
    // QColorDialog::getColor returns an invalid colour when cancelled.
    if (!picked.isValid()) return std::nullopt;
    return picked;
}

std::optional<QFont> SystemDialogs::font(QWidget* parent, const QFont& current) {
    bool ok = false;
    const QFont picked = QFontDialog::getFont(&ok, current, parent);
    // QFontDialog::getFont reports a cancel only through ok, because it still returns a font.
    if (!ok) return std::nullopt;
    return picked;
}

void SystemDialogs::showError(QWidget* parent, const QString& text) {
    QMessageBox::critical(parent, QStringLiteral("Ostrel"), text);
}

void SystemDialogs::showMessage(QWidget* parent, const QString& text) {
    QMessageBox::information(parent, QStringLiteral("Ostrel"), text);
}

EditorDialogs::Answer SystemDialogs::askYesNoCancel(QWidget* parent, const QString& text) {
    switch (QMessageBox::question(parent, QStringLiteral("Ostrel"), text,
                                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
    case QMessageBox::Yes:
        return Answer::yes;
    case QMessageBox::No:
        return Answer::no;
    // Anything else, Cancel included, counts as cancel.
    default:
        return Answer::cancel;
    }
}

void SystemDialogs::beep() {
    QApplication::beep();
}

} // namespace tlv
