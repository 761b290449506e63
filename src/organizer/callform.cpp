/*
 * Builds the contacts manager window as three tabs over one address book: a tree of groups and
 * their contacts beside a detail pane, a flat list of every contact under a group chooser, and a
 * search form whose results fill a second table. Every read and write goes through a fresh
 * ContactBook from book(). Every successful change ends in RefreshContacts, which rebuilds the
 * tree, the list and both group combo boxes together. The group and contact buttons find their
 * target through chosenGroup or chosenContact, which read the visible page and the node kind
 * stored in each tree item. Dialogs, file choosers and the import and export actions sit behind
 * replaceable functions.
 */
#include "organizer/callform.h"

#include "core/appstate.h"
#include "core/dialogs.h"
#include "core/settings.h"
#include "organizer/contactsview.h"
#include "organizer/newcallform.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>

#include <map>

namespace tlv {

namespace {

// The message shown when the delete buttons find nothing chosen; the next one is for the modify
// buttons.
constexpr const char* kChooseToDelete = "大哥,要删除也要先选定嘛";
constexpr const char* kChooseToModify = "大哥,要修改也要先选定嘛";
// Shown when the list page's chooser stands on entry 0, the all-groups entry, while a group
// operation needs a real group.
constexpr const char* kNotAGroup = "\"全部\"可不是群组呀";
// Entry 0 of the birth month chooser, meaning no month; SpeedButton9Click adds no birthday
// criteria while it is selected.
constexpr const char* kUnknownMonth = "不知道";

// Passing the size explicitly means the text need not be null-terminated, which matters for the
// string_view overload below.
QString fromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Makes a captioned push button owned by parent at a fixed position, with an object name so it can
// be looked up by name.
QPushButton* button(QWidget* parent, const char* name, const char* caption, QRect at) {
    auto* b = new QPushButton(QString::fromUtf8(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(at);
    return b;
}

// Both contact tables share this setup: one column per header from contactRowHeaders, whole-row
// single selection and no editing. This lets currentRow identify one contact, and cells change
// only through fillTable.
QTableWidget* contactTable(QWidget* parent, const char* name) {
    auto* table = new QTableWidget(parent);
    table->setObjectName(QString::fromLatin1(name));
    QStringList headers;
    for (const std::string& h : contactRowHeaders()) headers << fromUtf8(h);
    table->setColumnCount(static_cast<int>(headers.size()));
    table->setHorizontalHeaderLabels(headers);
    table->horizontalHeader()->setSectionsClickable(false);
    table->verticalHeader()->hide();
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setShowGrid(true);
    return table;
}

// Maps group id to name, and a repeated id keeps the last name. Search results carry only a group
// id, so this labels them.
std::map<int, std::string> groupNames(const std::vector<ContactGroup>& groups) {
    std::map<int, std::string> names;
    for (const ContactGroup& g : groups) names[g.id] = g.name;
    return names;
}

} // namespace

// The window has no parent and deletes itself when closed. The three hooks get their default
// behaviour here and may be replaced after construction. Pages are added in the order tree, list,
// search, matching the Page enum that chosenGroup and chosenContact compare currentIndex against.
// RefreshContacts runs last because it fills widgets every build step creates.
TFormcall::TFormcall(std::function<void()> closed)
    : QWidget(nullptr, Qt::Window), closed_(std::move(closed)) {
    setObjectName(QStringLiteral("TFormcall"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Tolvane--通讯录"));
    resize(541, 351);
    askText = [this](const QString& title, const QString& prompt, const QString& value) {
        return tlv::askText(this, title, prompt, value);
    };
    runDialog = [](TFormnewcall& dialog) { return dialog.exec() == QDialog::Accepted; };
    // With save true, a save dialog proposes a file in the home folder, otherwise an open dialog
    // appears. A cancelled dialog returns an empty string, which both file handlers treat as doing
    // nothing.
    chooseFile = [this](bool save) {
        const QString filter = QStringLiteral("vCard (*.vcf *.vcard);;所有文件 (*)");
        return save
                   ? QFileDialog::getSaveFileName(this, QStringLiteral("导出通讯录"),
                                                  QDir::home().filePath(QStringLiteral("通讯录.vcf")), filter)
                   : QFileDialog::getOpenFileName(this, QStringLiteral("导入通讯录"), QDir::homePath(),
                                                  filter);
    };
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setGeometry(4, 4, 420, 343);
    buildTreePage();
    buildListPage();
    buildSearchPage();
    buildButtons();
    makeFixedDialog(this);
    centreOnScreen(this);
    RefreshContacts();
}

// Built anew on each call from the database and the current user's ID; nothing is kept between
// calls.
ContactBook TFormcall::book() const {
    return ContactBook(database(), curuser.ID);
}

// Group buttons and personal buttons sit in two boxes on the right. The close button calls close,
// which goes through closeEvent.
void TFormcall::buildButtons() {
    auto* groups = new QGroupBox(QStringLiteral("群组操作"), this);
    groups->setGeometry(430, 8, 105, 120);
    sbgadd = button(groups, "sbgadd", "添加群组", {8, 22, 89, 28});
    sbgdel = button(groups, "sbgdel", "删除群组", {8, 54, 89, 28});
    sbgfix = button(groups, "sbgfix", "修改群组", {8, 86, 89, 28});
    auto* people = new QGroupBox(QStringLiteral("个人操作"), this);
    people->setGeometry(430, 136, 105, 120);
    sbcadd = button(people, "sbcadd", "添加个人", {8, 22, 89, 28});
    sbcdel = button(people, "sbcdel", "删除个人", {8, 54, 89, 28});
    sbcfix = button(people, "sbcfix", "修改个人", {8, 86, 89, 28});
    sbimport = button(this, "sbimport", "导入", {430, 266, 51, 28});
    sbexport = button(this, "sbexport", "导出", {484, 266, 51, 28});
    SpeedButton3 = button(this, "SpeedButton3", "关闭", {438, 312, 89, 28});
    connect(sbimport, &QPushButton::clicked, this, &TFormcall::sbimportClick);
    connect(sbexport, &QPushButton::clicked, this, &TFormcall::sbexportClick);
    connect(sbgadd, &QPushButton::clicked, this, &TFormcall::sbgaddClick);
    connect(sbgdel, &QPushButton::clicked, this, &TFormcall::sbgdelClick);
    connect(sbgfix, &QPushButton::clicked, this, &TFormcall::sbgfixClick);
    connect(sbcadd, &QPushButton::clicked, this, &TFormcall::sbcaddClick);
    connect(sbcdel, &QPushButton::clicked, this, &TFormcall::sbcdelClick);
    connect(sbcfix, &QPushButton::clicked, this, &TFormcall::sbcfixClick);
    connect(SpeedButton3, &QPushButton::clicked, this, &QWidget::close);
}

// On the tree page, the tree is on the left and a selectable, read-only label on the right, which
// TreeView1Click fills with the clicked contact's details.
void TFormcall::buildTreePage() {
    auto* page = new QWidget;
    TreeView1 = new QTreeWidget(page);
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    TreeView1->setHeaderHidden(true);
    TreeView1->setGeometry(4, 4, 145, 305);
    Labelcall = new QLabel(page);
    Labelcall->setObjectName(QStringLiteral("Labelcall"));
    Labelcall->setGeometry(156, 4, 252, 305);
    Labelcall->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Labelcall->setWordWrap(true);
    Labelcall->setTextInteractionFlags(Qt::TextSelectableByMouse);
    connect(TreeView1, &QTreeWidget::itemClicked, this, &TFormcall::TreeView1Click);
    PageControl1->addTab(page, QStringLiteral("树视图"));
}

// On the list page, the group chooser sits above the table of all contacts. FillGroupChoices puts
// the all-groups entry at index 0 of the chooser.
void TFormcall::buildListPage() {
    auto* page = new QWidget;
    (new QLabel(QStringLiteral("群组"), page))->setGeometry(6, 6, 30, 22);
    ComboBox1 = new QComboBox(page);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setGeometry(40, 6, 150, 22);
    ListView1 = contactTable(page, "ListView1");
    ListView1->setGeometry(4, 34, 404, 275);
    PageControl1->addTab(page, QStringLiteral("列表视图"));
}

// The search page nests a tab widget: tab 0 holds the criteria and tab 1 the results, and
// SpeedButton9Click switches between them.
void TFormcall::buildSearchPage() {
    auto* page = new QWidget;
    PageControl2 = new QTabWidget(page);
    PageControl2->setObjectName(QStringLiteral("PageControl2"));
    PageControl2->setGeometry(2, 2, 410, 310);
    auto* criteria = new QWidget;
    // Three columns of check box + input, 25 pixels a row.
    int slot = 0;
    auto criterion = [&](QCheckBox*& box, const char* name, const char* caption, QWidget* input,
                         int width = 70) {
        // slot counts placed criteria. Even slots go in the left column at x 4 and odd ones at x
        // 204, and each pair moves down 25. For example, the group criterion is slot 5: x 204, y
        // 2*25+4 = 54. The input sits 80 pixels right of its check box.
        const int x = (slot % 2) * 200 + 4;
        const int y = (slot / 2) * 25 + 4;
        ++slot;
        box = new QCheckBox(QString::fromUtf8(caption), criteria);
        box->setObjectName(QString::fromLatin1(name));
        box->setGeometry(x, y, 78, 22);
        if (input) {
            input->setParent(criteria);
            input->setGeometry(x + 80, y, width, 22);
        }
    };
    auto edit = [](const char* name) {
        auto* e = new QLineEdit;
        e->setObjectName(QString::fromLatin1(name));
        e->setMaxLength(20);
        return e;
    };
    ename = edit("ename");
    // The name field gets a longer limit than the 20 characters the edit helper sets.
    ename->setMaxLength(32767);
    criterion(cbname, "cbname", "姓名", ename, 110);
    // Sex takes slot 1 with no input. Its radio buttons are placed by hand at x 284 and 336, right
    // of the box at 204. Man starts checked, so the criterion always has a value.
    criterion(cbsex, "cbsex", "性别", nullptr);
    rbman = new QRadioButton(QStringLiteral("男"), criteria);
    rbman->setObjectName(QStringLiteral("rbman"));
    rbman->setGeometry(284, 4, 50, 22);
    rbman->setChecked(true);
    rblady = new QRadioButton(QStringLiteral("女"), criteria);
    rblady->setObjectName(QStringLiteral("rblady"));
    rblady->setGeometry(336, 4, 50, 22);
    criterion(cbmobilephone, "cbmobilephone", "手机", emobilephone = edit("emobilephone"), 110);
    criterion(cbqq, "cbqq", "QQ", eqq = edit("eqq"), 110);
    criterion(cbmsn, "cbmsn", "MSN", emsn = edit("emsn"), 110);
    cgroup = new QComboBox;
    cgroup->setObjectName(QStringLiteral("cgroup"));
    criterion(cbgroup, "cbgroup", "群组", cgroup, 110);
    criterion(cbhomephone, "cbhomephone", "家庭电话", ehomephone = edit("ehomephone"), 110);
    criterion(cbhomeadd, "cbhomeadd", "家庭地址", ehomeadd = edit("ehomeadd"), 110);
    criterion(cbemail, "cbemail", "电子邮箱", eemail = edit("eemail"), 110);
    criterion(cbjob, "cbjob", "职业", ejob = edit("ejob"), 110);
    criterion(cbjobsite, "cbjobsite", "职位", ejobsite = edit("ejobsite"), 110);
    criterion(cbcomname, "cbcomname", "公司名称", ecomname = edit("ecomname"), 110);
    criterion(cbcomadd, "cbcomadd", "公司地址", ecomadd = edit("ecomadd"), 110);
    criterion(cbcomphone, "cbcomphone", "公司电话", ecomphone = edit("ecomphone"), 110);
    // Starts the birthday on a fresh left-hand row when an odd number of criteria came before.
    // With the fourteen above, slot is 14 and stays, so the birthday lands at x 4, y 7*25+4 = 179.
    if (slot % 2) ++slot;
    eyear = edit("eyear");
    eyear->setMaxLength(4);
    eyear->setText(QStringLiteral("2004"));
    criterion(cbbirth, "cbbirth", "生日", eyear, 44);
    // The month and day choosers and their labels follow by hand on the birthday row, starting
    // just past the year field's right edge at 84+44 = 128.
    const int birthY = cbbirth->y();
    (new QLabel(QStringLiteral("年"), criteria))->setGeometry(130, birthY, 16, 22);
    cmon = new QComboBox(criteria);
    cmon->setObjectName(QStringLiteral("cmon"));
    cmon->addItem(QString::fromUtf8(kUnknownMonth));
    // Months 1 to 12 follow the no-month entry, so an entry's index equals its month number.
    for (int m = 1; m <= 12; ++m) cmon->addItem(QString::number(m));
    cmon->setGeometry(148, birthY, 70, 22);
    (new QLabel(QStringLiteral("月"), criteria))->setGeometry(220, birthY, 16, 22);
    cday = new QComboBox(criteria);
    cday->setObjectName(QStringLiteral("cday"));
    cday->setGeometry(238, birthY, 56, 22);
    (new QLabel(QStringLiteral("日"), criteria))->setGeometry(296, birthY, 16, 22);
    // The day list: any day (empty) first, then the days of the chosen month.
    connect(cmon, &QComboBox::currentIndexChanged, this, [this] {
        cday->clear();
        cday->addItem(QString());
        if (cmon->currentIndex() > 0) cday->addItems(daysOfMonth(cmon->currentText()));
    });
    // The search button sits one row below the birthday row, at the right.
    SpeedButton9 = button(criteria, "SpeedButton9", "开始查找", {300, birthY + 30, 96, 28});
    connect(SpeedButton9, &QPushButton::clicked, this, &TFormcall::SpeedButton9Click);
    PageControl2->addTab(criteria, QStringLiteral("查找条件(包含字符)"));
    auto* results = new QWidget;
    ListView2 = contactTable(results, "ListView2");
    ListView2->setGeometry(2, 2, 400, 275);
    PageControl2->addTab(results, QStringLiteral("查找结果"));
    PageControl1->addTab(page, QStringLiteral("查找"));
}

// Rebuilds all three views of the book. This also clears the tree's current item and puts both
// combo boxes back on their first entry.
void TFormcall::RefreshContacts() {
    FillTree();
    FillList();
    FillGroupChoices();
}

// Each item stores its NodeKind under Qt::UserRole. chosenGroup, chosenContact and TreeView1Click
// read it back to tell root, groups and contacts apart, so those checks do not depend on item
// text. Contacts appear only under the group whose id contactsIn matches.
void TFormcall::FillTree() {
    TreeView1->clear();
    auto* root = new QTreeWidgetItem(TreeView1, {QStringLiteral("通讯录")});
    root->setData(0, Qt::UserRole, rootNode);
    const ContactBook contacts = book();
    for (const ContactGroup& g : contacts.groups()) {
        auto* groupItem = new QTreeWidgetItem(root, {fromUtf8(g.name)});
        groupItem->setData(0, Qt::UserRole, groupNode);
        for (const Contact& c : contacts.contactsIn(g.id))
            (new QTreeWidgetItem(groupItem, {fromUtf8(c.name)}))->setData(0, Qt::UserRole, contactNode);
    }
    root->setExpanded(true);
}

// Each inner vector becomes one row and each string one cell; a row shorter than the header count
// leaves its later cells empty. clearContents drops the old items before the row count changes,
// and the table takes ownership of each new item.
void TFormcall::fillTable(QTableWidget* table, const std::vector<std::vector<std::string>>& rows) {
    table->clearContents();
    table->setRowCount(static_cast<int>(rows.size()));
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c)
            table->setItem(static_cast<int>(r), static_cast<int>(c),
                           new QTableWidgetItem(fromUtf8(rows[r][c])));
}

// Lists contacts group by group in the order groups() gives, passing the group name to contactRow;
// the false here becomes true for search results.
void TFormcall::FillList() {
    const ContactBook contacts = book();
    std::vector<std::vector<std::string>> rows;
    for (const ContactGroup& g : contacts.groups())
        for (const Contact& c : contacts.contactsIn(g.id)) rows.push_back(contactRow(c, g.name, false));
    fillTable(ListView1, rows);
}

// ComboBox1 starts with the all-groups entry, so the group at position i of groups() is entry i+1.
// cgroup holds only real groups and is left at -1 when there are none.
void TFormcall::FillGroupChoices() {
    ComboBox1->clear();
    ComboBox1->addItem(fromUtf8(kAllGroups));
    cgroup->clear();
    for (const ContactGroup& g : book().groups()) {
        ComboBox1->addItem(fromUtf8(g.name));
        cgroup->addItem(fromUtf8(g.name));
    }
    ComboBox1->setCurrentIndex(0);
    cgroup->setCurrentIndex(cgroup->count() > 0 ? 0 : -1);
}

// The answer is passed on as typed, empty or not. addGroup's result decides what follows through
// showGroupChange.
void TFormcall::sbgaddClick() {
    const QString name =
        askText(QStringLiteral("添加群组"), QStringLiteral("写下你想要添加的群组名吧!\r(不写就留空)"), {});
    showGroupChange(book().addGroup(name.toStdString()), "恭喜你,已注册的群组名竟然被您填上了对话框");
}

// nameTaken shows the caller's message and leaves the views as they were. ignored does nothing,
// and done rebuilds the views so the new or renamed group appears.
void TFormcall::showGroupChange(ContactBook::Change change, const char* nameTaken) {
    switch (change) {
    case ContactBook::Change::nameTaken:
        showMessage(this, QString::fromUtf8(nameTaken));
        return;
    case ContactBook::Change::ignored:
        return;
    case ContactBook::Change::done:
        RefreshContacts();
        return;
    }
}

// On the tree page only a group node counts; the root or a contact shows missing. On the list page
// the chooser must stand past entry 0, and that case shows kNotAGroup whatever missing says. The
// search page yields nothing without a message.
std::optional<QString> TFormcall::chosenGroup(const char* missing) {
    switch (PageControl1->currentIndex()) {
    case treePage: {
        const QTreeWidgetItem* item = TreeView1->currentItem();
        if (!item || item->data(0, Qt::UserRole).toInt() != groupNode) {
            showMessage(this, QString::fromUtf8(missing));
            return std::nullopt;
        }
        return item->text(0);
    }
    case listPage:
        if (ComboBox1->currentIndex() <= 0) {
            showMessage(this, QString::fromUtf8(kNotAGroup));
            return std::nullopt;
        }
        return ComboBox1->currentText();
    default:
        return std::nullopt; // the search page points at no group
    }
}

// Confirmation comes before the group is looked up. After deleteGroup receives the name,
// RefreshContacts runs.
void TFormcall::sbgdelClick() {
    if (!askYesNo(this, QStringLiteral("若删除该群组,会将该群组所属的个人都删除!\n真的要删除?"))) return;
    const std::optional<QString> name = chosenGroup(kChooseToDelete);
    if (!name) return;
    book().deleteGroup(name->toStdString());
    RefreshContacts();
}

// Renaming returns silently on the search page, before chosenGroup is asked. The prompt starts
// with the old name filled in.
void TFormcall::sbgfixClick() {
    if (PageControl1->currentIndex() == searchPage) return;
    const std::optional<QString> old = chosenGroup(kChooseToModify);
    if (!old) return;
    const QString name =
        askText(QStringLiteral("修改群组"),
                QStringLiteral("写下你想要修改的群组名吧!\r(不写就留空或点\"Cancel\")"), *old);
    showGroupChange(book().renameGroup(old->toStdString(), name.toStdString()),
                    "恭喜你,别人已注册的群组名竟然被您填上了对话框");
}

// Runs only when at least one group exists, since the dialog must offer one. After OK, the group
// is found again by the name chosen in the dialog's cbgroup, and if no group has that name nothing
// is added.
void TFormcall::sbcaddClick() {
    const ContactBook contacts = book();
    const std::vector<ContactGroup> groups = contacts.groups();
    if (groups.empty()) return; // a contact needs a group
    TFormnewcall dialog(this);
    dialog.reset(groups);
    if (!runDialog(dialog)) return;
    const std::optional<ContactGroup> group = contacts.group(dialog.cbgroup->currentText().toStdString());
    if (!group) return;
    book().addContact(group->id, dialog.values());
    RefreshContacts();
}

// On the tree page the node must be a contact, whose parent FillTree always makes a group node;
// together they give name and group. On the list page the name is read from column 1 and the group
// from column 0 of the current row, which must also be selected.
std::optional<TFormcall::ChosenContact> TFormcall::chosenContact() const {
    if (PageControl1->currentIndex() == treePage) {
        const QTreeWidgetItem* item = TreeView1->currentItem();
        if (!item || item->data(0, Qt::UserRole).toInt() != contactNode) return std::nullopt;
        return ChosenContact{item->text(0), item->parent()->text(0)};
    }
    if (PageControl1->currentIndex() == listPage) {
        const int row = ListView1->currentRow();
        if (row < 0 || ListView1->selectedItems().isEmpty()) return std::nullopt;
        return ChosenContact{ListView1->item(row, 1)->text(), ListView1->item(row, 0)->text()};
    }
    return std::nullopt; // the search page chooses nobody to change
}

// Confirmation comes first. deleteContacts receives both the name and the group of the chosen node
// or row.
void TFormcall::sbcdelClick() {
    if (!askYesNo(this, QStringLiteral("真的要删除?"))) return;
    if (PageControl1->currentIndex() == searchPage) return;
    const std::optional<ChosenContact> chosen = chosenContact();
    if (!chosen) {
        showMessage(this, QString::fromUtf8(kChooseToDelete));
        return;
    }
    book().deleteContacts(chosen->name.toStdString(), chosen->group.toStdString());
    RefreshContacts();
}

// The contact is looked up by name alone through firstNamed and written back through
// updateFirstNamed under that same name. On the search page chosenContact gives nothing, so this
// always ends at the message.
void TFormcall::sbcfixClick() {
    const std::optional<ChosenContact> chosen = chosenContact();
    const std::optional<Contact> contact =
        chosen ? book().firstNamed(chosen->name.toStdString()) : std::nullopt;
    if (!contact) {
        showMessage(this, QString::fromUtf8(kChooseToModify));
        return;
    }
    TFormnewcall dialog(this);
    dialog.load(*contact);
    if (!runDialog(dialog)) return;
    book().updateFirstNamed(chosen->name.toStdString(), dialog.values());
    RefreshContacts();
}

// Each checked box adds one column and text pair; unchecked boxes add nothing. With none checked
// the list is empty and search alone decides the result.
void TFormcall::SpeedButton9Click() {
    std::vector<SearchCriterion> criteria;
    auto add = [&](const QCheckBox* box, std::string_view column, const QString& text) {
        if (box->isChecked()) criteria.push_back({column, text.toStdString()});
    };
    add(cbname, "name", ename->text());
    add(cbsex, "sex", rbman->isChecked() ? QStringLiteral("男") : QStringLiteral("女"));
    add(cbmobilephone, "mobilephone", emobilephone->text());
    add(cbqq, "qq", eqq->text());
    add(cbmsn, "msn", emsn->text());
    add(cbgroup, kGroupColumn, cgroup->currentText());
    add(cbhomephone, "homephone", ehomephone->text());
    add(cbhomeadd, "homeadd", ehomeadd->text());
    add(cbemail, "email", eemail->text());
    // The birthday adds three pairs only when a month is chosen; the day may be the empty first
    // entry. For example, month 3 with the day left empty adds birthyear, birthmon "3" and an
    // empty birthday.
    if (cmon->currentIndex() > 0) {
        add(cbbirth, "birthyear", eyear->text());
        add(cbbirth, "birthmon", cmon->currentText());
        add(cbbirth, "birthday", cday->currentText());
    }
    add(cbjob, "job", ejob->text());
    add(cbjobsite, "jobsite", ejobsite->text());
    add(cbcomname, "comname", ecomname->text());
    add(cbcomadd, "comadd", ecomadd->text());
    add(cbcomphone, "comphone", ecomphone->text());

    const ContactBook contacts = book();
    const std::vector<Contact> found = contacts.search(criteria);
    // With no match, a message is shown and the criteria tab returns, leaving the previous results
    // table untouched.
    if (found.empty()) {
        showMessage(this, QStringLiteral("呵呵,没有人符合条件,换个条件吧!^_^"));
        PageControl2->setCurrentIndex(0);
        return;
    }
    // Results carry only a group id. The map turns it into a name, and an id with no matching
    // group gives an empty name.
    const std::map<int, std::string> groups = groupNames(contacts.groups());
    std::vector<std::vector<std::string>> rows;
    for (const Contact& c : found) {
        const auto group = groups.find(c.groupId);
        rows.push_back(contactRow(c, group == groups.end() ? std::string() : group->second, true));
    }
    fillTable(ListView2, rows);
    PageControl2->setCurrentIndex(1);
}

// Clearing first means a click on the root or a group leaves the pane empty. The contact is
// fetched by the node's text through firstNamed, and its group by the contact's own groupId.
void TFormcall::TreeView1Click() {
    Labelcall->clear();
    const QTreeWidgetItem* item = TreeView1->currentItem();
    if (!item || item->data(0, Qt::UserRole).toInt() != contactNode) return;
    const ContactBook contacts = book();
    const std::optional<Contact> contact = contacts.firstNamed(item->text(0).toStdString());
    if (!contact) return;
    const std::optional<ContactGroup> group = contacts.group(contact->groupId);
    QStringList lines;
    for (const std::string& line : contactDetails(*contact, group ? group->name : std::string()))
        lines << fromUtf8(line);
    Labelcall->setText(lines.join(QLatin1Char('\n')));
}

// closed_ runs before the base handler; WA_DeleteOnClose then deletes the window once the close is
// accepted.
void TFormcall::closeEvent(QCloseEvent* event) {
    if (closed_) closed_();
    QWidget::closeEvent(event);
}

// A function-local static, so every manager window shares one pair of actions, set through
// setFileActions and kept for the rest of the program.
TFormcall::FileActions& TFormcall::fileActions() {
    static FileActions actions;
    return actions;
}

void TFormcall::setFileActions(FileActions actions) {
    fileActions() = std::move(actions);
}

// Nothing happens when no import action is set or no file is chosen. The views are rebuilt before
// the action's text is shown, so the message appears over the updated lists.
void TFormcall::sbimportClick() {
    if (!fileActions().importFile) return;
    const QString file = chooseFile(false);
    if (file.isEmpty()) return;
    const QString text = fileActions().importFile(file);
    RefreshContacts();
    showMessage(this, text);
}

// Export shows the action's text without rebuilding the views.
void TFormcall::sbexportClick() {
    if (!fileActions().exportFile) return;
    const QString file = chooseFile(true);
    if (file.isEmpty()) return;
    showMessage(this, fileActions().exportFile(file));
}

} // namespace tlv
