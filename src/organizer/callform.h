#pragma once
// The contacts manager: the address book as a tree, as a list and through a search, with the
// group and contact operations.
#include "organizer/contacts.h"

#include <QWidget>

#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;
class QTreeWidget;

namespace tlv {

class TFormnewcall;

class TFormcall : public QWidget {
    Q_OBJECT
public:
    // `closed` runs when the user closes the manager (the contacts window and info bar redraw).
    explicit TFormcall(std::function<void()> closed = {});

    // Tree node kinds, kept in each node's data.
    enum NodeKind { rootNode = 0, groupNode = 1, contactNode = 2 };
    enum Page { treePage = 0, listPage = 1, searchPage = 2 };

    QPushButton *sbgadd = nullptr, *sbgdel = nullptr, *sbgfix = nullptr;
    QPushButton *sbcadd = nullptr, *sbcdel = nullptr, *sbcfix = nullptr, *SpeedButton3 = nullptr;
    // vCard files in and out.
    QPushButton *sbimport = nullptr, *sbexport = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QTreeWidget* TreeView1 = nullptr;
    QLabel* Labelcall = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QTableWidget* ListView1 = nullptr;
    QTabWidget* PageControl2 = nullptr;
    QTableWidget* ListView2 = nullptr;
    // The search criteria: a check box and its input each.
    QCheckBox *cbname = nullptr, *cbsex = nullptr, *cbmobilephone = nullptr, *cbqq = nullptr,
              *cbmsn = nullptr, *cbgroup = nullptr, *cbhomephone = nullptr, *cbhomeadd = nullptr,
              *cbemail = nullptr, *cbbirth = nullptr, *cbjob = nullptr, *cbjobsite = nullptr,
              *cbcomname = nullptr, *cbcomadd = nullptr, *cbcomphone = nullptr;
    QLineEdit *ename = nullptr, *emobilephone = nullptr, *eqq = nullptr, *emsn = nullptr,
              *ehomephone = nullptr, *ehomeadd = nullptr, *eemail = nullptr, *eyear = nullptr,
              *ejob = nullptr, *ejobsite = nullptr, *ecomname = nullptr, *ecomadd = nullptr,
              *ecomphone = nullptr;
    QRadioButton* rbman = nullptr;
    QRadioButton* rblady = nullptr;
    QComboBox* cgroup = nullptr;
    QComboBox* cmon = nullptr;
    QComboBox* cday = nullptr;
    QPushButton* SpeedButton9 = nullptr;

    // How the manager asks for a text and runs the contact dialog; tests answer them.
    std::function<QString(const QString& title, const QString& prompt, const QString& value)> askText;
    std::function<bool(TFormnewcall& dialog)> runDialog;
    // How the manager asks for a vCard file to read (`save` false) or write; empty for none.
    std::function<QString(bool save)> chooseFile;

    // What "导入" and "导出" do with the chosen file, set at start-up by the exchange, which knows
    // the file format; each gives the text to show. Unset, the buttons do nothing.
    struct FileActions {
        std::function<QString(const QString& file)> importFile;
        std::function<QString(const QString& file)> exportFile;
    };
    static void setFileActions(FileActions actions);

    void RefreshContacts();
    void FillTree();
    void FillList();
    void FillGroupChoices();

    void sbgaddClick();
    void sbgdelClick();
    void sbgfixClick();
    void sbcaddClick();
    void sbcdelClick();
    void sbcfixClick();
    void SpeedButton9Click();
    void TreeView1Click();
    void sbimportClick();
    void sbexportClick();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    static FileActions& fileActions();
    ContactBook book() const;
    void buildButtons();
    void buildTreePage();
    void buildListPage();
    void buildSearchPage();
    // The group the visible page points at, or nothing (message shown when `missing` is given).
    std::optional<QString> chosenGroup(const char* missing);
    // The contact chosen on the tree or the list page.
    struct ChosenContact {
        QString name;
        QString group;
    };
    std::optional<ChosenContact> chosenContact() const;
    // A group's addition or renaming as the manager shows it: the lists again, or why not.
    void showGroupChange(ContactBook::Change change, const char* nameTaken);
    static void fillTable(QTableWidget* table, const std::vector<std::vector<std::string>>& rows);

    std::function<void()> closed_;
};

} // namespace tlv
