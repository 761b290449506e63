/*
 * A non-modal dialog for choosing the skin of each kind of floating window. Each checkable kind
 * button lists the matching regular files of the skins folder in name order and reads each file's
 * author. Selecting a row previews that file. The use button stores the choice in the database; it
 * then reloads the window through two tray-menu clicks, or, for the kind without a window key,
 * destroys the tray tip. kindKey_ holds the kind being listed: ListKind sets it, and windowKey,
 * storedSkin, previewSelection and btnuseClick read it.
 */
#include "skin/skinchooser.h"
#include "skin/triedskins.h"

#include "core/appstate.h"
#include "core/dialogs.h"
#include "core/settings.h"
#include "core/traymenu.h"
#include "skin/skinfailure.h"
#include "skin/skinformat.h"
#include "skin/skinpreview.h"

#include <QButtonGroup>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <utility>
#include <vector>

#include <filesystem>
#include <system_error>
#include <variant>

namespace tlv {

namespace {

// The function-local static holds whatever setTrayTipDestroyer last stored. It stays empty until
// then, which is why btnuseClick tests it before calling.
std::function<void()>& trayTipDestroyer() {
    static std::function<void()> destroyTip;
    return destroyTip;
}

// This role holds the file name's raw bytes, so preview and use read the stored name instead of
// the displayed text.
constexpr int kFileNameRole = Qt::UserRole;

QString fromStd(const std::string& text) {
    return QString::fromStdString(text);
}

// The kind key stands after the point and "qs" of the extension.
QString kindKeyOf(const QString& extension) {
    // Example: ".qsclock" gives "clock", because mid(3) drops the point and "qs".
    return extension.mid(3);
}

// "*" + extension as the directory listing matches it: the name ends with the extension, letters
// compared without regard to case.
bool matchesExtension(const std::string& name, const std::string& extension) {
    // A name shorter than the extension cannot end with it, and this test also keeps substr in
    // range.
    if (name.size() < extension.size()) return false;
    const std::string tail = name.substr(name.size() - extension.size());
    for (std::size_t i = 0; i < tail.size(); ++i) {
        // Only ASCII letters are folded; every other byte, such as those of UTF-8 names, must
        // match exactly.
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(tail[i]) != lower(extension[i])) return false;
    }
    return true;
}

// Cells are selectable but not editable; the table owns each item once setItem places it.
QTableWidgetItem* cell(const QString& text, Qt::Alignment alignment) {
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(alignment);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return item;
}

} // namespace

void setTrayTipDestroyer(std::function<void()> destroyTip) {
    trayTipDestroyer() = std::move(destroyTip);
}

