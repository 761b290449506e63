/*
 * Dialog that edits the wallpaper change interval as minutes and seconds, starting from curuser's
 * values. OK writes both back into curuser, sets Timerpaper's interval from them, starts or stops
 * the timer to match, asks for a settings save and closes. Cancel only closes. The dialog deletes
 * itself when closed.
 */
#include "wallpaper/setpaperform.h"

#include "core/appstate.h"
#include "core/artwork.h"
#include "core/dialogs.h"
#include "core/settings.h"
#include "core/tdm.h"

#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace tlv {

TFormsetpaper::TFormsetpaper(Tdm& dm, QWidget* parent) : QDialog(parent), dm_(dm) {
    setObjectName(QStringLiteral("Formsetpaper"));
    setWindowTitle(QStringLiteral("设置壁纸更换时间"));
    setWindowIcon(programIcon());
    setAttribute(Qt::WA_DeleteOnClose);
    resize(204, 90);

    auto label = [this](const QString& text, int x, int width) {
        auto* l = new QLabel(text, this);
        l->setGeometry(x, 14, width, 24);
    };
    auto spin = [this](const char* name, int max, int value, int x) {
        auto* s = new QSpinBox(this);
        s->setObjectName(QString::fromLatin1(name));
        s->setRange(0, max);
        s->setValue(value);
        s->setGeometry(x, 14, 46, 24);
        return s;
    };
    label(QStringLiteral("更换时间:"), 8, 60);
    // Stored values outside the spin range are clamped for display, e.g. a papermin of 1500 shows
    // as 999.
    UpDown1 = spin("UpDown1", 999, qBound(0, curuser.papermin, 999), 66);
    label(QStringLiteral("分"), 114, 16);
    UpDown2 = spin("UpDown2", 59, qBound(0, curuser.papersec, 59), 132);
    label(QStringLiteral("秒"), 180, 16);

    SpeedButton1 = new QPushButton(QStringLiteral("确定"), this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setGeometry(24, 52, 70, 28);
    SpeedButton2 = new QPushButton(QStringLiteral("取消"), this);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    SpeedButton2->setGeometry(110, 52, 70, 28);
    connect(SpeedButton1, &QPushButton::clicked, this, &TFormsetpaper::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &QDialog::close);

    makeFixedDialog(this);
    centreOnScreen(this);
}

void TFormsetpaper::SpeedButton1Click() {
    curuser.papermin = UpDown1->value();
    curuser.papersec = UpDown2->value();
    // Taken before the interval changes, so the two cases below know whether the rotation was
    // already running.
    const bool wasRunning = dm_.Timerpaper.isActive();
    dm_.Timerpaper.setInterval(PaperIntervalMs(curuser));
    // An interval of 0 never ticks; a running rotation takes a new non-zero interval at once.
    if (wasRunning && dm_.Timerpaper.interval() == 0) dm_.Timerpaper.stop();
    // Starts only when the user has rotation switched on and the interval is non-zero; 0 minutes 0
    // seconds leaves it stopped.
    if (!wasRunning && curuser.ispapershowing == 1 && dm_.Timerpaper.interval() > 0) dm_.Timerpaper.start();
    // Requested after curuser holds the new values, so the save sees them.
    requestSettingsSave();
    close();
}

} // namespace tlv
