/*
 * Builds the task-manager dialog in code and keeps its list in step with the current user's task
 * rows in the database. The button handlers work by list position: selectedPosition gives the
 * index, and TipIdAt turns it into a task id. This relies on TipIdAt counting positions in the
 * order ReadTips lists the rows. After every change, FillTipList reads all rows again and rebuilds
 * the list. Adding and modifying run the task dialog through runDialog and the tipdialogstate
 * mappings, and they write to the database only when the dialog's result shows it was confirmed.
 */
#include "organizer/tipform.h"

#include "core/appstate.h"
#include "core/clock.h"
#include "core/dialogs.h"
#include "core/settings.h"
#include "organizer/newtipform.h"
#include "organizer/tasks.h"
#include "organizer/tipdialogstate.h"

#include <QHeaderView>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>

namespace tlv {

namespace {

// Date, time and content columns at their least.
constexpr int kColumnWidths[] = {70, 100, 300};

// The pictures of the three big buttons: a page with a plus, a cross or a pencil.
QIcon buttonPicture(QChar mark, const QColor& color) {
    // Drawn on a 48 by 48 transparent pixmap, the same size bigButton sets as the icon size, so
    // the picture shows unscaled.
    QPixmap picture(48, 48);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(120, 120, 120), 1.5));
    p.setBrush(QColor(255, 252, 235));
    p.drawRoundedRect(QRectF(8, 4, 30, 38), 3, 3);
    p.setPen(QColor(200, 200, 200));
    // Rules a line every 6 pixels at y 14, 20, 26 and 32, four lines inside the page that spans y
    // 4 to 42.
    for (int y = 14; y < 38; y += 6) p.drawLine(13, y, 33, y);
    QFont font;
    font.setPixelSize(26);
    font.setBold(true);
    p.setFont(font);
    p.setPen(color);
    p.drawText(QRect(20, 18, 28, 30), Qt::AlignCenter, QString(mark));
    return QIcon(picture);
}

} // namespace

