/*
 * The login dialog. run() clears the success flag, fills the user list from the database and shows
 * the dialog modally. sbloginClick checks the chosen user and the password against the database.
 * On success it sets curuser and the flag, then accepts. An event filter on the user list and the
 * password box turns Enter into a login attempt. The new-user button opens the new-user dialog and
 * refills the list afterwards.
 */
#include "core/loginform.h"

#include "core/appstate.h"
#include "core/artwork.h"
#include "core/database.h"
#include "core/dialogs.h"
#include "core/newuserform.h"
#include "core/settings.h"
#include "core/users.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cstdlib>

namespace tlv {

TFormlogin::TFormlogin(QWidget* parent) : QDialog(parent) {
    setObjectName("Formlogin");
    setWindowTitle("欢迎使用Tolvane");
    setWindowIcon(programIcon());
    resize(380, 236);

    auto* banner = new QLabel(this);
    banner->setPixmap(loginBanner(380, 80));
    banner->setGeometry(0, 0, 380, 80);

    auto label = [this](const QString& text, int x, int y) {
        auto* l = new QLabel(text, this);
        l->move(x, y);
        l->adjustSize();
        return l;
    };
    label("用户名", 32, 100);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName("ComboBox1");
    ComboBox1->setGeometry(90, 95, 170, 26);

    label("密码", 32, 136);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName("Edit1");
    limitCharacters(Edit1, 20);
    Edit1->setEchoMode(QLineEdit::Password);
    Edit1->setGeometry(90, 131, 170, 26);
    label("(无密码则留空)", 266, 136)->setStyleSheet("color: #666");

    CheckBox1 = new QCheckBox("自动登录", this);
    CheckBox1->setObjectName("CheckBox1");
    CheckBox1->move(90, 163);
    CheckBox1->adjustSize();

    sblogin = new QPushButton("登录", this);
    sblogin->setObjectName("sblogin");
    sblogin->setGeometry(90, 192, 80, 28);
    SpeedButton1 = new QPushButton("新建用户", this);
    SpeedButton1->setObjectName("SpeedButton1");
    SpeedButton1->setGeometry(180, 192, 80, 28);
    // With auto-default off, no focused button becomes the default. Enter is then left to the
    // event filter.
    for (QPushButton* b : {sblogin, SpeedButton1}) b->setAutoDefault(false);

    auto* version = label("v3.0 正式版", 276, 190);
    version->setStyleSheet("color: #1d4e89");
    label("发布时间:07-08-08", 276, 208)->setStyleSheet("color: #666; font-size: 10px");
    version->raise();

    connect(sblogin, &QPushButton::clicked, this, &TFormlogin::sbloginClick);
    connect(SpeedButton1, &QPushButton::clicked, this, &TFormlogin::SpeedButton1Click);
    ComboBox1->installEventFilter(this);
    Edit1->installEventFilter(this);

    makeFixedDialog(this);
    centreOnScreen(this);
}

bool TFormlogin::run() {
    // The flag is cleared so that a later run closed without a login returns false.
    success_ = false;
    FillUserList();
    exec();
    return success_;
}

// Enter in the user list or the password box logs in.
bool TFormlogin::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            sbloginClick();
            // Returning true stops the key here, so it reaches neither the widget nor the dialog.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TFormlogin::FillUserList() {
    ComboBox1->clear();
    Database& db = database();
    RemoveStrayUsers(db);
    // Each entry keeps the stored bytes: a name that is not valid UTF-8 shows altered but logs in.
    for (const auto& name : UserNames(db))
        ComboBox1->addItem(QString::fromStdString(name), QByteArray::fromStdString(name));
    // The first user is preselected. An empty list leaves index -1, and sbloginClick then asks the
    // person to choose or create a user.
    ComboBox1->setCurrentIndex(ComboBox1->count() > 0 ? 0 : -1);
}

void TFormlogin::sbloginClick() {
    const QString chosen = ComboBox1->currentText();
    if (chosen.isEmpty() || ComboBox1->currentIndex() < 0) {
        showMessage(this, "请选择用户,若没有则点击\"新建用户\"");
        return;
    }
    std::optional<UserRow> user;
    try {
        // The name sent is the stored bytes kept as item data, not the text shown, so a name
        // altered for display still matches.
        user = CheckLogin(database(), ComboBox1->currentData().toByteArray().toStdString(),
                          Edit1->text().toStdString());
    } catch (const DatabaseError&) {
        // Nobody is logged in yet, so there is nothing to save.
        showMessage(this, "程序出错!");
        // Exits the process with status 1 after the message is closed.
        std::exit(1);
    }
    if (!user) {
        showMessage(this, "密码错了!");
        return;
    }
    success_ = true;
    // Automatic login is only recorded here, never cleared, when the box is ticked.
    if (CheckBox1->isChecked()) UpdateAutoLogin(database(), user->name);
    curuser.name = user->name;
    curuser.ID = user->id;
    accept();
}

void TFormlogin::SpeedButton1Click() {
    TFormnewuser dialog(this);
    // The fields are reset, and the password boxes disabled to match the unticked box.
    // CheckBox1Click enables them again when the box is clicked.
    dialog.CheckBox1->setChecked(false);
    dialog.Editp1->setEnabled(false);
    dialog.Editp2->setEnabled(false);
    dialog.Editname->clear();
    dialog.Editp1->clear();
    dialog.Editp2->clear();
    // 230/255 gives an opacity of about 0.9.
    dialog.setWindowOpacity(230 / 255.0);
    dialog.exec();
    // The list is refilled whether the dialog was accepted or cancelled, so a new user appears at
    // once.
    FillUserList();
}

} // namespace tlv
