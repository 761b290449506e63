// What makes Ostrel pleasant to work in, driven as a person would: undo and redo of every kind of
// edit, questions before work is lost, saving in place, moving parts of the preview by hand,
// zoom, picture sets and pictures that cannot be used.
#include "editorfixture.h"
#include "skin/skindraw.h"
#include "skin/skinpicture.h"
#include "skineditor/kindpage.h"
#include "skineditor/previewcanvas.h"
#include "skineditor/skineditor.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include <filesystem>
#include <fstream>
#include <functional>

using namespace tlv;

namespace {

QString shippedSkin(const char* name) {
    return QString::fromStdString((EditorFixture::shippedSkins() / name).string());
}

} // namespace

class EditorAuthoringTest : public QObject, EditorFixture {
    Q_OBJECT

    void typeKeys(const QString& name, const QString& keys) {
        QLineEdit* edit = find<QLineEdit>(name);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, keys);
    }
    void keys(QKeyCombination key) {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : form.get();
        QTest::keyClick(target, key.key(), key.keyboardModifiers());
    }
    QString copyOf(const char* shipped, const QString& name) {
        QFile::remove(path(name));
        QFile::copy(shippedSkin(shipped), path(name));
        QFile(path(name)).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        return path(name);
    }
    // The handle of the preview that places this element part.
    int handleOf(KindPage* page, const void* element) {
        const auto& handles = page->scene().handles;
        for (std::size_t i = 0; i < handles.size(); ++i)
            if (handles[i].xElement == element) return static_cast<int>(i);
        qFatal("no handle");
    }
    QPoint canvasPoint(KindPage* page, QPoint picture) {
        return QPoint(static_cast<int>(picture.x() * page->canvas()->zoom()),
                      static_cast<int>(picture.y() * page->canvas()->zoom()));
    }
    void drag(KindPage* page, QPoint from, QPoint to) {
        PreviewCanvas* canvas = page->canvas();
        QTest::mousePress(canvas, Qt::LeftButton, {}, canvasPoint(page, from));
        QTest::mouseMove(canvas, canvasPoint(page, (from + to) / 2));
        QTest::mouseMove(canvas, canvasPoint(page, to));
        QTest::mouseRelease(canvas, Qt::LeftButton, {}, canvasPoint(page, to));
    }

