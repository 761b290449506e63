#pragma once
// The task manager: the user's tasks in a list, with add, delete and modify.
#include <QDialog>

#include <functional>

class QPushButton;
class QToolButton;
class QTreeWidget;

namespace tlv {

class TFormnewtip;

class TFormtip : public QDialog {
    Q_OBJECT
public:
    explicit TFormtip(QWidget* parent = nullptr);

    QToolButton* btnadd = nullptr;
    QToolButton* btndel = nullptr;
    QToolButton* btnfix = nullptr;
    QTreeWidget* ListView1 = nullptr;
    QPushButton* SpeedButton1 = nullptr;

    void FillTipList();
    void btnaddClick();
    void btndelClick();
    void btnfixClick();

    // Runs the task dialog modally; tests replace it to fill the dialog instead of a person.
    std::function<void(TFormnewtip& dialog)> runDialog;

private:
    // The selected row's position, or -1.
    int selectedPosition() const;
};

} // namespace tlv
