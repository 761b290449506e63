#pragma once
// The note book: the user's notes in a list, with add, delete and modify.
#include <QDialog>

#include <filesystem>
#include <functional>

class QPushButton;
class QTreeWidget;

namespace tlv {

class TFormnote : public QDialog {
    Q_OBJECT
public:
    // `redrawNotes` redraws a shown notes window when the manager is closed by its button.
    explicit TFormnote(std::function<void()> redrawNotes = {}, QWidget* parent = nullptr);

    QTreeWidget* ListView1 = nullptr;
    QPushButton* sbadd = nullptr;
    QPushButton* SpeedButton2 = nullptr;
    QPushButton* SpeedButton3 = nullptr;
    QPushButton* SpeedButton5 = nullptr;

    void Fill();
    void sbaddClick();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton5Click();

private:
    std::filesystem::path file() const;
    int selectedPosition() const;

    std::function<void()> redrawNotes_;
};

} // namespace tlv
