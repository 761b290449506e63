// The login and new-user dialogs: every message and check, driven through their handlers.
#include "core/appstate.h"
#include "core/dialogs.h"
#include "core/loginform.h"
#include "core/newuserform.h"
#include "core/settings.h"
#include "core/users.h"
#include "support/program_folder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

using namespace tlv;

// Each test gets a fresh temporary program folder and an empty message list, and dialogs are
// driven by calling their handlers directly.
class LoginFormsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TempProgramFolder> folder;
    // Texts passed to the message hook, in order; lastMessage() gives an empty string when none
    // came.
    QStringList messages;

    // Creates users directly in the database with a fixed date, bypassing the dialog's checks.
    void createUser(const char* name, std::optional<std::string_view> password) {
        CreateUser(folder->db(), apppath(), name, password, {2008, 8, 8});
    }
    QString lastMessage() const { return messages.isEmpty() ? QString() : messages.last(); }

    // Fills the new-user dialog and presses "确定"; true when it closed with a user created.
    bool submitNewUser(const QString& name, bool withPassword, const QString& p1, const QString& p2) {
        TFormnewuser dialog;
        dialog.Editname->setText(name);
        dialog.CheckBox1->setChecked(withPassword);
        // The tick handler is called by hand, since setChecked does not emit the clicked signal a
        // real click would.
        dialog.CheckBox1Click();
        dialog.Editp1->setText(p1);
        dialog.Editp2->setText(p2);
        // Runs the confirm handler directly; result() is Accepted only if every check passed and
        // the user was created.
        dialog.SpeedButton1Click();
        return dialog.result() == QDialog::Accepted;
    }

