// The note book, the entry dialog and the notes window driven as a person would.
#include "core/appstate.h"
#include "core/settings.h"
#include "core/trayitems.h"
#include "organizer/newnoteform.h"
#include "organizer/noteform.h"
#include "organizer/noteitems.h"
#include "organizer/notes.h"
#include "organizer/notewindow.h"
#include "skin/skinformat.h"
#include "skin/skinpicture.h"
#include "skin/textbox.h"
#include "support/form_harness.h"

#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <fstream>

using namespace tlv;

namespace {

// A plain 200 x 120 picture with a grid of two notes a row and two a column.
void writeGridSkin(const std::filesystem::path& file) {
    // Cells are 80 x 30 with gaps of 4 and 6, starting at (10, 20). The second cell's left is 10 +
    // 80 + 4 = 94, and the second row's top is 20 + 30 + 6 = 56.
    tqsnote skin;
    skin.perRow = 2;
    skin.perColumn = 2;
    skin.hGap = 4;
    skin.vGap = 6;
    skin.firstX = 10;
    skin.firstY = 20;
    skin.lineWidth = 80;
    skin.lineHeight = 30;
    skin.background.picture =
        bitmapPicture(Image{200, 120, std::vector<std::uint32_t>(200 * 120, 0xFFF0E080)});
    saveSkin(file, skin);
}

} // namespace

class NoteFormsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::FormHarness> h;
    QStringList typed; // texts the entry dialog is given, one per opening

    std::filesystem::path noteFile() { return NoteFilePath(apppath(), curuser.name); }
    TFormfunote* window() { return qobject_cast<TFormfunote*>(h->windows.window(WindowKey::note)); }
    QStringList labelTexts() {
        QStringList texts;
        for (TTextBox* label : window()->noteLabels()) texts << label->text();
        return texts;
    }
    QStringList listTexts(TFormnote& manager) {
        QStringList texts;
        for (int i = 0; i < manager.ListView1->topLevelItemCount(); ++i)
            texts << manager.ListView1->topLevelItem(i)->text(0);
        return texts;
    }

