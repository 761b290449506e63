#pragma once
// The settings dialog: the logged-in user's chime, eye care, refresh intervals and reminder lead
// times; the user accounts with their usage time; starting with the desktop. Modeless, one new
// dialog per click of "设置", freed when closed.
#include "core/settings.h"

#include <QDialog>

#include <vector>

class QCheckBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QTabWidget;

namespace tlv {

class Tdm;
class TUpDown;

class TFormset : public QDialog {
    Q_OBJECT
public:
    explicit TFormset(Tdm& dm, QWidget* parent = nullptr);

    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;
    QWidget* TabSheet2 = nullptr;
    QWidget* TabSheet3 = nullptr;

    QRadioButton* rbbaoone = nullptr;
    QRadioButton* rbbaohalf = nullptr;
    QRadioButton* rbbaowu = nullptr;
    QCheckBox* cbeye = nullptr;
    QCheckBox* cbnotify = nullptr; // isnotify
    TUpDown* udweather = nullptr;
    QLabel* lweather = nullptr;
    TUpDown* udlizhi = nullptr;
    QLabel* llizhi = nullptr;
    TUpDown* udcpu = nullptr;
    QLabel* lcpu = nullptr;
    TUpDown* udram = nullptr;
    QLabel* lram = nullptr;
    TUpDown* uddir = nullptr;
    QLabel* ldir = nullptr;
    TUpDown* udnote = nullptr;
    QLabel* lnote = nullptr;
    TUpDown* udinfo = nullptr;
    QLabel* linfo = nullptr;
    QCheckBox* cbfes = nullptr;
    TUpDown* udfes = nullptr;
    QLabel* lfes = nullptr;
    QCheckBox* cbbirth = nullptr;
    TUpDown* udbirth = nullptr;
    QLabel* lbirth = nullptr;
    QRadioButton* rbweaforecast = nullptr; // weasource "forecast"
    QRadioButton* rbweapage = nullptr;     // weasource "page"

    QPushButton* SpeedButton8 = nullptr; // 新建用户
    QPushButton* SpeedButton6 = nullptr; // 删除用户
    QPushButton* SpeedButton7 = nullptr; // 修改密码
    QTableWidget* ListView1 = nullptr;

    QCheckBox* cbrun = nullptr;

    QPushButton* SpeedButton9 = nullptr; // 还原个人默认值
    QPushButton* sbying = nullptr;       // 应用
    QPushButton* sbok = nullptr;         // 确定
    QPushButton* sbcancel = nullptr;     // 取消

    // Fills all three tabs from curuser and the store; unapplied edits are lost.
    void ReloadSettingsDialog();

    void sbyingClick();
    void sbokClick();
    void sbcancelClick();
    void SpeedButton9Click();
    void SpeedButton8Click();
    void SpeedButton6Click();
    void SpeedButton7Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // A refresh interval: the up-down, its label and the curuser field it edits.
    struct Interval {
        TUpDown* upDown;
        QLabel* label;
        int tuser::*field;
        int scale;           // stored value = position × scale
        int defaultPosition; // "还原个人默认值"
    };
    // A reminder lead time: ticked or not, and the number of days its label shows.
    struct LeadTime {
        QCheckBox* box;
        TUpDown* upDown;
        QLabel* label;
        int tuser::*enabled;
        int tuser::*days;
    };

    QWidget* buildPersonalTab();
    QWidget* buildUsersTab();
    QWidget* buildProgramTab();
    QWidget* buildIntervals();
    QWidget* buildLeadTimes();
    QWidget* buildWeatherSource();
    void addInterval(QGridLayout* grid, int row, int column, TUpDown*& upDown, QLabel*& label,
                     const char* name, const char* unit, const char* what, int tuser::*field,
                     int defaultPosition);
    void addLeadTime(QGridLayout* grid, int row, QCheckBox*& box, TUpDown*& upDown, QLabel*& label,
                     const char* name, const char* caption, int tuser::*enabled, int tuser::*days);
    // The label's text after an arrow click.
    void showPosition(const Interval& interval);

    void reloadPersonalTab();
    void fillUserTable();
    // The name on the selected line of the user table; empty when none is selected.
    QString selectedUser() const;

    Tdm& dm_;
    std::vector<Interval> intervals_;
    std::vector<LeadTime> leadTimes_;
};

} // namespace tlv