private slots:
    void init() {
        openEditor();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }
    void cleanup() { form.reset(); }

    // Every kind of edit is one step: undone by Ctrl+Z and the page's button, redone by
    // Ctrl+Shift+Z, Ctrl+Y and the page's button.
    void everyEditKindIsUndoneAndRedone() {
        const QString picture = bitmapFile("p.bmp", 6, 4);
        struct Case {
            const char* name;
            SkinKind kind;
            std::function<void()> edit;
        };
        const std::vector<Case> cases{
            {"integer", SkinKind::clock, [&] { typeKeys("Eclockx", "42"); }},
            {"author", SkinKind::clock, [&] { typeKeys("editclockauthor", "X"); }},
            {"flag", SkinKind::wea, [&] { click("rb2s"); }},
            {"font", SkinKind::icon,
             [&] {
                 QFont font(QStringLiteral("Noto Sans CJK SC"));
                 font.setPixelSize(21);
                 dialogs->nextFont = font;
                 click("Button87");
             }},
            {"colour", SkinKind::clock,
             [&] {
                 dialogs->nextColour = QColor(200, 10, 10);
                 click("Button2");
             }},
            {"picture", SkinKind::clock,
             [&] {
                 dialogs->files = {picture};
                 click("Button1");
             }},
            {"picture set", SkinKind::cpu,
             [&] {
                 dialogs->pictureSet = {picture, picture};
                 click("btncpupictures");
             }},
            {"drag", SkinKind::icon,
             [&] {
                 KindPage* page = form->page(SkinKind::icon);
                 const auto& icon = std::get<tqsicon>(form->skin(SkinKind::icon));
                 const QRect box = page->scene()
                                       .handles[static_cast<std::size_t>(
                                           handleOf(page, static_cast<const SkinPlace*>(&icon.star)))]
                                       .box;
                 drag(page, box.center(), box.center() + QPoint(7, 3));
             }},
            {"nudge", SkinKind::clock,
             [&] {
                 KindPage* page = form->page(SkinKind::clock);
                 const auto& clock = std::get<tqsclock>(form->skin(SkinKind::clock));
                 const QRect box =
                     page->scene().handles[static_cast<std::size_t>(handleOf(page, &clock.centerX))].box;
                 QTest::mouseClick(page->canvas(), Qt::LeftButton, {}, canvasPoint(page, box.center()));
                 QTest::keyClick(page->canvas(), Qt::Key_Right);
             }},
        };
        for (const Case& c : cases) {
            form->startNew(c.kind);
            KindPage* page = form->page(c.kind);
            const AnySkin before = form->skin(c.kind);
            c.edit();
            const AnySkin after = form->skin(c.kind);
            QVERIFY2(after != before, c.name);
            QVERIFY2(form->unsaved(c.kind), c.name);
            QCOMPARE(page->history().count(), 1);
            keys(Qt::CTRL | Qt::Key_Z);
            QVERIFY2(form->skin(c.kind) == before, c.name);
            QVERIFY2(!form->unsaved(c.kind), c.name);
            keys(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
            QVERIFY2(form->skin(c.kind) == after, c.name);
            QTest::mouseClick(page->undoButton, Qt::LeftButton);
            QVERIFY2(form->skin(c.kind) == before, c.name);
            keys(Qt::CTRL | Qt::Key_Y);
            QVERIFY2(form->skin(c.kind) == after, c.name);
            QTest::mouseClick(page->undoButton, Qt::LeftButton);
            QTest::mouseClick(page->againButton, Qt::LeftButton);
            QVERIFY2(form->skin(c.kind) == after, c.name);
        }
    }

    // Typing into one field is one step; the fields show the undone values.
    void typingInOneFieldIsOneStep() {
        click("btnclock");
        typeKeys("Eclockx", "123");
        typeKeys("Eclocky", "45");
        KindPage* page = form->page(SkinKind::clock);
        QCOMPARE(page->history().count(), 2);
        // Ctrl+Z inside the line edit undoes the skin, not just the edit's text.
        keys(Qt::CTRL | Qt::Key_Z);
        const auto& clock = std::get<tqsclock>(form->skin(SkinKind::clock));
        QCOMPARE(clock.centerY, 0);
        QCOMPARE(clock.centerX, 123);
        QCOMPARE(find<QLineEdit>("Eclocky")->text(), QStringLiteral("0"));
        keys(Qt::CTRL | Qt::Key_Z);
        QCOMPARE(clock.centerX, 0);
        QCOMPARE(find<QLineEdit>("Eclockx")->text(), QStringLiteral("0"));
        QVERIFY(!form->unsaved(SkinKind::clock));
    }

    // "重做", another kind and "打开皮肤" ask before unsaved edits go; cancel keeps them.
    void nothingIsLostWithoutAQuestion() {
        const QString other = copyOf("晴空.qsicon", "other.qsicon");
        const std::vector<std::pair<const char*, std::function<void()>>> leaving{
            {"redo", [&] { click("btnclockredo"); }},
            {"switch kind", [&] { click("btncpu"); }},
            {"open", [&] {
                 dialogs->files = {other};
                 click("BitBtn13");
             }}};
        for (const auto& [name, leave] : leaving) {
            form->startNew(SkinKind::clock);
            typeKeys("Eclockx", "9");
            dialogs->answers = {EditorDialogs::Answer::cancel};
            leave();
            QVERIFY2(dialogs->answers.empty(), name);
            QVERIFY2(form->shownKind() == SkinKind::clock, name);
            QCOMPARE(std::get<tqsclock>(form->skin(SkinKind::clock)).centerX, 9);
            // "No": the edits go and the new page comes.
            dialogs->answers = {EditorDialogs::Answer::no};
            if (std::string_view(name) == "open") dialogs->files = {other};
            leave();
            QVERIFY2(dialogs->answers.empty(), name);
            QVERIFY2(!form->unsaved(SkinKind::clock) || form->shownKind() != SkinKind::clock, name);
        }
        // Nothing to save: no question.
        dialogs->questions.clear();
        form->startNew(SkinKind::clock);
        click("btnclockredo");
        QVERIFY(dialogs->questions.isEmpty());
    }

    // Ctrl+S writes the file it came from, the same bytes as saving under a chosen name; the
    // title names the file and marks unsaved edits.
    void savesInPlace() {
        const QString file = copyOf("红蓝绿.qsclock", "mine.qsclock");
        QVERIFY(form->openFile(file));
        QCOMPARE(form->windowTitle(), QStringLiteral("Tolvane-皮肤制作器 - mine.qsclock[*]"));
        QVERIFY(!form->isWindowModified());
        typeKeys("Eclockx", "70");
        QVERIFY(form->isWindowModified());
        QVERIFY(form->saveTo(SkinKind::clock, path("chosen.qsclock")));
        form->openFile(file);
        typeKeys("Eclockx", "70");
        keys(Qt::CTRL | Qt::Key_S);
        QVERIFY(dialogs->saveExtensions.isEmpty());
        QVERIFY(!form->isWindowModified());
        QVERIFY(fileBytes(file) == fileBytes(path("chosen.qsclock")));
        QCOMPARE(loadSkin<tqsclock>(file.toStdString()).centerX, 70);

        // A new skin asks its name the first time only; "另存为" always, and the new name stays.
        click("btnclockredo");
        QCOMPARE(form->windowTitle(), QStringLiteral("Tolvane-皮肤制作器 - 未命名.qsclock[*]"));
        typeKeys("Eclocky", "3");
        dialogs->files = {path("new.qsclock")};
        keys(Qt::CTRL | Qt::Key_S);
        QCOMPARE(dialogs->saveExtensions.size(), 1);
        typeKeys("Eclocky", "4");
        keys(Qt::CTRL | Qt::Key_S);
        QCOMPARE(dialogs->saveExtensions.size(), 1);
        QCOMPARE(loadSkin<tqsclock>(path("new.qsclock").toStdString()).centerY, 4);
        dialogs->files = {path("copy.qsclock")};
        click("btnclocksaveas");
        QCOMPARE(dialogs->saveExtensions.size(), 2);
        QCOMPARE(form->fileOf(SkinKind::clock), path("copy.qsclock"));
        QCOMPARE(form->windowTitle(), QStringLiteral("Tolvane-皮肤制作器 - copy.qsclock[*]"));
    }

    // Dragging a label with the mouse moves it by the pointer's way in skin pixels, whatever the
    // zoom; the X/Y fields follow and the readout shows the pointer's skin place.
    void dragMovesAPartAndTheFieldsFollow() {
        QVERIFY(form->openFile(shippedSkin("晴空.qsicon")));
        KindPage* page = form->page(SkinKind::icon);
        page->setZoom(2.0);
        const auto& icon = std::get<tqsicon>(form->skin(SkinKind::icon));
        const QPoint start(icon.weekday.left, icon.weekday.top);
        const QRect box = page->scene()
                              .handles[static_cast<std::size_t>(
                                  handleOf(page, static_cast<const SkinPlace*>(&icon.weekday)))]
                              .box;
        const QPoint grab = box.topLeft() + QPoint(2, 2);
        drag(page, grab, grab + QPoint(10, -4));
        QCOMPARE(QPoint(icon.weekday.left, icon.weekday.top), start + QPoint(10, -4));
        QCOMPARE(find<QLineEdit>("editiconweekx")->text(), QString::number(start.x() + 10));
        QCOMPARE(find<QLineEdit>("editiconweeky")->text(), QString::number(start.y() - 4));
        const QPoint under = grab + QPoint(10, -4) - kPreviewOrigin;
        QCOMPARE(page->pointerLabel->text(), QStringLiteral("X: %1  Y: %2").arg(under.x()).arg(under.y()));
        QCOMPARE(page->history().count(), 1);

        // Arrow keys: one pixel, Shift ten; held keys are one step.
        QTest::keyClick(page->canvas(), Qt::Key_Left);
        QTest::keyClick(page->canvas(), Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(QPoint(icon.weekday.left, icon.weekday.top), start + QPoint(9, 6));
        QCOMPARE(page->history().count(), 2);
        page->history().undo();
        page->history().undo();
        QCOMPARE(QPoint(icon.weekday.left, icon.weekday.top), start);
    }

    // A part of another day is dragged: the day selector turns to it, so the fields show it.
    void draggingAnotherDaysPartTurnsTheSelector() {
        click("btnwea");
        KindPage* page = form->page(SkinKind::wea);
        auto& w = std::get<tqswea>(form->skin(SkinKind::wea));
        w.days[2].date.left = 150;
        w.days[2].date.top = 80;
        page->refreshPreview();
        const QRect box = page->scene()
                              .handles[static_cast<std::size_t>(
                                  handleOf(page, static_cast<const SkinPlace*>(&w.days[2].date)))]
                              .box;
        drag(page, box.center(), box.center() + QPoint(5, 5));
        QCOMPARE(find<QComboBox>("cbbwea")->currentIndex(), 2);
        QCOMPARE(find<QLineEdit>("Eweadatex")->text(), QStringLiteral("155"));
    }

    // Zoom: fit, 100 %, 200 %, 400 % and Ctrl + wheel; scroll bars when larger than the area;
    // transparent pixels over a checkerboard.
    void zoomAndCheckerboard() {
        QVERIFY(form->openFile(shippedSkin("红蓝绿.qsclock")));
        KindPage* page = form->page(SkinKind::clock);
        const QSize picture = page->scene().image.size();
        QCOMPARE(page->canvas()->size(), picture);
        page->setZoom(4.0);
        QCOMPARE(page->canvas()->size(), picture * 4);
        auto* area = page->findChild<QScrollArea*>(QStringLiteral("scrollclockyu"));
        QTRY_VERIFY(area->horizontalScrollBar()->isVisible() && area->verticalScrollBar()->isVisible());
        find<QComboBox>("zoomclock")->setCurrentIndex(0);
        const QSize fitted = page->canvas()->size();
        QVERIFY(fitted.width() <= area->maximumViewportSize().width());
        QVERIFY(fitted.height() <= area->maximumViewportSize().height());
        QVERIFY(fitted.width() >= area->maximumViewportSize().width() - 1 ||
                fitted.height() >= area->maximumViewportSize().height() - 1);
        page->setZoom(1.0);
        QWheelEvent wheel(QPointF(5, 5), page->canvas()->mapToGlobal(QPointF(5, 5)), {}, QPoint(0, 120),
                          Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(page->canvas(), &wheel);
        QCOMPARE(page->canvas()->zoom(), 2.0);

        // Around the picture and where its key colour was cut (its corner), the checkerboard.
        page->setZoom(4.0);
        const QImage shown = page->canvas()->grab().toImage();
        QCOMPARE(qAlpha(page->scene().image.pixel(kPreviewOrigin)), 0);
        const QColor grey(0xCC, 0xCC, 0xCC), white(Qt::white);
        QCOMPARE(shown.pixelColor(1, 1), grey);
        QCOMPARE(shown.pixelColor(9, 1), white);
        QCOMPARE(shown.pixelColor(kPreviewOrigin * 4 + QPoint(1, 1)), grey);
    }

    // The CPU's ten pictures at once, in name order (cpu2 before cpu10); too many or one bad
    // file changes nothing.
    void pictureSetsInNameOrder() {
        click("btncpu");
        QStringList files;
        for (int i = 10; i >= 1; --i) files << bitmapFile(QStringLiteral("cpu%1.bmp").arg(i), i, 3);
        dialogs->pictureSet = files;
        click("btncpupictures");
        const auto& cpu = std::get<tqscpu>(form->skin(SkinKind::cpu));
        for (int k = 0; k < 10; ++k)
            QCOMPARE(decodePicture(cpu.backgrounds[static_cast<std::size_t>(k)].picture).width, k + 1);
        QCOMPARE(form->page(SkinKind::cpu)->history().count(), 1);
        QVERIFY(!find<QLabel>("icpu9")->pixmap().isNull());

        const AnySkin before = form->skin(SkinKind::cpu);
        dialogs->pictureSet = files + QStringList{bitmapFile("extra.bmp", 2, 2)};
        click("btncpupictures");
        QCOMPARE(dialogs->errors.size(), 1);
        dialogs->pictureSet = {bitmapFile("a.bmp", 2, 2), path("missing.bmp")};
        click("btncpupictures");
        QCOMPARE(dialogs->errors.size(), 2);
        QVERIFY(form->skin(SkinKind::cpu) == before);
    }

    // "在桌面上试用" with no Tolvane running on the program folder: said so, nothing else happens.
    void tryingWithoutTolvaneSaysSo() {
        form->setProgramFolder(dir.path());
        click("btnclock");
        click("btnclocktry");
        QCOMPARE(dialogs->errors.size(), 1);
        QVERIFY2(dialogs->errors.front().contains(QStringLiteral("Tolvane没有运行")),
                 qPrintable(dialogs->errors.front()));
    }

    // A picture that cannot be read, is too large for a window or is no picture: a message
    // saying so, and the skin as it was.
    void unusablePicturesAreRefused() {
        std::ofstream(path("text.bmp").toStdString()) << "just some text";
        std::string damaged = encodeBmp(Image{4, 4, std::vector<std::uint32_t>(16, 0xFF000000)});
        damaged.resize(30);
        std::ofstream(path("damaged.bmp").toStdString(), std::ios::binary) << damaged;
        struct Case {
            QString file;
            QString says;
        };
        const std::vector<Case> cases{
            {path("missing.bmp"), QStringLiteral("无法读取")},
            {bitmapFile("wide.bmp", 4097, 1), QStringLiteral("图片太大(4097×1像素)")},
            {path("text.bmp"), QStringLiteral("不是图片")},
            {path("damaged.bmp"), QStringLiteral("已损坏")}};
        click("btnclock");
        const AnySkin before = form->skin(SkinKind::clock);
        for (const Case& c : cases) {
            dialogs->errors.clear();
            dialogs->files = {c.file};
            click("Button1");
            QCOMPARE(dialogs->errors.size(), 1);
            QVERIFY2(dialogs->errors.front().contains(c.says), qPrintable(dialogs->errors.front()));
            QVERIFY(dialogs->errors.front().contains(c.file));
            QVERIFY(form->skin(SkinKind::clock) == before);
            QVERIFY(!form->unsaved(SkinKind::clock));
        }
    }
};

QTEST_MAIN(EditorAuthoringTest)
#include "editorauthoring_test.moc"