private slots:
    void init() {
        folder = std::make_unique<test::TempProgramFolder>();
        messages.clear();
        setMessageHook([this](const QString& text) {
            messages << text;
            return true;
        });
    }
    void cleanup() {
        // The hook is cleared before the folder is released, so no later dialog writes into this
        // test's list.
        setMessageHook({});
        folder.reset();
    }

    void newUserChecksInOrder_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("withPassword");
        QTest::addColumn<QString>("p1");
        QTest::addColumn<QString>("p2");
        QTest::addColumn<QString>("message");
        // Rows follow the order of the checks. An empty or blank name is reported first, even with
        // other faults present. Next comes a ticked box with no password, then differing
        // passwords, which are compared even when the box is unticked. Last is a name that matches
        // an existing one once trimmed and compared without regard to case.
        QTest::newRow("empty name") << "" << true << ""
                                    << "x"
                                    << "有没有名字的用户吗？";
        QTest::newRow("only spaces") << "   " << false << ""
                                     << ""
                                     << "有没有名字的用户吗？";
        QTest::newRow("password wanted, none typed") << "tom" << true << ""
                                                     << ""
                                                     << "真是奇怪竟然有人说要\r写密码而不填密码框";
        QTest::newRow("passwords differ") << "tom" << true << "a"
                                          << "b"
                                          << "我想您的记性不会这么差吧,两个密码不一样耶!";
        QTest::newRow("differ even unticked") << "tom" << false << "a"
                                              << ""
                                              << "我想您的记性不会这么差吧,两个密码不一样耶!";
        QTest::newRow("name taken, other case, spaces") << "  TAKEN " << false << ""
                                                        << ""
                                                        << "别人已注册的用户名竟然被您填上了对话框";
    }
    void newUserChecksInOrder() {
        QFETCH(QString, name);
        QFETCH(bool, withPassword);
        QFETCH(QString, p1);
        QFETCH(QString, p2);
        QFETCH(QString, message);
        // Each row starts with the one user "taken", so a refused submission must leave the count
        // at 1.
        createUser("taken", std::nullopt);
        QVERIFY(!submitNewUser(name, withPassword, p1, p2));
        QCOMPARE(lastMessage(), message);
        QCOMPARE(UserNames(folder->db()).size(), size_t(1));
    }

    void nameThatCannotBeAFileNameIsRefused() {
        // A slash cannot be part of a file name, so the name is refused with a message, and
        // neither a user nor a data-folder entry named a appears.
        QVERIFY(!submitNewUser("a/b", false, "", ""));
        QVERIFY(!messages.isEmpty());
        QVERIFY(UserNames(folder->db()).empty());
        QVERIFY(!std::filesystem::exists(apppath() / "data" / "a"));
    }

    void newUserIsCreatedWithNameAsTyped() {
        // With the box unticked, the matching passwords are ignored, and the leading space is kept
        // in the stored name.
        QVERIFY(submitNewUser(" 小明", false, "same", "same")); // unticked: no password
        QVERIFY(messages.isEmpty());
        auto user = FindUser(folder->db(), " 小明");
        QVERIFY(user && user->noPassword);
        // The user's note file is named after the user name, leading space included, followed by
        // note.dat.
        QVERIFY(std::filesystem::exists(apppath() / "data" / " 小明note.dat"));
    }

    void loginWithoutUsersAsksToCreateOne() {
        TFormlogin login;
        login.FillUserList();
        QCOMPARE(login.ComboBox1->count(), 0);
        login.sbloginClick();
        // With an empty list the login refuses and points to creating a user.
        QCOMPARE(lastMessage(), QString("请选择用户,若没有则点击\"新建用户\""));
        QVERIFY(!login.succeeded());
    }

    void loginChecksThePassword() {
        createUser("o'neil", std::string_view("Secret"));
        createUser("nopw", std::nullopt);
        TFormlogin login;
        login.FillUserList();
        QCOMPARE(login.ComboBox1->count(), 2);
        // o'neil was created first, with ID 1, and is the current entry; the quote in the name
        // must survive storage.
        QCOMPARE(login.ComboBox1->currentText(), QString("o'neil"));

        login.Edit1->setText("wrong");
        login.sbloginClick();
        QCOMPARE(lastMessage(), QString("密码错了!"));
        // A wrong password leaves the typed text in place and does not log in.
        QCOMPARE(login.Edit1->text(), QString("wrong"));
        QVERIFY(!login.succeeded());

        login.Edit1->setText("sECRET"); // the login ignores letter case
        login.sbloginClick();
        QVERIFY(login.succeeded());
        QCOMPARE(curuser.name, std::string("o'neil"));
        // A successful login fills the global curuser with the chosen user's name and ID.
        QCOMPARE(curuser.ID, 1);
    }

    void twentyCharactersCountAnEmojiAsOneAndNeverSplitIt() {
        TFormnewuser dialog;
        // 名 is one UTF-16 unit and the emoji is a surrogate pair of two, so the name box must
        // count characters, not units.
        const QString nineteen = QString(19, QChar(u'名'));
        const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");
        dialog.Editname->setText(nineteen + smile);
        QCOMPARE(dialog.Editname->text(), nineteen + smile);
        dialog.Editname->setText(QString(20, QChar(u'名')) + smile);
        // 20 characters plus an emoji exceed the limit of 20, and the emoji is dropped whole
        // instead of being split into half a pair.
        QCOMPARE(dialog.Editname->text(), QString(20, QChar(u'名')));
        dialog.Editname->setText(QString(19, QChar(u'a')) + smile + smile);
        // 19 letters plus two emoji make 21 characters, so only the last emoji goes.
        QCOMPARE(dialog.Editname->text(), QString(19, QChar(u'a')) + smile);
        QVERIFY(submitNewUser(nineteen + smile, false, "", ""));
        // The stored name is the UTF-8 of exactly what was typed.
        QCOMPARE(UserNames(folder->db()), std::vector<std::string>{(nineteen + smile).toStdString()});
    }

    void aStoredNameThatIsNotUtf8StillLogsIn() {
        const std::string name = "bad\xC3(name";
        // The blob literal x'C3' puts a lone byte into the name, which makes it invalid UTF-8.
        folder->db().exec(
            "INSERT INTO tableuser (ID, name, isnopassword) VALUES (7, 'bad' || x'C3' || '(name', 1)");
        TFormlogin login;
        login.FillUserList();
        QCOMPARE(login.ComboBox1->count(), 1);
        // isnopassword is 1, so logging in with an empty password box succeeds.
        login.sbloginClick();
        QVERIFY(login.succeeded());
        QCOMPARE(curuser.ID, 7);
        // The user is found by ID 7, and curuser.name keeps the stored bytes unchanged.
        QCOMPARE(curuser.name, name);
    }

    void userWithoutPasswordIgnoresWhatIsTyped() {
        createUser("nopw", std::nullopt);
        TFormlogin login;
        login.FillUserList();
        login.Edit1->setText("anything");
        // Pressing Return in the password box triggers the login.
        QTest::keyClick(login.Edit1, Qt::Key_Return); // Enter logs in
        QVERIFY(login.succeeded());
        QCOMPARE(curuser.ID, 1);
    }

    void autoLoginMarksOnlyTheChosenUser() {
        createUser("a", std::nullopt);
        createUser("b", std::nullopt);
        UpdateAutoLogin(folder->db(), "a");
        TFormlogin login;
        login.FillUserList();
        // Index 1 is b; logging in with the box ticked moves the auto-login mark from a to b.
        login.ComboBox1->setCurrentIndex(1);
        login.CheckBox1->setChecked(true);
        login.sbloginClick();
        QVERIFY(login.succeeded());
        auto autoUser = FindAutoLoginUser(folder->db());
        QVERIFY(autoUser);
        QCOMPARE(autoUser->name, std::string("b"));
    }

    void strayRowsVanishFromTheList() {
        createUser("real", std::nullopt);
        // A row with ID 0 is left out of the list.
        folder->db().exec("insert into tableuser (ID, name) values (0, 'ghost')");
        TFormlogin login;
        login.FillUserList();
        QCOMPARE(login.ComboBox1->count(), 1);
        QCOMPARE(login.ComboBox1->itemText(0), QString("real"));
    }
};

QTEST_MAIN(LoginFormsTest)
#include "login_forms_test.moc"
