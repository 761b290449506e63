/*
 * A dialog that edits the wallpaper list file. The table mirrors the file's entries, and selecting
 * a row previews that picture. Add appends the chosen files to the table, then writes all table
 * rows back to the file. Delete removes the selected row numbers from the list as read from disk,
 * writes it, refills the table from the file and asks the control to redraw.
 */
#include "wallpaper/paperform.h"

#include "core/artwork.h"
#include "core/dialogs.h"
#include "text/gbk.h"
#include "text/listfile.h"
#include "wallpaper/picturepreview.h"
#include "wallpaper/wallpapercontrol.h"

#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include <set>

namespace tlv {

namespace {

// A missing list, or one whose existence cannot be checked, reads as empty; other read failures
// throw from readListFile.
std::vector<std::string> readListIfAny(const std::filesystem::path& file) {
    std::error_code ec;
    return std::filesystem::exists(file, ec) ? readListFile(file) : std::vector<std::string>{};
}

// The list is GBK: a path with a character GBK lacks could never be found again.
bool fitsTheList(const QString& path) {
    // The GBK round trip fails for any character utf8ToGbk turns into '?'. CR or LF would split
    // the entry into two lines when the list is read back.
    const std::string utf8 = path.toStdString();
    return gbkToUtf8(utf8ToGbk(utf8)) == utf8 && !path.contains('\r') && !path.contains('\n');
}

} // namespace

TFormpaper::TFormpaper(WallpaperControl& control, QWidget* parent) : QDialog(parent), control_(control) {
    setObjectName(QStringLiteral("Formpaper"));
    setWindowTitle(QStringLiteral("Tolvane--壁纸管理"));
    setWindowIcon(programIcon());
    resize(545, 317);

    auto* caption = new QLabel(QStringLiteral("当前列表"), this);
    caption->setGeometry(12, 8, 200, 20);
    ListView1 = new QTableWidget(0, 1, this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setGeometry(12, 30, 260, 276);
    ListView1->setHorizontalHeaderLabels({QStringLiteral("文件路径")});
    // Long paths keep both ends visible: the file's own name is what tells pictures apart.
    ListView1->horizontalHeader()->setStretchLastSection(true);
    ListView1->setTextElideMode(Qt::ElideMiddle);
    ListView1->verticalHeader()->hide();
    ListView1->setShowGrid(true);
    ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->setWordWrap(false);

    GroupBox1 = new QGroupBox(QStringLiteral("图片查看"), this);
    GroupBox1->setGeometry(284, 8, 249, 250);
    Image2 = new TPicturePreview(GroupBox1);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(8, 22, 233, 220);

    // Buttons share one row at y 274, each 75 wide. autoDefault is off so Enter in the dialog does
    // not press whichever button has focus.
    auto button = [this](const char* name, const QString& text, int x) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(x, 274, 75, 30);
        b->setAutoDefault(false);
        return b;
    };
    SpeedButton1 = button("SpeedButton1", QStringLiteral("添加"), 290);
    SpeedButton2 = button("SpeedButton2", QStringLiteral("删除"), 374);
    SpeedButton5 = button("SpeedButton5", QStringLiteral("关闭"), 458);
    connect(ListView1, &QTableWidget::itemSelectionChanged, this, &TFormpaper::ListView1Click);
    connect(SpeedButton1, &QPushButton::clicked, this, &TFormpaper::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &TFormpaper::SpeedButton2Click);
    connect(SpeedButton5, &QPushButton::clicked, this, &QDialog::close);

    makeFixedDialog(this);
    centreOnScreen(this);
    fill();
}

void TFormpaper::fill() {
    // Clearing the rows first keeps a refill from duplicating entries.
    ListView1->setRowCount(0);
    for (const std::string& entry : readListIfAny(control_.listFile()))
        appendRow(QString::fromStdString(entry));
}

void TFormpaper::appendRow(const QString& path) {
    const int row = ListView1->rowCount();
    ListView1->insertRow(row);
    auto* item = new QTableWidgetItem(path);
    item->setToolTip(path);
    ListView1->setItem(row, 0, item);
}

QStringList TFormpaper::rows() const {
    QStringList paths;
    // Assumes every row has an item in column 0, as appendRow always sets.
    for (int row = 0; row < ListView1->rowCount(); ++row) paths << ListView1->item(row, 0)->text();
    return paths;
}

// The preview follows the current item when there is one, else the first selected cell.
void TFormpaper::ListView1Click() {
    const QList<QTableWidgetItem*> selected = ListView1->selectedItems();
    if (!selected.isEmpty())
        Image2->loadFile(ListView1->currentItem() ? ListView1->currentItem()->text()
                                                  : selected.first()->text());
}

void TFormpaper::SpeedButton1Click() {
    const QStringList files = QFileDialog::getOpenFileNames(
        this, QString(), QString(),
        QStringLiteral("图片 (*.jpg *.jpeg *.png *.bmp *.JPG *.JPEG *.PNG *.BMP);;All (*)"));
    addFiles(files);
}

void TFormpaper::addFiles(const QStringList& files) {
    QStringList refused;
    for (const QString& file : files) {
        if (fitsTheList(file))
            appendRow(file);
        else
            refused << file;
    }
    // Runs even when the dialog was cancelled (no files) or all were refused, and then writes the
    // same rows back.
    writeList();
    if (!refused.isEmpty())
        showMessage(this,
                    QStringLiteral("这些文件的路径含有无法保存的字符,没有加入:\r") + refused.join('\r'));
}

void TFormpaper::writeList() {
    std::vector<std::string> lines;
    for (const QString& path : rows()) lines.push_back(path.toStdString());
    writeListFile(control_.listFile(), lines);
}

void TFormpaper::SpeedButton2Click() {
    // Descending order means erasing a higher row first keeps lower indices valid: rows {1, 3}
    // erase 3, then 1.
    std::set<int, std::greater<>> selected;
    for (const QModelIndex& index : ListView1->selectionModel()->selectedRows()) selected.insert(index.row());
    std::vector<std::string> list = readListIfAny(control_.listFile());
    for (int row : selected)
        if (row < static_cast<int>(list.size())) list.erase(list.begin() + row);
    writeListFile(control_.listFile(), list);
    fill();
    // Asks the control to redraw only after the list is written and the table refilled.
    control_.redrawNext();
}

} // namespace tlv
