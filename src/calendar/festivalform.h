#pragma once
// The festival manager: the standard list, whose entries can only be switched, and the user's own
// list, whose entries are added, changed, deleted and switched. Every change is written to the
// files at once and the info bar shows it.
#include <QDialog>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace tlv {

struct FestivalFiles;

class TFormfes : public QWidget {
    Q_OBJECT
public:
    // The user's lists in the data folder, the shipped ones in the shared folder; `changed` runs after every
    // write of them (the info bar redisplays).
    TFormfes(std::filesystem::path apppath, std::filesystem::path sharedpath, std::string userName,
             std::function<void()> changed);

    QLabel* Label1 = nullptr;
    QListWidget* CheckList1 = nullptr;
    QLabel* Label2 = nullptr;
    QListWidget* CheckList2 = nullptr;
    QPushButton* sbadd = nullptr;
    QPushButton* sbdel = nullptr;
    QPushButton* sbfix = nullptr;
    QPushButton* SpeedButton3 = nullptr;

    // Reads the lists and shows them with their switches.
    void Fill();
    void CheckList1Click();
    void CheckList2Click();
    void sbaddClick();
    void sbfixClick();
    void sbdelClick();

private:
    // The selected own entry, or nothing (with the message shown).
    std::optional<int> selectedOwnEntry();
    static std::vector<bool> checks(const QListWidget* list);
    FestivalFiles files() const;

    std::filesystem::path apppath_;
    std::filesystem::path sharedpath_;
    std::string userName_;
    std::function<void()> changed_;
    bool filling_ = false;
};

// The add / modify dialog: a yearly date and a name.
class TFormnewfes : public QDialog {
    Q_OBJECT
public:
    TFormnewfes(const QString& caption, QWidget* parent = nullptr);

    QSpinBox* UpDown1 = nullptr; // month
    QSpinBox* UpDown2 = nullptr; // day
    QLineEdit* Edit1 = nullptr;
    QPushButton* SpeedButton1 = nullptr;
    QPushButton* SpeedButton2 = nullptr;

    void setEntry(const QString& name, int month, int day);
    // month + "." + day
    std::string key() const;
    void SpeedButton1Click();
};

// February always has 29 days here: the entry comes back every year.
int yearlyMonthLength(int month);
// The caption of a standard entry: its name and date, a lunar date in words.
std::string festivalCaption(const std::string& name, const std::string& key);

} // namespace tlv
