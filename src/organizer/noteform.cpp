/*
 * Shows the current user's notes file as a one-column list and edits it through the notes
 * functions, reloading from the file after every change. Each row is one note in file order, so a
 * row's top-level index is the position passed to DeleteNote and ReplaceNote. Add and modify get
 * their text from askNote. The close button runs the optional redraw callback before closing.
 */
#include "organizer/noteform.h"

#include "core/appstate.h"
#include "core/dialogs.h"
#include "core/settings.h"
#include "organizer/newnoteform.h"
#include "organizer/notes.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

namespace tlv {

TFormnote::TFormnote(std::function<void()> redrawNotes, QWidget* parent)
    : QDialog(parent), redrawNotes_(std::move(redrawNotes)) {
    setObjectName(QStringLiteral("Formnote"));
    setWindowTitle(QStringLiteral("Tolvane--便条本"));
    resize(398, 239);
    auto* title = new QLabel(QStringLiteral("便条列表"), this);
    title->move(10, 8);
    title->adjustSize();
    ListView1 = new QTreeWidget(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setGeometry(10, 28, 290, 201);
    ListView1->setRootIsDecorated(false);
    ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView1->setStyleSheet(QStringLiteral(
        "QTreeView::item { border-bottom: 1px solid #d8d8d8; border-right: 1px solid #d8d8d8; }"));
    ListView1->setHeaderLabels({QStringLiteral("内容")});
    ListView1->header()->setStretchLastSection(false);
    // The single column is 600 px wide in a 290 px view and does not stretch, so long notes scroll
    // sideways.
    ListView1->setColumnWidth(0, 600);

    auto button = [this](const char* name, const QString& text, int y) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(310, y, 78, 28);
        b->setAutoDefault(false);
        return b;
    };
    sbadd = button("sbadd", QStringLiteral("添加"), 28);
    SpeedButton2 = button("SpeedButton2", QStringLiteral("删除"), 64);
    SpeedButton3 = button("SpeedButton3", QStringLiteral("修改"), 100);
    SpeedButton5 = button("SpeedButton5", QStringLiteral("关闭"), 201);
    connect(sbadd, &QPushButton::clicked, this, &TFormnote::sbaddClick);
    connect(SpeedButton2, &QPushButton::clicked, this, &TFormnote::SpeedButton2Click);
    connect(SpeedButton3, &QPushButton::clicked, this, &TFormnote::SpeedButton3Click);
    connect(SpeedButton5, &QPushButton::clicked, this, &TFormnote::SpeedButton5Click);

    makeFixedDialog(this);
    centreOnScreen(this);
    Fill();
}

std::filesystem::path TFormnote::file() const {
    // Looked up on each call, so it follows curuser.name at that moment.
    return NoteFilePath(apppath(), curuser.name);
}

int TFormnote::selectedPosition() const {
    const QList<QTreeWidgetItem*> chosen = ListView1->selectedItems();
    // Gives -1 when nothing is selected. Otherwise it gives the row index, which equals the note's
    // position because Fill adds rows in ReadNotes order.
    return chosen.isEmpty() ? -1 : ListView1->indexOfTopLevelItem(chosen.first());
}

void TFormnote::Fill() {
    // Rebuilt from the file rather than patched, so the list matches what is stored; the selection
    // is lost each time.
    ListView1->clear();
    for (const std::string& note : ReadNotes(file()))
        new QTreeWidgetItem(ListView1, {QString::fromStdString(note)});
}

void TFormnote::sbaddClick() {
    if (auto text = askNote(this, QStringLiteral("添加便条"))) {
        AddNote(file(), *text);
        Fill();
    }
}

void TFormnote::SpeedButton2Click() {
    const int position = selectedPosition();
    if (position < 0) {
        showMessage(this, QStringLiteral("先选定,后删除"));
        return;
    }
    DeleteNote(file(), position);
    Fill();
}

void TFormnote::SpeedButton3Click() {
    const int position = selectedPosition();
    if (position < 0) {
        showMessage(this, QStringLiteral("先选定,后修改"));
        return;
    }
    const std::vector<std::string> notes = ReadNotes(file());
    // The file may now hold fewer notes than the list shows. With 3 rows shown, 2 notes stored and
    // row 2 selected, 2 ≥ 2, so the list is only reloaded.
    if (position >= static_cast<int>(notes.size())) return Fill();
    // The stored text becomes the dialog's starting text; cancelling leaves the file untouched.
    if (auto text = askNote(this, QStringLiteral("修改便条"), notes[static_cast<std::size_t>(position)])) {
        ReplaceNote(file(), position, *text);
        Fill();
    }
}

void TFormnote::SpeedButton5Click() {
    // Only this button redraws; closing the window any other way skips the callback.
    if (redrawNotes_) redrawNotes_();
    close();
}

} // namespace tlv
