#pragma once
// The login dialog: choose a user, type the password, optionally mark the user for automatic login.
#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tlv {

class TFormlogin : public QDialog {
    Q_OBJECT
public:
    explicit TFormlogin(QWidget* parent = nullptr);

    QComboBox* ComboBox1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QPushButton* sblogin = nullptr;
    QPushButton* SpeedButton1 = nullptr;

    // Shows the dialog modally; true when a user logged in (curuser then holds ID and name).
    bool run();
    bool succeeded() const { return success_; }

    void FillUserList();
    void sbloginClick();
    void SpeedButton1Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool success_ = false;
};

} // namespace tlv
