/*
 * Runs the update dialog. Each check starts a detached worker thread that shares a Relay with the
 * dialog; the worker posts its result back only while relay->dialog still points at the dialog.
 * The destructor clears that pointer under the mutex and requests a stop, so a closed dialog is
 * never called back. "再次检测" stays disabled from the start of a check until showResult, and that
 * disabled state is what checking() reports.
 */
#include "core/updateform.h"

#include "core/appstate.h"
#include "core/artwork.h"
#include "core/dialogs.h"
#include "core/httpget.h"
#include "core/links.h"
#include "core/tdm.h"
#include "platform/platform.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <mutex>
#include <thread>

namespace tlv {

// What a worker shares with its dialog: the dialog while it lives, and a stop request for the
// download. The worker posts its result only while the dialog lives; the dialog never waits.
struct TFormupdate::Relay {
    // Guards dialog. The worker holds the lock from its check until the result is posted, so the
    // destructor cannot clear the pointer in between.
    std::mutex mutex;
    TFormupdate* dialog = nullptr;
    std::stop_source stop;
};

namespace {

// A version record is 32 bytes; a file of a few records is allowed, a web page is not needed.
constexpr HttpLimits kUpdateFileLimits{64 * 1024, std::chrono::seconds(30)};

QLabel* label(QWidget* parent, const char* name, const char* text) {
    auto* l = new QLabel(QString::fromUtf8(text), parent);
    l->setObjectName(name);
    return l;
}

} // namespace

TFormupdate::TFormupdate(Tdm& dm, QWidget* parent) : QDialog(parent), dm_(dm) {
    setObjectName("Formupdate");
    setWindowTitle("Tolvane--在线升级");
    // The dialog deletes itself when closed, which runs the destructor's hand-off to any running
    // worker.
    setAttribute(Qt::WA_DeleteOnClose);

    auto* picture = new QLabel(this);
    picture->setFixedSize(48, 48);
    picture->setPixmap(programIcon().pixmap(48, 48));

    Label1 = label(this, "Label1", "状态:");
    lstate = label(this, "lstate", "正在从网络获取信息...");
    Label3 = label(this, "Label3", "版本:");
    lversion = label(this, "lversion", "无");
    Label7 = label(this, "Label7", "发布日期:");
    ldate = label(this, "ldate", "无");
    QFont bold = lversion->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.3);
    lversion->setFont(bold);
    lversion->setStyleSheet("color: green");
    lstate->setMinimumWidth(230);

    auto* grid = new QGridLayout;
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(lstate, 0, 1);
    grid->addWidget(Label3, 1, 0);
    grid->addWidget(lversion, 1, 1);
    grid->addWidget(Label7, 2, 0);
    grid->addWidget(ldate, 2, 1);
    auto* top = new QHBoxLayout;
    top->addWidget(picture, 0, Qt::AlignTop);
    top->addSpacing(8);
    top->addLayout(grid, 1);

    BitBtn1 = new QPushButton("立即下载", this);
    BitBtn1->setObjectName("BitBtn1");
    btncheck = new QPushButton("再次检测", this);
    btncheck->setObjectName("btncheck");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {BitBtn1, btncheck}) {
        // No button becomes the dialog's default for Enter.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addSpacing(6);
    layout->addLayout(buttons);

    connect(BitBtn1, &QPushButton::clicked, this, &TFormupdate::BitBtn1Click);
    connect(btncheck, &QPushButton::clicked, this, &TFormupdate::btncheckClick);

    resize(sizeHint());
    makeFixedDialog(this);
    centreOnScreen(this);
    // The first check starts as soon as the dialog is built.
    btncheckClick();
}

TFormupdate::~TFormupdate() {
    if (!relay_) return;
    std::lock_guard lock(relay_->mutex);
    relay_->dialog = nullptr;
    // The stop token reaches HttpGet through the worker's downloader.
    relay_->stop.request_stop();
}

bool TFormupdate::checking() const {
    return !btncheck->isEnabled();
}

void TFormupdate::btncheckClick() {
    if (checking()) return;
    btncheck->setEnabled(false);
    // Reset so that "立即下载" refuses while a check runs.
    newer_ = false;
    if (relay_) { // the previous worker has finished; a fresh relay for the next one
        std::lock_guard lock(relay_->mutex);
        relay_->dialog = nullptr;
    }
    relay_ = std::make_shared<Relay>();
    relay_->dialog = this;
    // apppath() and sharedpath() are read here and copied into the thread, and the thread holds
    // its own shared_ptr to the relay, so the relay outlives the dialog.
    std::thread([relay = relay_, data = apppath(), shared = sharedpath()] {
        const std::stop_token stop = relay->stop.get_token();
        UpdateCheckResult result = RunUpdateCheck(
            data, shared, [&stop](const std::string& url) { return HttpGet(url, kUpdateFileLimits, stop); });
        std::lock_guard lock(relay->mutex);
        if (!relay->dialog) return;
        // Queued to the dialog's thread; dropped with the dialog if it closes before delivery.
        QMetaObject::invokeMethod(
            relay->dialog, [dialog = relay->dialog, result] { dialog->showResult(result); },
            Qt::QueuedConnection);
    }).detach();
}

void TFormupdate::showResult(const UpdateCheckResult& result) {
    newer_ = result.state == UpdateState::newer;
    lstate->setText(QString::fromUtf8(UpdateStateText(result.state)));
    // The version and date labels change only for a newer result; otherwise they keep "无" or the
    // text of an earlier check.
    if (newer_) {
        lversion->setText(QString::fromStdString(result.version));
        ldate->setText(QString::fromStdString(result.date));
    }
    btncheck->setEnabled(true);
    emit checkFinished();
}

void TFormupdate::BitBtn1Click() {
    if (!newer_) {
        showMessage(this, "还没有检测到新版本呢");
        return;
    }
    platform().openDocument(links::kDownloadPage);
    showMessage(this, "由于下载安装升级包,本程序将自动关闭");
    // Ends the program with the default menu reason, after the download page is opened and the
    // message has been acknowledged.
    dm_.Close();
}

} // namespace tlv
