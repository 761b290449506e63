/*
 * Builds the festival manager window and its add/modify dialog from Qt widgets. TFormfes shows the
 * standard and own lists as checkable rows that Fill loads from the list files. Each check change
 * rewrites that list's switches file. Each add, modify or delete re-reads the own list from disk,
 * edits it, writes it whole, refills the rows and runs the changed callback. TFormnewfes gathers a
 * month, day and name and turns the date into a "month.day" key.
 */
#include "calendar/festivalform.h"

#include "calendar/festivals.h"
#include "calendar/lunartext.h"
#include "core/dialogs.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>

#include <charconv>

namespace tlv {

namespace {

// Shown when modify or delete is pressed while no own entry is selected.
constexpr const char* kChooseFirst = "大哥,先选个自定义节日嘛";

QString fromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

QListWidget* checkList(QWidget* parent, const char* name) {
    auto* list = new QListWidget(parent);
    list->setObjectName(QString::fromLatin1(name));
    return list;
}

// The constructor adds the item to `list`; the checkable flag lets the user toggle the box, and
// every check-state change, including the one set here during Fill, emits itemChanged.
void addChecked(QListWidget* list, const QString& text, bool on) {
    auto* item = new QListWidgetItem(text, list);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
}

// The number before (part 0) or after (part 1) the point of a solar key; 1 when there is none.
int keyPart(const std::string& key, int part) {
    // Example: "10.1" gives 10 and 1. "7" gives 7 for part 0 and 1 for part 1, since the empty
    // text fails from_chars. Any text that is not wholly a number, such as "n8", also gives 1.
    const auto point = key.find('.');
    const std::string text = point == std::string::npos
                                 ? (part ? "" : key)
                                 : (part ? key.substr(point + 1) : key.substr(0, point));
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() ? value : 1;
}

} // namespace

// Example: month 2 gives 29 so a 29 February entry can be entered; any month outside 1..12 falls
// to the default 31.
int yearlyMonthLength(int month) {
    switch (month) {
    case 2:
        return 29;
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    default:
        return 31;
    }
}

// A lunar key "n8.15" becomes name(NongNumeral(8) 月 NongNumeral(15)). A bare "n" and every other
// key, solar or weekday, is shown as the raw key in brackets.
std::string festivalCaption(const std::string& name, const std::string& key) {
    if (key.size() > 1 && key[0] == 'n') {
        const std::string date = key.substr(1);
        return name + "(" + NongNumeral(keyPart(date, 0), NumeralKind::Month) + "月" +
               NongNumeral(keyPart(date, 1), NumeralKind::Day) + ")";
    }
    return name + "(" + key + ")";
}

TFormfes::TFormfes(std::filesystem::path apppath, std::filesystem::path sharedpath, std::string userName,
                   std::function<void()> changed)
    : QWidget(nullptr, Qt::Window), apppath_(std::move(apppath)), sharedpath_(std::move(sharedpath)),
      userName_(std::move(userName)), changed_(std::move(changed)) {
    setObjectName(QStringLiteral("TFormfes"));
    // Closing deletes the window, so whoever opened it must not use its pointer afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Tolvane--节日管理"));
    Label1 = new QLabel(QStringLiteral("标准节日(不可删除和修改)"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    CheckList1 = checkList(this, "CheckList1");
    Label2 = new QLabel(QStringLiteral("自定义节日"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    CheckList2 = checkList(this, "CheckList2");
    sbadd = button(this, "sbadd", QStringLiteral("添加节日"));
    sbdel = button(this, "sbdel", QStringLiteral("删除节日"));
    sbfix = button(this, "sbfix", QStringLiteral("修改节日"));
    SpeedButton3 = button(this, "SpeedButton3", QStringLiteral("关闭"));

    auto* layout = new QGridLayout(this);
    layout->addWidget(Label1, 0, 0);
    layout->addWidget(CheckList1, 1, 0);
    layout->addWidget(Label2, 0, 1);
    layout->addWidget(CheckList2, 1, 1);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {sbadd, sbdel, sbfix}) buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(SpeedButton3);
    layout->addLayout(buttons, 2, 0, 1, 2);
    resize(560, 420);

    // Both clicks and check-state changes rewrite the switches file; filling_ stops those writes
    // while Fill adds rows.
    connect(CheckList1, &QListWidget::itemClicked, this, &TFormfes::CheckList1Click);
    connect(CheckList1, &QListWidget::itemChanged, this, &TFormfes::CheckList1Click);
    connect(CheckList2, &QListWidget::itemClicked, this, &TFormfes::CheckList2Click);
    connect(CheckList2, &QListWidget::itemChanged, this, &TFormfes::CheckList2Click);
    connect(sbadd, &QPushButton::clicked, this, &TFormfes::sbaddClick);
    connect(sbdel, &QPushButton::clicked, this, &TFormfes::sbdelClick);
    connect(sbfix, &QPushButton::clicked, this, &TFormfes::sbfixClick);
    connect(SpeedButton3, &QPushButton::clicked, this, &QWidget::close);
    centreOnScreen(this);
}

FestivalFiles TFormfes::files() const {
    return festivalFiles(apppath_, sharedpath_, userName_);
}

void TFormfes::Fill() {
    // The files are read before the rows are cleared, so a read that throws leaves the old rows
    // shown and filling_ unset.
    const FestivalLists lists = ReadFestivalLists(files());
    filling_ = true;
    CheckList1->clear();
    for (const FestivalEntry& e : lists.standard)
        addChecked(CheckList1, fromUtf8(festivalCaption(e.name, e.key)), e.on);
    CheckList2->clear();
    for (const FestivalEntry& e : lists.own)
        addChecked(CheckList2, fromUtf8(e.name + "(" + e.key + ")"), e.on);
    filling_ = false;
}

std::vector<bool> TFormfes::checks(const QListWidget* list) {
    std::vector<bool> on;
    // Row i gives entry i's switch, which relies on Fill having added the rows in file order.
    for (int i = 0; i < list->count(); ++i) on.push_back(list->item(i)->checkState() == Qt::Checked);
    return on;
}

void TFormfes::CheckList1Click() {
    if (filling_) return;
    std::vector<FestivalEntry> entries;
    // WriteSwitches uses only `on`, so name and key stay empty; one line is written per row.
    for (bool on : checks(CheckList1)) entries.push_back({{}, {}, on});
    WriteSwitches(files().standardSwitches, entries);
    changed_();
}

void TFormfes::CheckList2Click() {
    if (filling_) return;
    std::vector<FestivalEntry> entries;
    for (bool on : checks(CheckList2)) entries.push_back({{}, {}, on});
    WriteSwitches(files().ownSwitches, entries);
    changed_();
}

// The own list is read from the files rather than from the rows, so entries saved by another
// manager window are kept; the new entry starts switched on.
void TFormfes::sbaddClick() {
    TFormnewfes dialog(QStringLiteral("节日管理-添加节日"), this);
    if (dialog.exec() != QDialog::Accepted) return;
    std::vector<FestivalEntry> own = ReadFestivalLists(files()).own;
    own.push_back({dialog.Edit1->text().toStdString(), dialog.key(), true});
    WriteOwnList(files(), own);
    Fill();
    changed_();
}

std::optional<int> TFormfes::selectedOwnEntry() {
    const int row = CheckList2->currentRow();
    // currentRow can stay set while nothing is selected, so the item's selection is checked too;
    // row -1 means there is no current row.
    if (row < 0 || !CheckList2->item(row)->isSelected()) {
        showMessage(this, QString::fromUtf8(kChooseFirst));
        return std::nullopt;
    }
    return row;
}

void TFormfes::sbfixClick() {
    const std::optional<int> row = selectedOwnEntry();
    if (!row) return;
    std::vector<FestivalEntry> own = ReadFestivalLists(files()).own;
    if (*row >= static_cast<int>(own.size())) return Fill(); // another manager shortened the list
    FestivalEntry& entry = own[static_cast<std::size_t>(*row)];
    TFormnewfes dialog(QStringLiteral("节日管理-修改节日"), this);
    // The stored "m.d" key is split back into month and day; a part that is not a number opens the
    // dialog at 1.
    dialog.setEntry(fromUtf8(entry.name), keyPart(entry.key, 0), keyPart(entry.key, 1));
    if (dialog.exec() != QDialog::Accepted) return;
    entry.name = dialog.Edit1->text().toStdString();
    entry.key = dialog.key();
    // The whole own list is rewritten with its switches, so the other entries keep their order and
    // state.
    WriteOwnList(files(), own);
    Fill();
    changed_();
}

void TFormfes::sbdelClick() {
    const std::optional<int> row = selectedOwnEntry();
    if (!row) return;
    std::vector<FestivalEntry> own = ReadFestivalLists(files()).own;
    // A row past the list's end erases nothing, but the list is still written back and the rows
    // are refilled from it.
    if (*row < static_cast<int>(own.size())) own.erase(own.begin() + *row);
    WriteOwnList(files(), own);
    Fill();
    changed_();
}

TFormnewfes::TFormnewfes(const QString& caption, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TFormnewfes"));
    setWindowTitle(caption);
    UpDown1 = new QSpinBox(this);
    UpDown1->setObjectName(QStringLiteral("UpDown1"));
    UpDown1->setRange(1, 12);
    UpDown2 = new QSpinBox(this);
    UpDown2->setObjectName(QStringLiteral("UpDown2"));
    // Starts at January's 31 days to match the month box's first value of 1.
    UpDown2->setRange(1, yearlyMonthLength(1));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setMaxLength(100);
    SpeedButton1 = button(this, "SpeedButton1", QStringLiteral("确定"));
    SpeedButton1->setDefault(true);
    SpeedButton2 = button(this, "SpeedButton2", QStringLiteral("取消"));

    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("日期"), this), 0, 0);
    auto* date = new QHBoxLayout;
    date->addWidget(UpDown1);
    date->addWidget(new QLabel(QStringLiteral("月"), this));
    date->addWidget(UpDown2);
    date->addWidget(new QLabel(QStringLiteral("日"), this));
    layout->addLayout(date, 0, 1);
    layout->addWidget(new QLabel(QStringLiteral("节日名称"), this), 1, 0);
    layout->addWidget(Edit1, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(SpeedButton1);
    buttons->addWidget(SpeedButton2);
    layout->addLayout(buttons, 2, 0, 1, 2);

    // A shorter month lowers the day to its length.
    connect(UpDown1, &QSpinBox::valueChanged, this,
            [this](int month) { UpDown2->setMaximum(yearlyMonthLength(month)); });
    connect(SpeedButton1, &QPushButton::clicked, this, &TFormnewfes::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &QDialog::reject);
    resize(300, 130);
    makeFixedDialog(this);
    centreOnScreen(this);
}

void TFormnewfes::setEntry(const QString& name, int month, int day) {
    Edit1->setText(name);
    // The month is set first so the day is clamped to that month's length: month 4 with day 31
    // leaves 30.
    UpDown1->setValue(month);
    UpDown2->setValue(day);
}

std::string TFormnewfes::key() const {
    // Example: month 3, day 8 gives "3.8", the same solar key DayKeys builds for 8 March.
    return std::to_string(UpDown1->value()) + "." + std::to_string(UpDown2->value());
}

void TFormnewfes::SpeedButton1Click() {
    // An empty name keeps the dialog open with focus back on the name field, so exec does not
    // return Accepted.
    if (Edit1->text().isEmpty()) {
        showMessage(this, QStringLiteral("有没有名字的节日吗?"));
        Edit1->setFocus();
        return;
    }
    accept();
}

} // namespace tlv
