#pragma once
// The one-line entry dialog of a note, for adding and for changing one.
#include <QDialog>

#include <functional>
#include <optional>
#include <string>

class QLineEdit;
class QPushButton;

namespace tlv {

class TFormnewnote : public QDialog {
    Q_OBJECT
public:
    // caption: "添加便条" or "修改便条"
    TFormnewnote(const QString& caption, const QString& text, QWidget* parent = nullptr);

    QLineEdit* Edit1 = nullptr;
    QPushButton* SpeedButton1 = nullptr;
    QPushButton* SpeedButton2 = nullptr;

    // 1 after a valid "确定", else 0.
    int result = 0;

    void SpeedButton1Click();
    void SpeedButton2Click();

    // Shows the dialog modally; tests replace this to type instead of a person.
    static void run(TFormnewnote& dialog);
    static void setRunner(std::function<void(TFormnewnote&)> runner);
};

// Asks for a note's text; the text on "确定", nothing on cancel.
std::optional<std::string> askNote(QWidget* parent, const QString& caption, const std::string& text = {});

} // namespace tlv
