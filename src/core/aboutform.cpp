/*
 * Builds the modeless about window from hand-placed labels and buttons. It keeps at most one
 * window open through a static QPointer, which showAbout checks before creating a new one.
 */
#include "core/aboutform.h"

#include "core/artwork.h"
#include "core/dialogs.h"
#include "core/links.h"
#include "platform/platform.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace tlv {

namespace {

QPointer<TFormabout>& openAbout() {
    // A QPointer turns null when its window is deleted, which WA_DeleteOnClose does on close, so
    // the next showAbout builds a fresh window.
    static QPointer<TFormabout> about;
    return about;
}

} // namespace

TFormabout::TFormabout(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Formabout"));
    setWindowTitle(QStringLiteral("作者介绍"));
    setWindowIcon(programIcon());
    setModal(false);
    setAttribute(Qt::WA_DeleteOnClose);
    resize(400, 220);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(programPicture(96));
    Image1->setGeometry(20, 24, 96, 96);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Label1->setTextFormat(Qt::PlainText);
    Label1->setText(QStringLiteral("Tolvane v3.0\n\n"
                                   "一个住在任务栏里的桌面小助手：时钟、农历、天气、通讯录、"
                                   "便条、定时提醒和壁纸轮换。\n\n"
                                   "作者的主页、论坛和博客上有新版本、新皮肤，也欢迎留下意见。"));
    Label1->setGeometry(136, 20, 244, 130);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto addButton = [this](const char* name, const char* caption, int x, const char* link) {
        auto* button = new QPushButton(QString::fromUtf8(caption), this);
        button->setObjectName(QString::fromLatin1(name));
        button->setGeometry(x, 170, 80, 30);
        // With auto-default off, pressing Enter does not trigger whichever button has focus.
        button->setAutoDefault(false);
        // The close button gets no link; it is connected to close right after it is created.
        if (link) connect(button, &QPushButton::clicked, this, [link] { platform().openDocument(link); });
        return button;
    };
    btnhome = addButton("btnhome", "作者主页", 20, links::kHomePage);
    btnforum = addButton("btnforum", "论坛", 112, links::kForum);
    btnblog = addButton("btnblog", "博客", 204, links::kBlog);
    btnclose = addButton("btnclose", "关闭", 300, nullptr);
    connect(btnclose, &QPushButton::clicked, this, &QDialog::close);

    makeFixedDialog(this);
    centreOnScreen(this);
}

TFormabout* TFormabout::showAbout() {
    QPointer<TFormabout>& about = openAbout();
    // Made without a parent, so it is its own top-level window.
    if (!about) about = new TFormabout;
    about->show();
    about->raise();
    about->activateWindow();
    return about;
}

} // namespace tlv
