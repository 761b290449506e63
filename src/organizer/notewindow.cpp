/*
 * Shows the user's notes as text boxes on the skin's grid, rebuilt from the note file each time.
 * readSkin supplies the grid and font, and fill and each timer tick call DrawNotes, which reads
 * the file and asks NoteCells for the current page. eventFilter records the note label under the
 * mouse in hovernote, and the menu actions use that index to delete, edit or add notes, redrawing
 * afterwards.
 */
#include "organizer/notewindow.h"

#include "core/appstate.h"
#include "core/dialogs.h"
#include "core/settings.h"
#include "organizer/newnoteform.h"
#include "organizer/noteform.h"
#include "skin/skindraw.h"
#include "skin/skinformat.h"
#include "skin/skinpicture.h"
#include "skin/textbox.h"

#include <QMenu>
#include <QMouseEvent>
#include <QTreeWidget>

#include <algorithm>

namespace tlv {

TFormfunote::TFormfunote(FloatingWindows& host, Flags flags) : TFloatingWindow(WindowKey::note, host, flags) {
    Popupnote = new QMenu(this);
    Popupnote->setObjectName(QStringLiteral("Popupnote"));
    N1 = Popupnote->addAction(QStringLiteral("删除此便条"));
    N2 = Popupnote->addAction(QStringLiteral("删除所有便条"));
    N3 = Popupnote->addAction(QStringLiteral("修改此便条"));
    N5 = Popupnote->addAction(QStringLiteral("添加新便条"));
    N1->setObjectName(QStringLiteral("N1"));
    N2->setObjectName(QStringLiteral("N2"));
    N3->setObjectName(QStringLiteral("N3"));
    N5->setObjectName(QStringLiteral("N5"));
    connect(N1, &QAction::triggered, this, &TFormfunote::N1Click);
    connect(N2, &QAction::triggered, this, &TFormfunote::N2Click);
    connect(N3, &QAction::triggered, this, &TFormfunote::N3Click);
    connect(N5, &QAction::triggered, this, &TFormfunote::N5Click);
}

Image TFormfunote::readSkin(const std::filesystem::path& file) {
    tqsnote skin = loadSkin<tqsnote>(file);
    // The picture is taken from the local skin before that skin is moved into skin_.
    Image picture = takePicture(skin.background.picture);
    skin_ = std::move(skin);
    return picture;
}

int TFormfunote::timerInterval() const {
    // The refresh period comes from the current user's notesec setting.
    return RefreshIntervalMs(curuser, &tuser::notesec);
}

NoteGrid TFormfunote::grid() const {
    // The skin's line width and height serve as each cell's size.
    return {skin_.perRow, skin_.perColumn, skin_.hGap,      skin_.vGap,
            skin_.firstX, skin_.firstY,    skin_.lineWidth, skin_.lineHeight};
}

std::filesystem::path TFormfunote::file() const {
    return NoteFilePath(apppath(), curuser.name);
}

std::vector<std::string> TFormfunote::readNotes() {
    try {
        std::vector<std::string> notes = ReadNotes(file());
        // Cleared on success, so a failure after the file became readable again is reported anew.
        readFailed_ = false;
        return notes;
    } catch (const std::exception& e) {
        // The timer reads the file every few seconds: one box, not one per tick, which neither
        // waits (the timer would stop with it) nor belongs to this window being refreshed.
        if (!readFailed_) {
            readFailed_ = true;
            openMessage(QString::fromUtf8(e.what()));
        }
        return {};
    }
}

void TFormfunote::DrawNotes() {
    // Every label of the previous layout is deleted first, so a redraw leaves no stale boxes
    // behind.
    for (TTextBox* label : labels_) delete label;
    labels_.clear();
    const std::vector<std::string> notes = readNotes();
    const int count = static_cast<int>(notes.size());
    const QFont font = skinFont(skin_.lineFont.font);
    const QColor color = skinColor(skin_.lineFont.font.color);
    for (const NoteCell& cell : NoteCells(grid(), count, notepage)) {
        auto* label = new TTextBox(this);
        // cell.index is always below count, so it indexes the vector just read.
        const QString text = QString::fromStdString(notes[static_cast<std::size_t>(cell.index)]);
        label->setObjectName(QStringLiteral("note%1").arg(cell.index));
        // The noteIndex property is what eventFilter uses to tell note labels from other watched
        // objects.
        label->setProperty("noteIndex", cell.index);
        label->setText(text);
        label->setToolTip(text);
        label->setFont(font);
        label->setTextColor(color);
        label->setGeometry(cell.left, cell.top, skin_.lineWidth, skin_.lineHeight);
        addDragControl(label);
        label->show();
        labels_.push_back(label);
    }
}

void TFormfunote::TimerTimer() {
    // The count is read fresh, so a page that no longer exists wraps to 0; DrawNotes then reads
    // the file again.
    notepage = NextNotePage(grid(), static_cast<int>(readNotes().size()), notepage);
    DrawNotes();
}

bool TFormfunote::eventFilter(QObject* watched, QEvent* event) {
    const QVariant index = watched->property("noteIndex");
    if (!index.isValid()) return TFloatingWindow::eventFilter(watched, event);
    if (event->type() == QEvent::Enter) hovernote = index.toInt();
    // A right press also sets hovernote, so the menu acts on the pressed note even when no Enter
    // was seen.
    if (event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton)
        hovernote = index.toInt();
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        // A note's own menu instead of the window's: the frame sees a plain release, ending any drag.
        auto* mouse = static_cast<QMouseEvent*>(event);
        QMouseEvent plain(QEvent::MouseButtonRelease, mouse->position(), mouse->globalPosition(),
                          Qt::LeftButton, Qt::NoButton, mouse->modifiers());
        TFloatingWindow::eventFilter(watched, &plain);
        // Returning true keeps the original right release from reaching the base filter.
        Popupnote->popup(mouse->globalPosition().toPoint());
        return true;
    }
    return TFloatingWindow::eventFilter(watched, event);
}

void TFormfunote::N1Click() {
    // Uses the note last entered or right-pressed; DeleteNote reads the file again itself.
    DeleteNote(file(), hovernote);
    DrawNotes();
}

void TFormfunote::N2Click() {
    ClearNotes(file());
    DrawNotes();
}

void TFormfunote::N3Click() {
    TFormnote manager;
    manager.show();
    // The manager's list row is chosen by the same index as the note, and nothing is edited when
    // that row does not exist.
    if (QTreeWidgetItem* row = manager.ListView1->topLevelItem(hovernote)) {
        manager.ListView1->setCurrentItem(row);
        manager.SpeedButton3Click();
    }
    DrawNotes();
}

void TFormfunote::N5Click() {
    // Nothing is written or redrawn when askNote yields no text.
    if (auto text = askNote(this, QStringLiteral("添加便条"))) {
        AddNote(file(), *text);
        DrawNotes();
    }
}

} // namespace tlv
