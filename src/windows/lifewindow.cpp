#include "windows/lifewindow.h"

#include "core/appstate.h"
#include "core/dialogs.h"
#include "core/settings.h"
#include "skin/skindraw.h"
#include "skin/skinformat.h"
#include "skin/skinpicture.h"
#include "skin/textbox.h"
#include "windows/lifetips.h"

#include <algorithm>

namespace tlv {

TFormfulife::TFormfulife(FloatingWindows& host, Flags flags) : TFloatingWindow(WindowKey::life, host, flags) {
    Label1 = new TTextBox(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    addDragControl(Label1);
}

Image TFormfulife::readSkin(const std::filesystem::path& file) {
    tqslife skin = loadSkin<tqslife>(file);
    Image picture = takePicture(skin.background.picture);
    skin_ = std::move(skin);
    return picture;
}

void TFormfulife::placeControls() {
    Label1->setGeometry(skin_.content.left, skin_.content.top, std::max(0, skin_.contentWidth),
                        std::max(0, skin_.contentHeight));
    Label1->setFont(skinFont(skin_.content.font));
    Label1->setTextColor(skinColor(skin_.content.font.color));
    Label1->raise();
}

int TFormfulife::timerInterval() const {
    return RefreshIntervalMs(curuser, &tuser::lifesec);
}

void TFormfulife::refresh() {
    std::optional<std::string> tip;
    try {
        tip = RandomTip(ReadLifeTips(LifeTipsPath(sharedpath()), tips_));
        if (!tip) throw std::runtime_error("生活小贴士文件中没有内容");
    } catch (const std::exception& error) {
        // The timer asks again every few seconds: one box, not one per tick. The box neither waits
        // (the timer would stop with it) nor belongs to this window (a desktop window being
        // refreshed); the ticks go on while it is open.
        if (!reported_) {
            reported_ = true;
            openMessage(QString::fromUtf8(error.what()));
        }
        return;
    }
    reported_ = false;
    Label1->setText(QString::fromStdString(*tip));
}

} // namespace tlv
