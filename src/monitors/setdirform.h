#pragma once
// The drive dialog: which two drives the disk window shows, each listed with its mount point.
#include <QDialog>

class QComboBox;
class QPushButton;

namespace tlv {

class TFormsetdir : public QDialog {
    Q_OBJECT
public:
    explicit TFormsetdir(QWidget* parent = nullptr);

    QComboBox* DriveComboBox1 = nullptr;
    QComboBox* DriveComboBox2 = nullptr;
    QPushButton* SpeedButton1 = nullptr;

    // Stores the picked drives in dir1 and dir2 and closes.
    void SpeedButton1Click();
};

} // namespace tlv
