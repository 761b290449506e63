// The contacts manager and the contacts window: groups and contacts through the manager's buttons,
// the search, the window's pages and its per-name menu.
#include "core/database.h"
#include "core/settings.h"
#include "core/trayitems.h"
#include "organizer/callform.h"
#include "organizer/contacts.h"
#include "organizer/contactsitems.h"
#include "organizer/contactswindow.h"
#include "organizer/newcallform.h"
#include "skin/floatingwindows.h"
#include "skin/textbox.h"
#include "support/form_harness.h"
#include "text/listfile.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

using namespace tlv;

// The manager's prompts are answered from the answers queue, and its new-contact dialog is handled
// by a runDialog stub that each test sets. Each prompt takes the next queued answer, so a test
// queues one answer for every prompt it causes.
class ContactsFormsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::FormHarness> h;
    QStringList answers; // texts typed into the input boxes, in turn

    // A new ContactBook over the harness database is made for each call, so every check reads what
    // the forms wrote.
    ContactBook book() { return ContactBook(h->folder.db(), curuser.ID); }
    // qobject_cast gives null when there is no contacts window or it is of another type.
    TFormfucall* window() { return qobject_cast<TFormfucall*>(h->windows.window(WindowKey::call)); }

    std::unique_ptr<TFormcall> manager(std::function<void()> closed = {}) {
        auto m = std::make_unique<TFormcall>(std::move(closed));
        // With WA_DeleteOnClose off, close() leaves the object alive for the unique_ptr that owns
        // it, so it is not deleted twice.
        m->setAttribute(Qt::WA_DeleteOnClose, false);
        // The prompt's title, text and default value are ignored; only the queued answer counts.
        m->askText = [this](const QString&, const QString&, const QString&) { return answers.takeFirst(); };
        return m;
    }

    // The contacts are named 人1 to 人count, in order, in a group made first.
    void addContacts(const char* group, int count) {
        book().addGroup(group);
        const int id = book().group(group)->id;
        for (int i = 1; i <= count; ++i) {
            Contact c;
            c.name = "人" + std::to_string(i);
            book().addContact(id, c);
        }
    }

