// Ostrel's window driven as a person would: pages started and opened, edits typed, dialogs
// answered, skins saved and read back by the skin library.
#include "editorfixture.h"
#include "skin/skindraw.h"
#include "skin/skinpicture.h"
#include "skineditor/editorkinds.h"
#include "skineditor/kindpage.h"
#include "skineditor/previewcanvas.h"
#include "skineditor/skineditor.h"

#include <QApplication>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <deque>
#include <filesystem>
#include <fstream>

using namespace tlv;

// QtTest calls `init` before and `cleanup` after each private slot, so every test gets a fresh
// window and fresh fake dialogs, while `dir` lives as long as the test object and is shared by all
// tests.
class EditorFormsTest : public QObject, EditorFixture {
    Q_OBJECT

    void type(const QString& name, const QString& text) {
        QLineEdit* edit = find<QLineEdit>(name);
        // Selecting everything first makes the typed text replace the old contents rather than add
        // to them.
        edit->selectAll();
        if (text.isEmpty()) {
            // Delete on a full selection empties the edit.
            QTest::keyClick(edit, Qt::Key_Delete);
        } else {
            // As an input method commits what was typed, Chinese included.
            QInputMethodEvent typed;
            typed.setCommitString(text);
            QApplication::sendEvent(edit, &typed);
        }
    }

private slots:
    void init() { openEditor(); }
    // Destroying the form also destroys the fake dialogs, so `dialogs` must not be used until the
    // next `init`.
    void cleanup() { form.reset(); }

    void startsOnTheHomePageOnly() {
        QCOMPARE(form->windowTitle(), QStringLiteral("Tolvane-皮肤制作器"));
        QCOMPARE(form->size(), QSize(700, 450));
        QCOMPARE(form->page1->currentWidget(), form->tabhome);
        // Starts at index 1, so only the tabs after the first must be hidden.
        for (int i = 1; i < form->page1->count(); ++i) QVERIFY(!form->page1->isTabVisible(i));
        QVERIFY(form->Timerclock.isActive() && form->Timercpu.isActive());
    }

    void aKindButtonShowsThatPageAlone() {
        click("btnwea");
        click("btnclock");
        QCOMPARE(form->page1->currentWidget(), form->page(SkinKind::clock));
        QVERIFY(!form->page1->isTabVisible(form->page1->indexOf(form->page(SkinKind::wea))));
        click("btnclockclose");
        QCOMPARE(form->page1->currentWidget(), form->tabhome);
    }

    void integerEditBeepsOnAMistakeAndIgnoresEmpty() {
        click("btnclock");
        type("Eclockx", "12");
        QCOMPARE(std::get<tqsclock>(form->skin(SkinKind::clock)).centerX, 12);
        // "12a" is rejected with one beep and the skin keeps 12; the empty text that follows
        // neither beeps nor changes the value.
        type("Eclockx", "12a");
        QCOMPARE(dialogs->beeps, 1);
        QCOMPARE(std::get<tqsclock>(form->skin(SkinKind::clock)).centerX, 12);
        type("Eclockx", "");
        QCOMPARE(dialogs->beeps, 1);
        QCOMPARE(std::get<tqsclock>(form->skin(SkinKind::clock)).centerX, 12);
    }

    void authorIsCutToTwentyBytes() {
        click("btnlife");
        // Thirty characters are typed and ten are expected to remain, which is twenty bytes only
        // if each character counts as two.
        type("editlifeauthor", QString(30, QChar(0x4E2D)));
        QCOMPARE(QString::fromStdString(std::get<tqslife>(form->skin(SkinKind::life)).author),
                 QString(10, QChar(0x4E2D)));
    }

    void aNewClockKeepsTheCpuSkin() {
        click("btncpu");
        type("ecpux", "33");
        // Both times the question about the CPU skin's edits is answered "不保存".
        dialogs->answers = {EditorDialogs::Answer::no, EditorDialogs::Answer::no};
        click("btnclock");
        QCOMPARE(std::get<tqscpu>(form->skin(SkinKind::cpu)).usage.left, 33);
        click("btncpu");
        QCOMPARE(std::get<tqscpu>(form->skin(SkinKind::cpu)).usage.left, 0);
    }

