/*
 * Runs the tray date tip, a frameless, click-through top window built once and skinned from the
 * user's icon skin. Its labels show the texts TrayTipTextsFor gives for today and the uptime.
 * hovered refreshes them, moves the tip to the lower right of the primary screen and shows it.
 * Timer1 then counts 200 ms ticks and hides the tip on the 15th, about 3 s later; released hides
 * it at once. Showing and hiding go through setOpacity, which emits shownChanged just when
 * visibility changes.
 */
#include "windows/traytip.h"

#include "core/appstate.h"
#include "core/clock.h"
#include "core/dialogs.h"
#include "core/settings.h"
#include "platform/windowing.h"
#include "skin/frame.h"
#include "skin/skindraw.h"
#include "skin/skinformat.h"
#include "skin/skinpicture.h"
#include "skin/windowoutline.h"
#include "windows/traytiptexts.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

namespace tlv {

namespace {

constexpr int kShownOpacity = 230;
constexpr int kHideAfterTicks = 14;

QLabel* tipLabel(QWidget* parent, const char* name, int left, int top) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->move(left, top);
    return label;
}

void applySkinLabel(QLabel* label, const SkinLabel& skin) {
    label->move(skin.left, skin.top);
    label->setFont(skinFont(skin.font));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, skinColor(skin.font.color));
    label->setPalette(palette);
}

} // namespace

TFormicon::TFormicon()
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::WindowTransparentForInput) {
    setObjectName(QStringLiteral("Formicon"));
    // Named for tools that list windows; a tip has no title bar.
    setWindowTitle(QStringLiteral("日期提示"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Size used until a skin picture resizes the window, and kept when loading fails.
    resize(211, 242);
    Imageback = new TSkinPicture(this);
    Labeldate = tipLabel(this, "Labeldate", 16, 26);
    Labelweek = tipLabel(this, "Labelweek", 16, 55);
    Labelstar = tipLabel(this, "Labelstar", 16, 84);
    Labelnong = tipLabel(this, "Labelnong", 16, 113);
    Labelpast = tipLabel(this, "Labelpast", 16, 142);
    Timer1.setObjectName(QStringLiteral("Timer1"));
    Timer1.setInterval(200);
    connect(&Timer1, &QTimer::timeout, this, &TFormicon::Timer1Timer);
    // skinned_ is set only when LoadSkin returned without throwing.
    try {
        LoadSkin();
        skinned_ = true;
    } catch (const std::exception& error) {
        // Shown once: the tip is not built again at later moves, so it stays a plain panel.
        Imageback->hide();
        setAutoFillBackground(true);
        // Built on a hover, which the tray watcher's timer reports: the box must not wait.
        openMessage(QString::fromUtf8(error.what()));
    }
}

void TFormicon::LoadSkin() {
    const std::string name = IconSkinOf(database(), curuser.ID);
    const std::filesystem::path file = skinsFolder(apppath()) / name;
    // The name must be a bare file name: empty names, names with folders, "." and ".." are
    // refused, so the file lies directly in the skins folder.
    if (name.empty() || std::filesystem::path(name).filename() != name || name == "." || name == "..")
        throw SkinLoadError(file, "皮肤文件名无效");
    tqsicon skin;
    Image picture;
    // Any failure in loading or taking the picture is rethrown as a SkinLoadError naming the file.
    try {
        skin = loadSkin<tqsicon>(file);
        picture = takePicture(skin.background.picture);
    } catch (const std::exception& error) {
        throw SkinLoadError(file, error.what());
    }
    // skin_ is replaced only after both steps succeeded.
    skin_ = std::move(skin);
    Imageback->move(0, 0);
    cutWindowToPicture(this, Imageback, picture);
    resize(Imageback->size());
    applySkinLabel(Labeldate, skin_.date);
    applySkinLabel(Labelweek, skin_.weekday);
    applySkinLabel(Labelstar, skin_.star);
    applySkinLabel(Labelpast, skin_.uptime);
    applySkinLabel(Labelnong, skin_.lunar);
}

void TFormicon::refresh() {
    const TrayTipTexts texts = TrayTipTextsFor(clock().today(), clock().uptimeMs());
    auto set = [](QLabel* label, const std::string& text) {
        label->setText(QString::fromStdString(text));
        label->adjustSize();
    };
    set(Labelpast, texts.uptime);
    set(Labeldate, texts.date);
    set(Labelweek, texts.week);
    set(Labelnong, texts.nong);
    set(Labelstar, texts.star);
}

void TFormicon::hovered() {
    refresh();
    placeInCorner();
    setOpacity(kShownOpacity);
    hideCounter = 0;
    Timer1.start();
}

void TFormicon::released() {
    hideCounter = 0;
    Timer1.stop();
    setOpacity(0);
}

void TFormicon::Timer1Timer() {
    // Ticks 1 to 14 keep the tip; tick 15 (3000 ms at 200 ms) hides it.
    ++hideCounter;
    if (hideCounter > kHideAfterTicks) {
        setOpacity(0);
        Timer1.stop();
    }
}

void TFormicon::setOpacity(int opacity) {
    opacity_ = opacity;
    // Without a compositor opacity does not show: an invisible tip is hidden as well.
    if (opacity_ == 0) {
        // A tip already hidden emits nothing, so shownChanged(false) is not sent twice.
        if (!isVisible()) return;
        hide();
        emit shownChanged(false);
        return;
    }
    // The alpha is applied on every non-zero call, even to a tip already shown.
    setWindowAlpha(this, opacity_);
    if (isVisible()) return;
    show();
    emit shownChanged(true);
}

void TFormicon::placeInCorner() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->geometry();
    // Uses the whole screen geometry, 10 px in from the right and 30 px up from the bottom. A 211
    // × 242 tip on a 1920 × 1080 screen lands at (1699, 808).
    move(area.x() + area.width() - width() - 10, area.y() + area.height() - height() - 30);
}

} // namespace tlv