private slots:
    void init() {
        h = std::make_unique<test::FormHarness>();
        // The contacts items are registered before the login.
        registerContacts(h->context);
        h->login();
    }
    void cleanup() { h.reset(); }

    void groupsAndContactsThroughTheManager() {
        auto m = manager();
        // With no group, the add-contact button does nothing.
        m->sbcaddClick(); // no group yet: nothing happens
        QVERIFY(book().contacts().empty());
        // The answers go in order: a new group, the same name again (which brings the one
        // message), then "全部" and an empty name, which add nothing. ComboBox1 lists "全部" ahead of
        // the one group.
        answers = {"朋友", "朋友", "全部", ""};
        m->sbgaddClick();
        m->sbgaddClick();
        QCOMPARE(h->messages, QStringList{"恭喜你,已注册的群组名竟然被您填上了对话框"});
        m->sbgaddClick();
        m->sbgaddClick();
        QCOMPARE(book().groups().size(), 1u);
        QCOMPARE(m->ComboBox1->count(), 2);
        QCOMPARE(m->cgroup->count(), 1);

        // The stub returns false, which cancels the dialog, when the dialog is not on the new
        // group. It also returns false when February 1980, a leap year, does not offer 29 days.
        // The quote and percent sign in the name check that it is stored as written.
        m->runDialog = [](TFormnewcall& dialog) {
            if (dialog.cbgroup->currentText() != QStringLiteral("朋友")) return false;
            dialog.ename->setText(QStringLiteral("O'Neil 100%"));
            dialog.emobilephone->setText(QStringLiteral("139"));
            dialog.CheckBoxisknow->setChecked(true);
            dialog.eyear->setText(QStringLiteral("1980"));
            dialog.cmon->setCurrentText(QStringLiteral("2"));
            if (dialog.cday->count() != 29) return false;
            dialog.cday->setCurrentText(QStringLiteral("29"));
            return true;
        };
        m->sbcaddClick();
        QCOMPARE(book().contacts().size(), 1u);
        const Contact added = book().contacts().front();
        QCOMPARE(QString::fromStdString(added.name), QStringLiteral("O'Neil 100%"));
        QCOMPARE(added.birthdayText(), std::string("1980.2.29"));
        QCOMPARE(m->ListView1->rowCount(), 1);
        // Column 13 of the list holds the birthday text.
        QCOMPARE(m->ListView1->item(0, 13)->text(), QStringLiteral("1980.2.29"));

        // The tree: root, group, contact; a click shows the details.
        QTreeWidgetItem* contactItem = m->TreeView1->topLevelItem(0)->child(0)->child(0);
        m->TreeView1->setCurrentItem(contactItem);
        m->TreeView1Click();
        QVERIFY(m->Labelcall->text().startsWith(
            QStringLiteral("群组:朋友\n姓名:O'Neil 100%\n性别:男\n手机:139")));

        // Modify without changes keeps the birthday.
        m->runDialog = [](TFormnewcall&) { return true; };
        m->sbcfixClick();
        QCOMPARE(book().contacts().front().birthdayText(), std::string("1980.2.29"));

        // The search: a contains-match, % as itself.
        m->PageControl1->setCurrentIndex(TFormcall::searchPage);
        m->cbname->setChecked(true);
        // "0%" is found inside "O'Neil 100%", so the % matches itself. "%%" matches nobody, which
        // brings the message and leaves the results on page 0.
        m->ename->setText(QStringLiteral("0%"));
        m->SpeedButton9Click();
        QCOMPARE(m->PageControl2->currentIndex(), 1);
        QCOMPARE(m->ListView2->rowCount(), 1);
        m->ename->setText(QStringLiteral("%%"));
        m->SpeedButton9Click();
        QCOMPARE(h->messages.last(), QStringLiteral("呵呵,没有人符合条件,换个条件吧!^_^"));
        QCOMPARE(m->PageControl2->currentIndex(), 0);

        // Delete on the tree page, after a Yes.
        m->PageControl1->setCurrentIndex(TFormcall::treePage);
        m->TreeView1->setCurrentItem(m->TreeView1->topLevelItem(0)->child(0)->child(0));
        m->sbcdelClick();
        QVERIFY(book().contacts().empty());
    }

    void lunarBirthdayIsEnteredAndShownAsALunarDate() {
        auto m = manager();
        answers = {"家人"};
        m->sbgaddClick();
        QString failure;
        // QVERIFY cannot be used in a lambda that returns bool, so each problem is written to
        // failure and checked after the dialog.
        m->runDialog = [&failure](TFormnewcall& dialog) {
            dialog.ename->setText(QStringLiteral("奶奶"));
            dialog.CheckBoxisknow->setChecked(true);
            QTest::keyClicks(dialog.eyear, QStringLiteral("2033"));
            if (dialog.cmon->findText(QStringLiteral("闰11")) != -1)
                failure = "leap month offered before 农历生日";
            dialog.CheckBoxlunar->setChecked(true);
            // 2033 has a leap eleventh month of 29 days, offered right after the eleventh.
            if (dialog.cmon->count() != 13 || dialog.cmon->itemText(11) != QStringLiteral("闰11"))
                failure = "no 闰11 after 11";
            // Months 1 to 11 take indexes 0 to 10, so index 11 is 闰11.
            dialog.cmon->setCurrentIndex(11);
            if (dialog.cday->count() != 29) failure = "leap eleventh month is not 29 days";
            dialog.cday->setCurrentText(QStringLiteral("29"));
            // A year without that leap month keeps the ordinary one; back to 2033 and 闰11 again.
            dialog.eyear->clear();
            QTest::keyClicks(dialog.eyear, QStringLiteral("2034"));
            if (dialog.cmon->count() != 12 || dialog.cmon->currentText() != QStringLiteral("11"))
                failure = "2034 kept a leap month";
            dialog.eyear->clear();
            QTest::keyClicks(dialog.eyear, QStringLiteral("2033"));
            dialog.cmon->setCurrentText(QStringLiteral("闰11"));
            dialog.cday->setCurrentText(QStringLiteral("29"));
            return true;
        };
        m->sbcaddClick();
        QCOMPARE(failure, QString());
        const Contact added = book().contacts().front();
        // The month is stored as "11". The leap month is marked by birthlunar, not by the month
        // text.
        QCOMPARE(added.birthlunar, int(kBirthLunarLeap));
        QCOMPARE(added.birthmon, std::string("11"));
        QCOMPARE(added.birthday, std::string("29"));
        // The list shows a lunar birthday with the 农历 prefix and the leap month as 闰11.
        QCOMPARE(m->ListView1->item(0, 13)->text(), QStringLiteral("农历2033.闰11.29"));

        // Modify: the dialog opens on the lunar date; confirming unchanged keeps it.
        m->TreeView1->setCurrentItem(m->TreeView1->topLevelItem(0)->child(0)->child(0));
        m->runDialog = [&failure](TFormnewcall& dialog) {
            if (!dialog.CheckBoxlunar->isChecked() || dialog.cmon->currentText() != QStringLiteral("闰11") ||
                dialog.cday->currentText() != QStringLiteral("29"))
                failure = "loaded " + dialog.cmon->currentText() + "." + dialog.cday->currentText();
            return true;
        };
        m->sbcfixClick();
        QCOMPARE(failure, QString());
        QCOMPARE(book().contacts().front().birthdayText(), std::string("农历2033.闰11.29"));

        // Unchecked, the same fields are a solar birthday again.
        m->TreeView1->setCurrentItem(m->TreeView1->topLevelItem(0)->child(0)->child(0));
        m->runDialog = [](TFormnewcall& dialog) {
            // Clearing the lunar box turns the same fields into the solar date 2033.12.31, stored
            // as kBirthSolar.
            dialog.CheckBoxlunar->setChecked(false);
            dialog.cmon->setCurrentText(QStringLiteral("12"));
            dialog.cday->setCurrentText(QStringLiteral("31"));
            return true;
        };
        m->sbcfixClick();
        QCOMPARE(book().contacts().front().birthdayText(), std::string("2033.12.31"));
        QCOMPARE(book().contacts().front().birthlunar, int(kBirthSolar));
    }

    void deletingAGroupNeedsAChoiceAndAYes() {
        addContacts("家人", 2);
        auto m = manager();
        m->PageControl1->setCurrentIndex(TFormcall::listPage);
        m->sbgdelClick(); // "全部" chosen
        QCOMPARE(h->messages.last(), QStringLiteral("\"全部\"可不是群组呀"));
        m->ComboBox1->setCurrentIndex(1);
        // A No to the question keeps the group and both its contacts. A Yes deletes the group and
        // its contacts together.
        h->answer = false;
        m->sbgdelClick();
        QCOMPARE(book().contacts().size(), 2u);
        h->answer = true;
        m->sbgdelClick();
        QVERIFY(book().groups().empty());
        QVERIFY(book().contacts().empty());
    }

    void contactsWindowPagesAndPerNameMenu() {
        addContacts("同事", 25);
        h->click("ncallshow");
        TFormfucall* w = window();
        QVERIFY(w);
        // The page size comes from the window's name labels. The page count rounds up; for
        // example, 10 per page gives (25 − 1) / 10 + 1 = 3 pages.
        const int perPage = static_cast<int>(w->nameLabels().size());
        QVERIFY(perPage > 0 && perPage < 25);
        const int pages = (25 - 1) / perPage + 1;
        QCOMPARE(w->Labelpage->text(), QStringLiteral("1/%1").arg(pages));
        QCOMPARE(w->Labelgroup->text(), QStringLiteral("全部"));
        QCOMPARE(w->nameLabels().front()->text(), QStringLiteral("人1"));
        h->click(items::contactsNextPage); // next page from the tray
        test::FormHarness::settle();
        QCOMPARE(w->Labelpage->text(), QStringLiteral("2/%1").arg(pages));
        QCOMPARE(w->nameLabels().front()->text(), QStringLiteral("人%1").arg(perPage + 1));
        // From page 2 the first click goes to page 1, and the second wraps round to the last page.
        // nnextClick on the last page wraps back to page 1.
        w->nlastClick();
        w->nlastClick(); // from page 1 to the last
        test::FormHarness::settle();
        QCOMPARE(w->page(), pages);
        // The last page holds what is left; for example, 10 per page gives 25 − 2 × 10 = 5 names.
        QCOMPARE(static_cast<int>(w->nameLabels().size()), 25 - (pages - 1) * perPage);
        w->nnextClick();
        QCOMPARE(w->page(), 1);

        // The per-name menu of the hovered name copies "label:value".
        Contact fields = *book().firstNamed("人1");
        fields.mobilephone = "13912345678";
        book().updateFirstNamed("人1", fields);
        // The events are settled so the window reloads 人1 with the new phone number before the
        // menu is built.
        test::FormHarness::settle();
        TTextBox* first = w->nameLabels().front();
        // Entering the first name label makes it the hovered name and shows Imagemove.
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QCoreApplication::sendEvent(first, &enter);
        QVERIFY(w->Imagemove->isVisible());
        w->PopupMenu2Popup();
        const QList<QAction*> items = w->PopupMenu2->actions();
        // The menu holds four actions, with the name at index 2 and the phone at index 3.
        // Triggering one copies its label:value text.
        QCOMPARE(items.size(), 4);
        QCOMPARE(items[2]->text(), QStringLiteral("姓名:人1"));
        items[3]->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("手机:13912345678"));
    }

    void closingTheManagerShowsAllContactsFromPageOne() {
        addContacts("同事", 25);
        h->click("ncallshow");
        // The window is moved to page 2, and a new empty group is added behind its back.
        window()->nnextClick();
        book().addGroup("空");
        {
            // The manager is closed and destroyed inside the block. Its closed callback redraws
            // the contacts window, which after settling shows page 1 of all groups.
            auto m = manager([this] { redrawContactsWindow(h->windows); });
            m->close();
        }
        test::FormHarness::settle();
        QCOMPARE(window()->page(), 1);
        QCOMPARE(window()->group(), TFormfucall::kAllGroupsId);
    }
};

QTEST_MAIN(ContactsFormsTest)
#include "contacts_forms_test.moc"
