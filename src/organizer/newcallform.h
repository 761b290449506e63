#pragma once
// The contact dialog: every field of one contact, for one add or modify.
#include "organizer/contacts.h"

#include <QDialog>

#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tlv {

class TFormnewcall : public QDialog {
    Q_OBJECT
public:
    explicit TFormnewcall(QWidget* parent = nullptr);

    QComboBox* cbgroup = nullptr;
    QLineEdit *ename = nullptr, *emobilephone = nullptr, *eqq = nullptr, *emsn = nullptr,
              *ehomephone = nullptr, *ezipcode = nullptr, *ehomeadd = nullptr, *eemail = nullptr,
              *ehomepage = nullptr, *eblog = nullptr, *eyear = nullptr, *ejob = nullptr, *ejobsite = nullptr,
              *ecomname = nullptr, *ecomphone = nullptr, *ecomadd = nullptr, *ecomfax = nullptr;
    QRadioButton* rbman = nullptr;
    QRadioButton* rblady = nullptr;
    QCheckBox* CheckBoxisknow = nullptr;
    QCheckBox* CheckBoxlunar = nullptr; // 农历生日: year, month (闰 for the leap month) and day are lunar
    QComboBox* cmon = nullptr;
    QComboBox* cday = nullptr;
    QPushButton* SpeedButton2 = nullptr; // 确定
    QPushButton* SpeedButton1 = nullptr; // 取消

    // Everything empty, "男", birthday unknown at 1 January; the group list holds `groups`.
    void reset(const std::vector<ContactGroup>& groups);
    // The contact's values; the group list stays empty, since a modify never moves a contact.
    void load(const Contact& contact);
    // The values as typed (group and ID aside); the birthday only when it is known.
    Contact values() const;
    // Offers the days of the chosen month and selects day 1.
    void cmonChange();
    // Offers the months of the calendar in use: 1..12, and for a lunar birthday the typed year's leap
    // month as 闰N after N; the month chosen before stays chosen when it is still offered.
    void fillMonths();

private:
    // The line edit of each text column the dialog shows.
    std::vector<std::pair<std::string Contact::*, QLineEdit*>> edits() const;
};

// Days "1" … the month's length (February 29): the day lists of the dialog and the search.
QStringList daysOfMonth(const QString& month);

} // namespace tlv
