#pragma once
// The new-user dialog, opened from the login dialog and from the settings dialog.
#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace tlv {

class TFormnewuser : public QDialog {
    Q_OBJECT
public:
    explicit TFormnewuser(QWidget* parent = nullptr);

    QLineEdit* Editname = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QLineEdit* Editp1 = nullptr;
    QLineEdit* Editp2 = nullptr;
    QPushButton* SpeedButton1 = nullptr;
    QPushButton* SpeedButton2 = nullptr;

    void CheckBox1Click();
    void SpeedButton1Click();
};

} // namespace tlv
