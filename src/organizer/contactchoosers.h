#pragma once
// The contacts window's two small choosers: a group, and a page.
#include "organizer/contacts.h"

#include <QDialog>

#include <optional>
#include <vector>

class QComboBox;
class QPushButton;

namespace tlv {

class TFormsetgroup : public QDialog {
    Q_OBJECT
public:
    // "全部" (ID -1) and the groups; the entry named `current` is chosen at first, else "全部".
    TFormsetgroup(const std::vector<ContactGroup>& groups, const QString& current, QWidget* parent = nullptr);

    QComboBox* ComboBox1 = nullptr;
    QPushButton* SpeedButton1 = nullptr;
    // The chosen group's ID; the close box leaves the first choice.
    int result() const { return result_; }

private:
    std::vector<int> ids_;
    int result_ = -1;
};

class TFormcalljump : public QDialog {
    Q_OBJECT
public:
    TFormcalljump(int pages, int current, QWidget* parent = nullptr);

    QComboBox* ComboBox1 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    // The chosen page after "确定"; nothing after the close box.
    std::optional<int> chosenPage() const { return chosen_; }

private:
    std::optional<int> chosen_;
};

} // namespace tlv
