#pragma once
// The parts of the interface Qt draws itself, made to match ours: its own texts (Yes, No, OK,
// Cancel of message and input boxes) in Chinese whatever the system's language, and typed
// passwords shown as "*".
class QApplication;

namespace tlv {

// Call once, after the application object exists. False when Qt's Chinese translations are not
// installed (Debian's qt6-translations-l10n); the program then runs with Qt's English texts.
bool installChineseInterface(QApplication& app);

} // namespace tlv
