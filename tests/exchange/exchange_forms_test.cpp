// The exchange's items on the real forms: the tray item "导出日历" and the contacts manager's
// "导入" and "导出", as registered at start-up.
#include "core/settings.h"
#include "core/trayitems.h"
#include "exchange/calendarexportitem.h"
#include "exchange/registry.h"
#include "organizer/callform.h"
#include "organizer/contacts.h"
#include "support/form_harness.h"
#include "text/listfile.h"

#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

using namespace tlv;

class ExchangeFormsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::FormHarness> h;

    // Reads the logged-in user's contacts from the harness database on each call, so it sees
    // whatever the forms have just written.
    ContactBook book() { return ContactBook(h->folder.db(), curuser.ID); }

private slots:
    // Each test gets a new harness, so messages and the database start empty; the exchange items
    // are registered in its context before the login.
    void init() {
        h = std::make_unique<test::FormHarness>();
        registerExchange(h->context);
        h->login();
    }
    void cleanup() { h.reset(); }

    // Three clicks of the same item, each with a different chooser: cancelled, a writable path,
    // and a path in a folder that does not exist.
    void theTrayItemExportsTheCalendarToTheChosenFile() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("日历.ics"));
        setCalendarFileChooser([] { return QString(); }); // cancelled: nothing written, nothing said
        h->click(items::calendarExport);
        QVERIFY(!QFile::exists(file));
        QVERIFY(h->messages.isEmpty());
        setCalendarFileChooser([file] { return file; });
        h->click(items::calendarExport);
        QCOMPARE(h->messages, QStringList{QStringLiteral("已导出生日、节日和任务到\n") + file});
        const std::string text = readFileBytes(file.toStdString());
        // The national holiday appears without any user data being added, with the iCalendar CRLF
        // line ending.
        QVERIFY(text.find("SUMMARY:国庆节\r\n") != std::string::npos);
        // A folder that does not exist: the message says so.
        setCalendarFileChooser([&dir] { return dir.filePath(QStringLiteral("no/such.ics")); });
        h->click(items::calendarExport);
        // Only the prefix is fixed; the rest of the message carries the failure's details.
        QVERIFY(h->messages.last().startsWith(QStringLiteral("导出失败")));
    }

    void contactsComeInAndGoOutAsVCardFiles() {
        QTemporaryDir dir;
        const QString in = dir.filePath(QStringLiteral("in.vcf"));
        // Two cards: the second has only a NOTE, so it has no name. Its BEGIN is the file's 7th
        // line, which is the line the message names.
        writeFileAtomically(in.toStdString(), "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:甲\r\nTEL;TYPE=CELL:139\r\n"
                                              "CATEGORIES:同学\r\nEND:VCARD\r\nBEGIN:VCARD\r\nVERSION:3.0\r\n"
                                              "NOTE:无名\r\nEND:VCARD\r\n");
        auto m = std::make_unique<TFormcall>();
        // Keeps Qt from deleting the form when it closes, so the unique_ptr alone decides its
        // lifetime.
        m->setAttribute(Qt::WA_DeleteOnClose, false);
        QString chosen = in;
        // Captures chosen by reference, so reassigning it below redirects the later import and
        // export; the bool argument is ignored.
        m->chooseFile = [&chosen](bool) { return chosen; };
        QTest::mouseClick(m->sbimport, Qt::LeftButton);
        QCOMPARE(h->messages, QStringList{QStringLiteral("读取 2 张名片,添加 1 个,跳过 1 个\n"
                                                         "第7行: the card has no name (FN or N)")});
        // The first top-level item's first child is the group taken from CATEGORIES, and the
        // imported contact sits under it.
        QCOMPARE(m->TreeView1->topLevelItem(0)->child(0)->text(0), QStringLiteral("同学"));
        QCOMPARE(m->TreeView1->topLevelItem(0)->child(0)->child(0)->text(0), QStringLiteral("甲"));

        // A file that is no vCard changes nothing.
        chosen = dir.filePath(QStringLiteral("notes.txt"));
        writeFileAtomically(chosen.toStdString(), "hello\n");
        QTest::mouseClick(m->sbimport, Qt::LeftButton);
        QVERIFY(h->messages.last().startsWith(QStringLiteral("导入失败,通讯录没有改变")));
        // The failed import left the one contact from the first import untouched.
        QCOMPARE(book().contacts().size(), 1u);

        chosen = dir.filePath(QStringLiteral("out.vcf"));
        QTest::mouseClick(m->sbexport, Qt::LeftButton);
        QCOMPARE(h->messages.last(), QStringLiteral("已导出 1 个联系人到\n") + chosen);
        const std::string out = readFileBytes(chosen.toStdString());
        // Export adds an N line built from the name, "甲;;;;", although the imported card had only
        // FN.
        QVERIFY(out.find("FN:甲\r\nN:甲;;;;\r\nTEL;TYPE=CELL:139\r\n") != std::string::npos);
    }
};

QTEST_MAIN(ExchangeFormsTest)
#include "exchange_forms_test.moc"