TFormtip::TFormtip(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Formtip"));
    setWindowTitle(QStringLiteral("Tolvane--任务管家"));
    resize(433, 302);

    // Each big button is a 90 by 90 square at x 8, and the y values 8, 104 and 200 stack them 96
    // pixels apart.
    auto bigButton = [this](const char* name, const QString& text, QIcon icon, int y) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setText(text);
        b->setIcon(icon);
        b->setIconSize(QSize(48, 48));
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b->setGeometry(8, y, 90, 90);
        return b;
    };
    btnadd = bigButton("btnadd", QStringLiteral("添加任务"), buttonPicture(u'+', QColor(30, 140, 60)), 8);
    btndel = bigButton("btndel", QStringLiteral("删除任务"), buttonPicture(u'×', QColor(190, 40, 40)), 104);
    btnfix = bigButton("btnfix", QStringLiteral("修改任务"), buttonPicture(u'✎', QColor(40, 80, 180)), 200);

    ListView1 = new QTreeWidget(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setGeometry(106, 8, 319, 252);
    ListView1->setRootIsDecorated(false);
    ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView1->setAllColumnsShowFocus(true);
    ListView1->setStyleSheet(QStringLiteral("QTreeView::item { border: 1px solid #d8d8d8; border-top: none; "
                                            "border-left: none; }"));
    ListView1->setHeaderLabels({QStringLiteral("日期"), QStringLiteral("时间"), QStringLiteral("内容")});
    // With unclickable headers the rows keep the order FillTipList added them in, and the
    // handlers' positions depend on that order.
    ListView1->header()->setSectionsClickable(false);
    ListView1->header()->setStretchLastSection(false);
    // These are the starting widths. FillTipList later widens the first two columns when their
    // text needs more room.
    for (int column = 0; column < 3; ++column) ListView1->setColumnWidth(column, kColumnWidths[column]);

    SpeedButton1 = new QPushButton(QStringLiteral("关闭"), this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setGeometry(345, 268, 80, 26);
    // Without auto-default, this button does not become the dialog's default button for Enter.
    SpeedButton1->setAutoDefault(false);

    connect(btnadd, &QToolButton::clicked, this, &TFormtip::btnaddClick);
    connect(btndel, &QToolButton::clicked, this, &TFormtip::btndelClick);
    connect(btnfix, &QToolButton::clicked, this, &TFormtip::btnfixClick);
    connect(SpeedButton1, &QPushButton::clicked, this, &QDialog::close);
    runDialog = [](TFormnewtip& dialog) { dialog.exec(); };

    makeFixedDialog(this);
    centreOnScreen(this);
    // Filled at once, so the dialog opens already showing the user's tasks.
    FillTipList();
}

void TFormtip::FillTipList() {
    // The list is cleared and rebuilt whole, so any selection is lost after each change.
    ListView1->clear();
    for (const TipRow& row : ReadTips(database(), curuser.ID)) {
        const TipListTexts texts = TipTexts(row);
        new QTreeWidgetItem(ListView1,
                            {QString::fromStdString(texts.date), QString::fromStdString(texts.time),
                             QString::fromStdString(texts.content)});
    }
    // Dates and times show whole ("2026-12-13"): their columns grow to their widest text.
    for (int column : {0, 1}) {
        ListView1->resizeColumnToContents(column);
        // resizeColumnToContents can also shrink a column, so the width is raised back to its
        // kColumnWidths minimum: a 40-pixel fit in column 0 ends as 70.
        ListView1->setColumnWidth(column, std::max(kColumnWidths[column], ListView1->columnWidth(column)));
    }
}

int TFormtip::selectedPosition() const {
    const QList<QTreeWidgetItem*> chosen = ListView1->selectedItems();
    // Single selection allows at most one item. Its top-level index is its list position, the same
    // index TipIdAt receives.
    return chosen.isEmpty() ? -1 : ListView1->indexOfTopLevelItem(chosen.first());
}

void TFormtip::btnaddClick() {
    TFormnewtip dialog(this);
    // Cleared before running, so closing without confirming leaves 0 and nothing is added.
    dialog.result = 0;
    runDialog(dialog);
    if (dialog.result == 0) return;
    TipRow row;
    // The row's owner is set here because ApplyAddMapping never touches userid.
    row.userid = curuser.ID;
    ApplyAddMapping(dialog.state(), row);
    InsertTip(database(), row);
    FillTipList();
}

void TFormtip::btndelClick() {
    const int position = selectedPosition();
    if (position < 0) {
        showMessage(this, QStringLiteral("要删除就要先选定"));
        return;
    }
    // An id of 0 from TipIdAt skips the delete. Either way the list is refilled from the database.
    if (const int id = TipIdAt(database(), curuser.ID, position)) DeleteTip(database(), id);
    FillTipList();
}

void TFormtip::btnfixClick() {
    const int position = selectedPosition();
    if (position < 0) {
        showMessage(this, QStringLiteral("要修改就要先选定"));
        return;
    }
    const int id = TipIdAt(database(), curuser.ID, position);
    TipRow row = ReadTip(database(), id);
    // Another copy of the program may have deleted it meanwhile.
    if (row.ID == 0) {
        FillTipList();
        return;
    }
    TFormnewtip dialog(this);
    // The state is loaded from the row as read, and that same row object is later updated.
    dialog.setState(LoadTipDialog(row, clock().today()));
    dialog.result = 0;
    runDialog(dialog);
    // Only a result of exactly 1 saves, whereas the add handler saves on any non-zero result.
    if (dialog.result != 1) return;
    // The row is changed in place, so its ID and every column the mapping leaves alone are written
    // back as read.
    ApplyModifyMapping(dialog.state(), row);
    UpdateTip(database(), row);
    FillTipList();
}

} // namespace tlv
