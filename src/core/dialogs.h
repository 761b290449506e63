#pragma once
// Small helpers every dialog of the program shares.
#include <QString>
#include <qnamespace.h>

#include <functional>

class QLineEdit;
class QMessageBox;
class QWidget;

namespace tlv {

// The program's message box: title "Tolvane", an OK button, "\r" in the text breaks the line.
void showMessage(QWidget* parent, const QString& text);
// The same box without waiting for it (timers, requests from other programs, anything that must
// not stop the event loop's other work): opened with open(), never exec(), so no nested event loop
// holds the other timers; deleted when closed, the hook answers it too. `critical` for an error.
void openMessage(QWidget* parent, const QString& text, bool critical = false);
// Yes / No question ("\r" breaks the line too); true for Yes.
bool askYesNo(QWidget* parent, const QString& text);
// An input box for a password (typed text shown as dots), empty at first. A cancelled box gives "".
QString askPassword(QWidget* parent, const QString& title, const QString& prompt);
// Keeps at most `characters` characters in the box, counting a character outside the basic plane
// (an emoji) as one and never cutting it in half, as QLineEdit's own limit would.
void limitCharacters(QLineEdit* edit, int characters);
// Runs a message box; its title bar offers a close box only, as the fixed dialogs' do.
int execMessageBox(QMessageBox& box);
// Fixed size, title bar with a close box only, centred on the screen. Further window flags (staying
// on top) go in `extra`: set later, they would make the native window anew without its hints.
void makeFixedDialog(QWidget* dialog, Qt::WindowFlags extra = {});
void centreOnScreen(QWidget* window);

// Tests answer message boxes without showing them: the hook gets each text and returns the answer
// (true = Yes / OK). Pass an empty function to show real boxes again.
void setMessageHook(std::function<bool(const QString& text)> hook);
// The same for input boxes: the hook gets the prompt and returns the typed text.
void setInputHook(std::function<QString(const QString& prompt)> hook);

} // namespace tlv