private slots:
    // Each test gets a fresh harness logged in with notesec = 5, the grid skin stored as this
    // user's note skin, and three notes.
    void init() {
        h = std::make_unique<test::FormHarness>();
        registerNotes(h->context);
        h->login("notesec = 5");
        writeGridSkin(skinsFolder(apppath()) / "grid.qsnote");
        StoreSkin(h->folder.db(), curuser.ID, WindowKey::note, "grid.qsnote");
        WriteNotes(noteFile(), {"一", "二", "三"});
        typed.clear();
        // Replaces running the entry dialog. Each opening takes the next queued text, types it and
        // clicks SpeedButton1; with nothing queued it clicks SpeedButton2. Tests queue a text
        // before the action that opens the dialog.
        TFormnewnote::setRunner([this](TFormnewnote& dialog) {
            if (typed.isEmpty()) return dialog.SpeedButton2->click();
            dialog.Edit1->clear();
            dialog.Edit1->setText(typed.takeFirst());
            dialog.SpeedButton1->click();
        });
    }
    void cleanup() {
        // The runner captures this, so it is cleared before the harness goes.
        TFormnewnote::setRunner({});
        h.reset();
    }

    void theWindowLaysOutNotesRowByRow() {
        h->click("nnoteshow");
        QVERIFY(window());
        QCOMPARE(labelTexts(), (QStringList{"一", "二", "三"}));
        const auto& labels = window()->noteLabels();
        QCOMPARE(labels[0]->geometry(), QRect(10, 20, 80, 30));
        QCOMPARE(labels[1]->geometry(), QRect(94, 20, 80, 30));
        QCOMPARE(labels[2]->geometry(), QRect(10, 56, 80, 30));
        QCOMPARE(labels[2]->toolTip(), QStringLiteral("三"));
        // A notesec of 5 seconds becomes a 5000 ms interval.
        QCOMPARE(window()->Timer1.interval(), 5000);
    }

    // What the settings dialog's "应用" does: a shown window's refresh follows the new interval.
    void aShownWindowFollowsAChangedInterval() {
        h->click("nnoteshow");
        curuser.notesec = 7;
        h->windows.applyTimerIntervals();
        QCOMPARE(window()->Timer1.interval(), 7000);
        QVERIFY(window()->Timer1.isActive());
    }

    void theMenuActsOnTheNoteUnderTheMouse() {
        h->click("nnoteshow");
        QEvent enter(QEvent::Enter);
        // The mouse enters the first note, but the right press on the third one decides which note
        // the menu acts on.
        QCoreApplication::sendEvent(window()->noteLabels()[0], &enter);
        // A right click on the third note makes it the one the menu acts on.
        QTest::mousePress(window()->noteLabels()[2], Qt::RightButton);
        QCOMPARE(window()->hovernote, 2);
        // N1 removes the hovered third note. N5 then appends the queued "四", and N2 empties both
        // the window and the file.
        window()->N1->trigger();
        QCOMPARE(labelTexts(), (QStringList{"一", "二"}));
        typed << "四";
        window()->N5->trigger();
        QCOMPARE(ReadNotes(noteFile()), (std::vector<std::string>{"一", "二", "四"}));
        window()->N2->trigger();
        QVERIFY(window()->noteLabels().empty());
        QCOMPARE(ReadNotes(noteFile()).size(), std::size_t(0));
    }

    void theTimerPagesThroughTheNotesAndWraps() {
        WriteNotes(noteFile(), {"1", "2", "3", "4", "5"});
        h->click("nnoteshow");
        // A page holds four notes, so the first tick shows the fifth note alone and the next one
        // wraps back to the start.
        QCOMPARE(labelTexts(), (QStringList{"1", "2", "3", "4"}));
        window()->TimerTimer();
        QCOMPARE(labelTexts(), QStringList{"5"});
        window()->TimerTimer();
        QCOMPARE(labelTexts().first(), QStringLiteral("1"));
    }

    void aNoteFileThatCannotBeReadIsReportedOncePerFailure() {
        h->click("nnoteshow");
        // A folder in its place: the window empties and says so once, not at every tick.
        std::filesystem::remove(noteFile());
        // A folder where the file was cannot be read as notes.
        std::filesystem::create_directory(noteFile());
        window()->TimerTimer();
        window()->TimerTimer();
        // Two failing ticks give only one message.
        QCOMPARE(h->messages.size(), 1);
        QVERIFY(window()->noteLabels().empty());
        std::filesystem::remove(noteFile());
        WriteNotes(noteFile(), {"一"});
        window()->TimerTimer();
        // The successful read shows the note again, and the next failure is reported afresh.
        QCOMPARE(labelTexts(), QStringList{"一"});
        // Past the 1 MiB bound of list files: a new failure, a new message.
        std::ofstream(noteFile(), std::ios::binary) << std::string(std::size_t{2} << 20, '\n');
        window()->TimerTimer();
        window()->TimerTimer();
        QCOMPARE(h->messages.size(), 2);
        QVERIFY(window()->noteLabels().empty());
    }

    void theManagerAddsChangesAndDeletes() {
        TFormnote manager;
        QCOMPARE(listTexts(manager), (QStringList{"一", "二", "三"}));
        manager.SpeedButton2->click();
        manager.SpeedButton3->click();
        // With nothing selected, delete and modify only report; no dialog opens, so no queued text
        // is used.
        QCOMPARE(h->messages, (QStringList{"先选定,后删除", "先选定,后修改"}));
        typed << "新的";
        // The new note is appended. Then row 0 is changed to "改过" and row 1 ("二") is deleted,
        // leaving the order checked below.
        manager.sbadd->click();
        manager.ListView1->setCurrentItem(manager.ListView1->topLevelItem(0));
        typed << "改过";
        manager.SpeedButton3->click();
        manager.ListView1->setCurrentItem(manager.ListView1->topLevelItem(1));
        manager.SpeedButton2->click();
        QCOMPARE(listTexts(manager), (QStringList{"改过", "三", "新的"}));
        QCOMPARE(ReadNotes(noteFile()), (std::vector<std::string>{"改过", "三", "新的"}));
    }

    void theDialogRefusesAnEmptyNoteAndTakesFiftyCharacters() {
        TFormnewnote dialog(QStringLiteral("添加便条"), QString());
        dialog.SpeedButton1->click();
        QCOMPARE(h->messages, QStringList{"便条内容不能为空"});
        QCOMPARE(dialog.result, 0);
        // The field keeps 50 of the 51 characters.
        dialog.Edit1->setText(QString(51, QChar(u'字')));
        QCOMPARE(dialog.Edit1->text().size(), 50);
        dialog.SpeedButton1->click();
        QCOMPARE(dialog.result, 1);
    }

    void closingTheManagerRedrawsTheShownWindow() {
        h->click("nnoteshow");
        h->click(items::noteManager);
        // The manager may not be a child of the application object, so the top-level widgets are
        // searched too.
        auto* manager = qApp->findChild<TFormnote*>();
        if (!manager)
            for (QWidget* w : QApplication::topLevelWidgets())
                if ((manager = qobject_cast<TFormnote*>(w))) break;
        QVERIFY(manager);
        typed << "四";
        manager->sbadd->click();
        // Adding through the manager does not redraw the shown window; closing it with
        // SpeedButton5 does.
        QCOMPARE(labelTexts().size(), 3);
        manager->SpeedButton5->click();
        QCOMPARE(labelTexts(), (QStringList{"一", "二", "三", "四"}));
        test::FormHarness::settle();
    }

    void quickAddAppendsANote() {
        typed << "快速";
        // Quick add appends the typed text after the existing notes.
        h->click(items::noteQuickAdd);
        QCOMPARE(ReadNotes(noteFile()).back(), std::string("快速"));
    }
};

QTEST_MAIN(NoteFormsTest)
#include "note_forms_test.moc"
