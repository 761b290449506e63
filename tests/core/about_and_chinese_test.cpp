// The about window (modeless, its three pages opened through the platform) and the parts of the
// interface Qt draws itself: Chinese button texts and "*" in password boxes.
#include "core/aboutform.h"
#include "core/chineseui.h"
#include "core/links.h"
#include "platform/fake_platform.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTest>

using namespace tlv;

// Each test runs with the fake platform installed, so opening a page only appends "open <link>" to
// fake.calls, as the comparison below expects. Cleanup removes the fake again, so nothing later
// calls into it once this object is gone.
class AboutAndChineseTest : public QObject {
    Q_OBJECT

    FakePlatform fake;

private slots:
    void init() { setPlatform(&fake); }
    void cleanup() { setPlatform(nullptr); }

    void aboutIsModelessAndOpensTheThreePages() {
        QPointer<TFormabout> about = TFormabout::showAbout();
        QVERIFY(about->isVisible());
        QVERIFY(!about->isModal());
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        QVERIFY(!about->Image1->pixmap().isNull());
        // A second call must hand back the same live window rather than create another.
        QCOMPARE(TFormabout::showAbout(), about.data()); // one window, brought to the front

        // The clicks go in home, forum, blog order, and fake.calls must hold exactly those three
        // opens in that order.
        for (QPushButton* b : {about->btnhome, about->btnforum, about->btnblog}) b->click();
        const std::vector<std::string> opened{std::string("open ") + links::kHomePage,
                                              std::string("open ") + links::kForum,
                                              std::string("open ") + links::kBlog};
        QCOMPARE(fake.calls, opened);
        about->btnclose->click();
        // Closing only schedules deletion, so the event loop gets a turn and pending deferred
        // deletes are flushed before the QPointer is expected to be null.
        QTest::qWait(0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!about);
    }

    void qtsOwnTextsAreChineseAndPasswordsShowStars() {
        QApplication& app = *qApp;
        // Fails with this message when the Chinese interface cannot be installed, since the button
        // checks below depend on it.
        QVERIFY2(installChineseInterface(app), "qt6-translations-l10n is not installed");
        QMessageBox box(QMessageBox::Question, "Tolvane", "?", QMessageBox::Yes | QMessageBox::No);
        // Ampersands are stripped and only the first character is compared, so an accelerator mark
        // or extra shortcut text in the button does not affect the check.
        QCOMPARE(box.button(QMessageBox::Yes)->text().remove('&').left(1), QString("是"));
        QCOMPARE(box.button(QMessageBox::No)->text().remove('&').left(1), QString("否"));
        QLineEdit password;
        password.setEchoMode(QLineEdit::Password);
        // The style's password-character hint must equal the code point of '*'.
        QCOMPARE(password.style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, &password),
                 int('*'));
    }
};

QTEST_MAIN(AboutAndChineseTest)
#include "about_and_chinese_test.moc"
