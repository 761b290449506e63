/*
 * The dialog that creates a user. The password box enables or disables the two password fields.
 * SpeedButton1Click checks the name and the passwords in turn, confirms the trimmed name is free,
 * and calls CreateUser. The dialog closes only when that call succeeds, and Cancel rejects it.
 */
#include "core/newuserform.h"

#include "core/appstate.h"
#include "core/artwork.h"
#include "core/clock.h"
#include "core/database.h"
#include "core/dialogs.h"
#include "core/users.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tlv {
TFormnewuser::TFormnewuser(QWidget* parent) : QDialog(parent) {
    setObjectName("Formnewuser");
    setWindowTitle("新建用户");
    setWindowIcon(programIcon());
    resize(300, 214);

    auto label = [this](const QString& text, int y) {
        auto* l = new QLabel(text, this);
        l->setGeometry(24, y, 100, 24);
    };
    auto edit = [this](const char* name, int y, bool secret) {
        auto* e = new QLineEdit(this);
        e->setObjectName(name);
        limitCharacters(e, 20);
        if (secret) e->setEchoMode(QLineEdit::Password);
        e->setGeometry(128, y, 150, 24);
        return e;
    };
    label("请输入用户名", 20);
    Editname = edit("Editname", 20, false);
    CheckBox1 = new QCheckBox("设定密码", this);
    CheckBox1->setObjectName("CheckBox1");
    CheckBox1->setGeometry(24, 56, 120, 24);
    label("请输入密码", 88);
    Editp1 = edit("Editp1", 88, true);
    label("再次输入密码", 122);
    Editp2 = edit("Editp2", 122, true);

    SpeedButton1 = new QPushButton("确定", this);
    SpeedButton1->setObjectName("SpeedButton1");
    SpeedButton1->setGeometry(60, 166, 80, 28);
    SpeedButton2 = new QPushButton("取消", this);
    SpeedButton2->setObjectName("SpeedButton2");
    SpeedButton2->setGeometry(160, 166, 80, 28);
    for (QPushButton* b : {SpeedButton1, SpeedButton2}) b->setAutoDefault(false);

    connect(CheckBox1, &QCheckBox::clicked, this, &TFormnewuser::CheckBox1Click);
    connect(SpeedButton1, &QPushButton::clicked, this, &TFormnewuser::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &QDialog::reject);

    makeFixedDialog(this);
    centreOnScreen(this);
}

void TFormnewuser::CheckBox1Click() {
    // clicked fires only on a user's click, not on setChecked, so callers that set the box in code
    // also set the fields themselves.
    bool on = CheckBox1->isChecked();
    Editp1->setEnabled(on);
    Editp2->setEnabled(on);
    if (on) Editp1->setFocus();
}

void TFormnewuser::SpeedButton1Click() {
    // A name of nothing but spaces would be a blank line in the login list.
    if (TrimSpaces(Editname->text().toStdString()).empty()) {
        showMessage(this, "有没有名字的用户吗？");
        return;
    }
    // An empty first password is refused only when the box is ticked. Unticked, both boxes are
    // disabled and normally empty, so the comparison below passes.
    if (CheckBox1->isChecked() && Editp1->text().isEmpty()) {
        showMessage(this, "真是奇怪竟然有人说要\r写密码而不填密码框");
        return;
    }
    if (Editp1->text() != Editp2->text()) {
        showMessage(this, "我想您的记性不会这么差吧,两个密码不一样耶!");
        return;
    }
    Database& db = database();
    // The free-name check uses the name with surrounding spaces trimmed.
    if (!IsNameFree(db, TrimSpaces(Editname->text().toStdString()))) {
        showMessage(this, "别人已注册的用户名竟然被您填上了对话框");
        // The name is cleared and focused so another one can be typed straight away.
        Editname->clear();
        Editname->setFocus();
        return;
    }
    const std::string name = Editname->text().toStdString();
    const std::string password = Editp1->text().toStdString();
    try {
        // Passing std::nullopt creates the user without a password. The data folder and today's
        // date from clock() go along with it.
        CreateUser(db, apppath(), name,
                   CheckBox1->isChecked() ? std::optional<std::string_view>(password) : std::nullopt,
                   clock().today());
    } catch (const UserError& e) {
        // A name that cannot be part of a file name: the user may type another one.
        showMessage(this, QString::fromUtf8(e.what()));
        Editname->setFocus();
        return;
    }
    // The dialog closes only after the user was created.
    accept();
}

} // namespace tlv