    void weatherDaySelectorMovesTheEdits() {
        click("btnwea");
        find<QComboBox>("cbbwea")->setCurrentIndex(2);
        // `setCurrentIndex` does not emit `activated`, which Qt sends only for user choices, so
        // the signal is emitted by hand.
        emit find<QComboBox>("cbbwea")->activated(2);
        type("Eweadatex", "40");
        // `w` refers into the skin held by the form, so later checks see values changed after this
        // line.
        const auto& w = std::get<tqswea>(form->skin(SkinKind::wea));
        QCOMPARE(w.days[2].date.left, 40);
        QCOMPARE(w.days[0].date.left, 0);
        click("rb2s");
        QVERIFY(!w.bigPicture[1]);
        // The selector shows the chosen day's values again when it comes back to it.
        emit find<QComboBox>("cbbwea")->activated(0);
        QCOMPARE(find<QLineEdit>("Eweadatex")->text(), QStringLiteral("0"));
        emit find<QComboBox>("cbbwea")->activated(2);
        QCOMPARE(find<QLineEdit>("Eweadatex")->text(), QStringLiteral("40"));
    }

    void diskDriveSelectorMovesEveryRow() {
        click("btndir");
        click("rbdir2");
        type("editdirx", "7");
        type("editdiryunumy", "9");
        dialogs->nextColour = QColor(1, 2, 3);
        // The colour button applies the queued colour to drive 2's fields only, because drive 2
        // was chosen first; the drive 1 check confirms nothing leaked.
        click("Button55");
        const auto& d = std::get<tqsdir>(form->skin(SkinKind::dir));
        QCOMPARE(d.drive2Letter.left, 7);
        QCOMPARE(d.drive2Free.top, 9);
        QCOMPARE(d.drive2Letter.font.color, rgbColor(1, 2, 3));
        QCOMPARE(d.drive1Letter.left, 0);
    }

    void wallpaperButtonSelector() {
        click("btnpaper");
        QCOMPARE(find<QComboBox>("cbbpaper")->currentText(), QStringLiteral("开始按钮"));
        // Index 1 routes the position edits to the pause button, so `play` stays at its default of
        // 0.
        emit find<QComboBox>("cbbpaper")->activated(1);
        type("editbuttonx", "30");
        QCOMPARE(std::get<tqspaper>(form->skin(SkinKind::paper)).pause.left, 30);
        QCOMPARE(std::get<tqspaper>(form->skin(SkinKind::paper)).play.left, 0);
    }

    void aCapitalExtensionOpensNothing() {
        const QString file = path("a.QSCLOCK");
        saveAnySkin(file.toStdString(), createSkin(SkinKind::clock));
        dialogs->files = {file};
        // The open dialog returns a name with an upper-case extension; the editor opens no page
        // and shows no error for it.
        click("BitBtn13");
        QCOMPARE(form->page1->currentWidget(), form->tabhome);
        QVERIFY(dialogs->errors.isEmpty());
    }

    void aDamagedSkinShowsTheReadError() {
        const QString file = path("bad.qsmon");
        // The bytes begin like a form stream but are not a valid skin, so reading fails and the
        // monitor skin must stay equal to a new one.
        std::ofstream(file.toStdString(), std::ios::binary) << "TPF0 not a skin";
        QVERIFY(!form->openFile(file));
        QCOMPARE(dialogs->errors.size(), 1);
        QCOMPARE(std::get<tqsmon>(form->skin(SkinKind::mon)), std::get<tqsmon>(createSkin(SkinKind::mon)));
    }

    // Every kind: every integer edit typed, every colour and picture chosen, saved, and read back
    // by the skin library with the very same values.
    void everyKindRoundTrips() {
        const QString picture = bitmapFile("p.bmp", 6, 4);
        for (const EditorKind& kind : editorKinds()) {
            form->startNew(kind.kind);
            KindPage* page = form->page(kind.kind);
            // The counter runs across all edits of a page, giving each integer edit its own number
            // from 3 upward, so two swapped fields would not compare equal.
            int value = 3;
            for (QLineEdit* edit : page->findChildren<QLineEdit*>()) {
                // The author edit is skipped here and given text later with `type`.
                if (edit == page->authorEdit) continue;
                edit->selectAll();
                QTest::keyClicks(edit, QString::number(value++));
            }
            dialogs->nextColour = QColor(10, 20, 30);
            QFont font(QStringLiteral("Noto Sans CJK SC"));
            font.setPixelSize(15);
            font.setBold(true);
            dialogs->nextFont = font;
            for (QPushButton* button : page->findChildren<QPushButton*>()) {
                dialogs->files = {picture}; // taken by the picture buttons only
                // The listed buttons are skipped so that the loop neither saves, undoes, retries
                // nor closes the page.
                if (button == page->saveButton || button == page->redoButton || button == page->closeButton ||
                    button == page->saveAsButton || button == page->undoButton ||
                    button == page->againButton || button == page->tryButton)
                    continue;
                QTest::mouseClick(button, Qt::LeftButton);
            }
            type(page->authorEdit->objectName(), QStringLiteral("作者"));
            const QString file = path(QStringLiteral("round") + QString::fromUtf8(kind.extension.data()));
            dialogs->files = {file};
            QTest::mouseClick(page->saveButton, Qt::LeftButton);
            // Confirms that the save dialog was asked for this kind's own extension.
            QCOMPARE(dialogs->saveExtensions.last(), QString::fromUtf8(kind.extension.data()));
            QVERIFY(!form->unsaved(kind.kind));
            const AnySkin read = loadAnySkin(file.toStdString());
            QVERIFY2(read == form->skin(kind.kind), kind.key.data());
            // Equal to the form's skin and different from a new one, so the edits really reached
            // the file; the kind's key names the failure.
            QVERIFY2(read != createSkin(kind.kind), kind.key.data());
            QVERIFY(dialogs->errors.isEmpty());
        }
    }