TFormskin::TFormskin(FloatingWindows* windows, TFormpop* menu, QWidget* parent)
    : QDialog(parent), windows_(windows), menu_(menu) {
    setObjectName(QStringLiteral("TFormskin"));
    setWindowTitle(QStringLiteral("Tolvane-更换皮肤"));
    setModal(false);
    // Closing, also through the exit button, deletes the dialog.
    setAttribute(Qt::WA_DeleteOnClose);
    // The places of the classic chooser, with the preview added on the right. The kinds' buttons sit
    // four to a row; rows past the classic three push what lies below down.
    const int below = ((kSkinKindCount + 3) / 4 - 3) * 36;
    // below is the extra height. With 13 kinds, for example, (13 + 3) / 4 = 4 rows, one past the
    // classic three, so every place under the buttons moves down 36 pixels.
    resize(640, 365 + below);

    Label1 = new QLabel(QStringLiteral("选择要更换皮肤的窗口"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->move(46, 29);
    Label1->adjustSize();

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::Panel);
    Panel1->setFrameShadow(QFrame::Raised);
    Panel1->setGeometry(8, 48, 425, 117 + below);

    auto* group = new QButtonGroup(this);
    // Exclusive: checking one kind's button unchecks the one checked before.
    group->setExclusive(true);
    // One button per kind, in the kinds table's order.
    for (const SkinKindInfo& kind : skinKinds())
        kindButtons[static_cast<std::size_t>(kind.kind)] = addKindButton(group, kind);

    Label2 = new QLabel(QStringLiteral("当前使用的皮肤:"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->move(8, 171 + below);
    Label2->adjustSize();
    labelnow = new QLabel(this);
    labelnow->setObjectName(QStringLiteral("labelnow"));
    labelnow->setGeometry(102, 171 + below, 330, Label2->height());
    // The name of the skin in use is drawn in green.
    QPalette green = labelnow->palette();
    green.setColor(QPalette::WindowText, QColor(0, 128, 0));
    labelnow->setPalette(green);

    ListView1 = new QTableWidget(0, 3, this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setGeometry(8, 192 + below, 321, 165);
    ListView1->setHorizontalHeaderLabels(
        {QStringLiteral("编号"), QStringLiteral("文件名"), QStringLiteral("作者")});
    ListView1->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    ListView1->setColumnWidth(0, 50);
    ListView1->setColumnWidth(1, 150);
    ListView1->setColumnWidth(2, 100);
    ListView1->verticalHeader()->hide();
    ListView1->setShowGrid(true);
    ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // With sorting off, rows stay in the file-name order in which ListKind inserts them, matching
    // their counters.
    ListView1->setSortingEnabled(false);
    Imagepreview = new TSkinPreview(this);
    Imagepreview->setGeometry(440, 48, 192, 309 + below);
    // Every change of selection refreshes or clears the preview.
    connect(ListView1, &QTableWidget::itemSelectionChanged, this, &TFormskin::previewSelection);

    btnuse = new QPushButton(QStringLiteral("使用皮肤"), this);
    btnuse->setObjectName(QStringLiteral("btnuse"));
    btnuse->setGeometry(349, 189 + below, 82, 81);
    // With auto-default off, neither button becomes the default button when it takes focus.
    btnuse->setAutoDefault(false);
    connect(btnuse, &QPushButton::clicked, this, &TFormskin::btnuseClick);
    btnclose = new QPushButton(QStringLiteral("退出"), this);
    btnclose->setObjectName(QStringLiteral("btnclose"));
    btnclose->setGeometry(350, 276 + below, 82, 81);
    btnclose->setAutoDefault(false);
    connect(btnclose, &QPushButton::clicked, this, &QDialog::close);

    makeFixedDialog(this);
    centreOnScreen(this);
    // Starts on the clock kind. Any listing error here is held in pendingMessage_, because the
    // dialog is not yet visible.
    kindButton(SkinKind::clock)->setChecked(true);
    ListKind(QStringLiteral(".qsclock"));
}

QToolButton* TFormskin::addKindButton(QButtonGroup* group, const SkinKindInfo& kind) {
    const QString extension =
        QString::fromLatin1(kind.extension.data(), static_cast<qsizetype>(kind.extension.size()));
    const int index = static_cast<int>(kind.kind);
    auto* button = new QToolButton(Panel1);
    button->setObjectName("sb" + extension.mid(2)); // "qsclock" → "sbclock"
    button->setText(QString::fromUtf8(kind.caption.data(), static_cast<qsizetype>(kind.caption.size())));
    button->setCheckable(true);
    button->setAutoRaise(false);
    // Grid place from the kind's number: for example, kind 5 is column 1, row 1, at (113, 44)
    // inside Panel1.
    const int column = index % 4;
    const int row = index / 4;
    button->setGeometry(8 + column * 105, 8 + row * 36, 97, 30);
    group->addButton(button);
    const QString dotted = "." + extension;
    // Each lambda keeps its own copy of the dotted extension, so every button relists its own
    // kind.
    connect(button, &QToolButton::clicked, this, [this, dotted] { ListKind(dotted); });
    return button;
}

std::optional<WindowKey> TFormskin::windowKey() const {
    // kindKey_ is compared with each window name; a kind with no matching window falls through to
    // nullopt.
    for (const WindowInfo& info : kWindows)
        if (kindKey_ == QString::fromUtf8(info.name.data(), static_cast<qsizetype>(info.name.size())))
            return info.key;
    return std::nullopt; // icon: the tray date tip
}

std::string TFormskin::storedSkin() const {
    // Kinds with a window key read their per-window setting; the rest read the icon setting.
    if (const auto key = windowKey()) return SkinOf(database(), curuser.ID, *key);
    return IconSkinOf(database(), curuser.ID);
}

void TFormskin::ListKind(const QString& extension) {
    // kindKey_ is set first, so storedSkin at the end of the listing and later selections use the
    // new kind.
    kindKey_ = kindKeyOf(extension);
    // Clears the selection, the rows and the preview so that nothing from the previous kind stays
    // selected or shown.
    ListView1->clearSelection();
    ListView1->setRowCount(0);
    Imagepreview->clear();
    // An extension of no known kind leaves kind empty, so the first matching file throws and ends
    // the listing.
    const std::optional<SkinKind> kind = skinKindFromExtension(extension.toStdString());
    const std::string ext = extension.toStdString();
    const std::filesystem::path folder = skinsFolder(apppath());

    // Sorted by name: a Linux folder lists its files in no order a person could follow. Only
    // regular files: a FIFO named like a skin would block the read.
    std::vector<std::filesystem::path> files;
    // With the error_code overloads, a missing or unreadable folder ends the loop, leaving an
    // empty list, instead of throwing.
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        // If a file's type cannot be read, is_regular_file gives false and the file is skipped.
        std::error_code typeError;
        if (matchesExtension(it->path().filename().string(), ext) && it->is_regular_file(typeError))
            files.push_back(it->path());
    }
    // Compares the names byte by byte, so case counts: "B.qsclock" sorts before "a.qsclock".
    std::sort(files.begin(), files.end(),
              [](const auto& a, const auto& b) { return a.filename().string() < b.filename().string(); });

    // The counter numbers rows from 1 in sorted order.
    int counter = 0;
    for (const std::filesystem::path& path : files) {
        const std::string name = path.filename().string();
        ++counter;
        const int row = ListView1->rowCount();
        ListView1->insertRow(row);
        ListView1->setItem(row, 0, cell(QString::number(counter), Qt::AlignLeft | Qt::AlignVCenter));
        QTableWidgetItem* file = cell(fromStd(name), Qt::AlignCenter);
        file->setData(kFileNameRole, QByteArray::fromStdString(name));
        ListView1->setItem(row, 1, file);
        // The author cell starts empty and is filled only after the file reads as a skin.
        ListView1->setItem(row, 2, cell(QString(), Qt::AlignCenter));
        try {
            if (!kind) throw SkinError::invalidStreamFormat();
            const AnySkin skin = readAnySkin(*kind, readSkinFile(path));
            // Every skin type the variant can hold has an author field, and visit reads it from
            // whichever type is present.
            const std::string author = std::visit([](const auto& s) { return s.author; }, skin);
            ListView1->item(row, 2)->setText(fromStd(author));
        } catch (const std::exception& failure) {
            // The listing stops at a file that is not a skin of this kind; its row stays authorless.
            reportListingError(QString::fromStdString(name + "：" + skinFailureReason(failure.what())));
            // Returning also skips the update of labelnow, which keeps its earlier text.
            return;
        }
    }
    // After a complete listing, this shows the stored skin of the current kind.
    labelnow->setText(fromStd(storedSkin()));
}

// While the dialog is hidden, only the latest message is kept; a later one replaces an earlier
// one.
void TFormskin::reportListingError(const QString& text) {
    // Opening lists the clock kind before the chooser is shown: its box waits for the chooser.
    if (isVisible())
        showMessage(this, text);
    else
        pendingMessage_ = text;
}

void TFormskin::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (pendingMessage_.isEmpty()) return;
    // The zero-delay timer runs after the show event returns, so the box appears over a visible
    // dialog. exchange empties pendingMessage_, so the text is shown only once.
    QTimer::singleShot(0, this, [this] {
        const QString text = std::exchange(pendingMessage_, QString());
        if (!text.isEmpty()) showMessage(this, text);
    });
}

void TFormskin::previewSelection() {
    const QList<QTableWidgetItem*> selected = ListView1->selectedItems();
    // The kind is rebuilt from kindKey_, because items store only file names.
    const std::optional<SkinKind> kind = skinKindFromExtension("qs" + kindKey_.toStdString());
    for (QTableWidgetItem* item : selected) {
        // Only the file-name column is used. With whole-row selection, the first such item is
        // previewed and the loop ends.
        if (item->column() != 1 || !kind) continue;
        Imagepreview->showSkin(skinsFolder(apppath()) / item->data(kFileNameRole).toByteArray().toStdString(),
                               *kind);
        return;
    }
    // Reached when no file-name item is selected or the kind is unknown.
    Imagepreview->clear();
}

void TFormskin::btnuseClick() {
    const QList<QTableWidgetItem*> selected = ListView1->selectedItems();
    QTableWidgetItem* fileItem = nullptr;
    // The last file-name item among those selected is used; single selection allows at most one
    // row.
    for (QTableWidgetItem* item : selected)
        if (item->column() == 1) fileItem = item;
    if (!fileItem) {
        showMessage(this, QStringLiteral("请先选择皮肤"));
        return;
    }
    // The file name is read from the data role, not from the cell's text.
    const std::string file = fileItem->data(kFileNameRole).toByteArray().toStdString();
    const std::optional<WindowKey> key = windowKey();
    if (key) {
        StoreSkin(database(), curuser.ID, *key, file);
        forgetTriedSkin(*key); // a skin tried from Ostrel gives way to the one chosen
    } else {
        StoreIconSkin(database(), curuser.ID, file);
    }
    labelnow->setText(fromStd(file));

    if (key) {
        // Hide and show again through the tray: the place is kept and the new skin is loaded.
        const QString show = TFormpop::windowItem(*key, "show");
        // Only a window the menu shows as checked is clicked twice; otherwise nothing is clicked.
        if (menu_ && menu_->isChecked(show)) {
            menu_->click(show);
            menu_->click(show);
        }
    } else {
        // Kinds without a window key call the stored destroyer if one is set, then set isnewicon.
        if (trayTipDestroyer()) trayTipDestroyer()();
        isnewicon = true;
    }
}

} // namespace tlv
