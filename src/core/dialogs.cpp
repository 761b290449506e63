/*
 * Holds the message and input boxes every dialog uses, and the hooks that replace them: with a
 * hook set, each box function hands its text to it and shows nothing. The rest sets up line edits
 * and windows: character limits, fixed size and title bar, centring on the primary screen.
 */
#include "core/dialogs.h"

#include "platform/windowing.h"

#include <QGuiApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace tlv {
namespace {
std::function<bool(const QString&)> messageHook;
std::function<QString(const QString&)> inputHook;

// The program's texts break lines with "\r", as the message boxes they were written for did.
QString withLineBreaks(QString text) {
    // Qt's message boxes break lines on "\n": "a\rb" shows as two lines.
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}
} // namespace

void setInputHook(std::function<QString(const QString& prompt)> hook) {
    inputHook = std::move(hook);
}

QString askPassword(QWidget* parent, const QString& title, const QString& prompt) {
    if (inputHook) return inputHook(prompt);
    bool ok = false;
    QString text = QInputDialog::getText(parent, title, prompt, QLineEdit::Password, QString(), &ok);
    return ok ? text : QString();
}

void setMessageHook(std::function<bool(const QString& text)> hook) {
    messageHook = std::move(hook);
}

void showMessage(QWidget* parent, const QString& text) {
    if (messageHook) {
        // The hook's answer is dropped: this box offers only OK.
        messageHook(text);
        return;
    }
    QMessageBox box(QMessageBox::Information, QStringLiteral("Tolvane"), withLineBreaks(text),
                    QMessageBox::Ok, parent);
    execMessageBox(box);
}

void openMessage(QWidget* parent, const QString& text, bool critical) {
    if (messageHook) {
        messageHook(text);
        return;
    }
    // Made on the heap because open() returns at once; WA_DeleteOnClose frees it once closed.
    auto* box = new QMessageBox(critical ? QMessageBox::Critical : QMessageBox::Information,
                                QStringLiteral("Tolvane"), withLineBreaks(text), QMessageBox::Ok, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    offerCloseOnly(box);
    box->open();
}

bool askYesNo(QWidget* parent, const QString& text) {
    if (messageHook) return messageHook(text);
    QMessageBox box(QMessageBox::Question, QStringLiteral("Tolvane"), withLineBreaks(text),
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::Yes);
    return execMessageBox(box) == QMessageBox::Yes;
}

int execMessageBox(QMessageBox& box) {
    offerCloseOnly(&box);
    return box.exec();
}

void limitCharacters(QLineEdit* edit, int characters) {
    // QLineEdit counts UTF-16 units; room for the longest text, then cut on whole characters.
    edit->setMaxLength(2 * characters);
    QObject::connect(edit, &QLineEdit::textChanged, edit, [edit, characters](const QString& text) {
        qsizetype units = 0;
        // Walks at most `characters` code points, two units for a high surrogate with a unit after
        // it: "a", an emoji and "b" (4 units) with a limit of 2 stop at 3 units.
        for (int n = 0; n < characters && units < text.size(); ++n)
            units += text.at(units).isHighSurrogate() && units + 1 < text.size() ? 2 : 1;
        // Text within the limit is left alone; setText below fires textChanged again, which then
        // returns here.
        if (units >= text.size()) return;
        const int cursor = edit->cursorPosition();
        edit->setText(text.left(units));
        // The cursor stays where it was unless that lies past the cut.
        edit->setCursorPosition(std::min<int>(cursor, static_cast<int>(units)));
    });
}

void makeFixedDialog(QWidget* dialog, Qt::WindowFlags extra) {
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint | extra);
    // The size at the time of the call becomes the fixed size, so the dialog must be laid out
    // before this.
    dialog->setFixedSize(dialog->size());
    offerCloseOnly(dialog);
}

void centreOnScreen(QWidget* window) {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    QRect area = screen->geometry();
    window->move(area.x() + (area.width() - window->width()) / 2,
                 area.y() + (area.height() - window->height()) / 2);
}

} // namespace tlv