    void shippedSkinsAreSavedByteForByte() {
        int opened = 0;
        for (const auto& entry : std::filesystem::directory_iterator(shippedSkins())) {
            const QString file = QString::fromStdString(entry.path().string());
            QVERIFY2(form->openFile(file), qPrintable(file));
            // The kind is worked out from the file name alone, and the page shown after opening
            // must match it.
            const auto kind = editorKindOfFileName(entry.path().filename().string());
            QCOMPARE(form->page1->currentWidget(), form->page(*kind));
            const QString copy =
                path(QStringLiteral("copy") + QString::fromUtf8(editorKind(*kind).extension.data()));
            // Files of the same kind reuse one copy path, and each is overwritten before it is
            // compared.
            QVERIFY(form->saveTo(*kind, copy));
            QVERIFY2(fileBytes(copy) == fileBytes(file), qPrintable(file));
            ++opened;
        }
        // Fails if the folder holds fewer files than there are skin kinds, for example when it is
        // missing or empty.
        QVERIFY(opened >= kSkinKindCount);
    }

    void openingShowsTheSkinsOwnPicturesAndAuthor() {
        QVERIFY(form->openFile(QString::fromStdString((shippedSkins() / "胶片.qspaper").string())));
        // Opening selects the first entry, so the position edit shows `play`, not `pause`.
        QCOMPARE(find<QComboBox>("cbbpaper")->currentIndex(), 0);
        QVERIFY(!find<QLabel>("imagepaperbtn1")->pixmap().isNull());
        QVERIFY(!find<QLabel>("imagepaperback2")->pixmap().isNull());
        const auto& paper = std::get<tqspaper>(form->skin(SkinKind::paper));
        QCOMPARE(find<QLineEdit>("editpaperauthor")->text(), QString::fromStdString(paper.author));
        QCOMPARE(find<QLineEdit>("editbuttonx")->text(), QString::number(paper.play.left));
    }

    void savingAWallpaperSkinDropsTheFramePictures() {
        click("btnpaper");
        auto& paper = std::get<tqspaper>(form->skin(SkinKind::paper));
        // A frame picture is set directly on the skin, bypassing the page, to check that the saved
        // file leaves it out.
        paper.nextFrame.picture = bitmapPicture(Image{1, 1, {0xFF000000}});
        QVERIFY(form->saveTo(SkinKind::paper, path("frames.qspaper")));
        const auto read = loadSkin<tqspaper>(path("frames.qspaper").toStdString());
        QVERIFY(read.nextFrame.picture.empty() && read.afterNextFrame.picture.empty());
    }

    void aChangedSkinIsOfferedForSavingOnClose() {
        click("btnclock");
        type("Eclocky", "5");
        QVERIFY(form->unsaved(SkinKind::clock));
        dialogs->answers = {EditorDialogs::Answer::cancel};
        // The one queued "cancel" keeps the window open.
        QVERIFY(!form->close());
        // "Yes" opens the save dialog, which takes the queued path; the close then goes ahead and
        // the file is read back to check the edit.
        dialogs->answers = {EditorDialogs::Answer::yes};
        dialogs->files = {path("kept.qsclock")};
        QVERIFY(form->close());
        QCOMPARE(loadSkin<tqsclock>(path("kept.qsclock").toStdString()).centerY, 5);
    }

    void theLivePreviewFollowsAnEdit() {
        QVERIFY(form->openFile(QString::fromStdString((shippedSkins() / "晴空.qsicon").string())));
        KindPage* page = form->page(SkinKind::icon);
        // The preview image is copied before the edit, so the comparison sees whether the scene
        // was redrawn.
        const QImage before = page->scene().image;
        type("editicondatex", "0");
        QVERIFY(page->scene().image != before);
    }
};

// `QTEST_MAIN` supplies `main` with a `QApplication`; the `.moc` include is needed because this
// `Q_OBJECT` class is declared in a `.cpp` file.
QTEST_MAIN(EditorFormsTest)
#include "editorforms_test.moc"
