#pragma once
// The picture manager: the user's wallpaper list with a preview, where pictures are added and
// removed.
#include <QDialog>

class QGroupBox;
class QPushButton;
class QTableWidget;

namespace tlv {

class TPicturePreview;
class WallpaperControl;

class TFormpaper : public QDialog {
    Q_OBJECT
public:
    TFormpaper(WallpaperControl& control, QWidget* parent = nullptr);

    QTableWidget* ListView1 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    TPicturePreview* Image2 = nullptr;
    QPushButton* SpeedButton1 = nullptr;
    QPushButton* SpeedButton2 = nullptr;
    QPushButton* SpeedButton5 = nullptr;

    void ListView1Click();
    // Asks for pictures, then adds them.
    void SpeedButton1Click();
    // Appends the files in this order and writes the list from all rows.
    void addFiles(const QStringList& files);
    void SpeedButton2Click();

    QStringList rows() const;

private:
    void fill();
    void writeList();
    void appendRow(const QString& path);

    WallpaperControl& control_;
};

} // namespace tlv
