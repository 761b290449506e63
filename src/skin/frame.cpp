#include "skin/frame.h"
#include "skin/triedskins.h"

#include "core/appstate.h"
#include "core/settings.h"
#include "core/traymenu.h"
#include "platform/platform.h"
#include "platform/windowing.h"
#include "skin/floatingwindows.h"
#include "skin/frameshape.h"
#include "skin/skindraw.h"
#include "skin/skinfailure.h"
#include "skin/skinformat.h"
#include "skin/skinlabel.h"
#include "skin/windowoutline.h"

#include <QActionGroup>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

namespace tlv {

namespace {

FuPlace& placeOf(WindowKey key) {
    return curuser.fu[static_cast<std::size_t>(windowIndex(key))];
}

int validStep(int step) {
    return step >= 1 && step <= 10 ? step : 10;
}

} // namespace

SkinLoadError::SkinLoadError(std::filesystem::path file, const std::string& reason)
    : std::runtime_error(file.string() + ": " + reason), file_(std::move(file)), reason_(reason) {}

TSkinPicture::TSkinPicture(QWidget* parent, Layer layer) : QWidget(parent), layer_(layer) {
    if (layer_ == Layer::face) {
        setObjectName(QStringLiteral("Imageback"));
        setAttribute(Qt::WA_OpaquePaintEvent);
    } else {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }
}

void TSkinPicture::setPicture(const Image& picture) {
    if (picture.empty())
        picture_ = QImage();
    else if (layer_ == Layer::face)
        picture_ = keptPixels(toQImage(picture), kept_);
    else
        picture_ = transparentImage(picture);
    resize(picture_.size());
    if (layer_ == Layer::overlay) setVisible(!picture_.isNull());
    update();
}

void TSkinPicture::paintEvent(QPaintEvent* event) {
    if (picture_.isNull()) return;
    QPainter painter(this);
    scalePicturesSmoothly(painter);
    const QRect area = event->rect();
    painter.drawImage(area.topLeft(), picture_, area);
}

TFloatingWindow::TFloatingWindow(WindowKey key, FloatingWindows& host, Flags flags)
    : QWidget(nullptr, floatingWindowFlags(flags.top ? WindowLevel::topmost : WindowLevel::desktop)),
      key_(key), host_(host), flags_(flags) {
    setObjectName(
        QStringLiteral("TFormfu") +
        QString::fromUtf8(windowInfo(key).name.data(), static_cast<qsizetype>(windowInfo(key).name.size())));
    // The title never shows on the borderless window; it names it for task switchers and tools.
    setWindowTitle(QString::fromUtf8(windowInfo(key).caption.data(),
                                     static_cast<qsizetype>(windowInfo(key).caption.size())));
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Qt shows hints only in the active window, and a desktop window never is: without this the
    // full text of a cut line (info bar, notes) could never be read.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    // The picture covers the whole window: nothing to clear under it on a repaint.
    setAttribute(Qt::WA_NoSystemBackground);
    Imageback = new TSkinPicture(this);
    dragArea_ = Imageback;
    addDragControl(Imageback);
    buildMenu();
    Timer1.setObjectName(QStringLiteral("Timer1"));
    connect(&Timer1, &TickTimer::timeout, this, [this] { TimerTimer(); });
    // A window that never shows (its skin failed) still keeps its stored place.
    const FuPlace& place = placeOf(key_);
    move(place.left, place.top);
}

TFloatingWindow::~TFloatingWindow() = default;

void TFloatingWindow::buildMenu() {
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    nshow = PopupMenu1->addAction(QStringLiteral("隐藏"));
    nshow->setObjectName(QStringLiteral("nshow"));
    nmouse = PopupMenu1->addAction(QStringLiteral("鼠标穿透"));
    nmouse->setObjectName(QStringLiteral("nmouse"));
    ntop = PopupMenu1->addAction(QStringLiteral("始终最前"));
    ntop->setObjectName(QStringLiteral("ntop"));
    ntop->setCheckable(true);
    ntop->setChecked(flags_.top);
    N4 = PopupMenu1->addMenu(QStringLiteral("透明度(%)"));
    N4->menuAction()->setObjectName(QStringLiteral("N4"));
    auto* group = new QActionGroup(this);
    for (int step = 10; step >= 1; --step) {
        QAction* item = N4->addAction(QString::number(step * 10));
        item->setObjectName(QStringLiteral("N") + QString::number(step * 10));
        item->setCheckable(true);
        group->addAction(item);
        touItems[static_cast<std::size_t>(step - 1)] = item;
        connect(item, &QAction::triggered, this, [this, step] { touItemClick(step); });
    }
    touItems[static_cast<std::size_t>(validStep(placeOf(key_).tou) - 1)]->setChecked(true);
    connect(nshow, &QAction::triggered, this, &TFloatingWindow::nshowClick);
    connect(nmouse, &QAction::triggered, this, &TFloatingWindow::nmouseClick);
    connect(ntop, &QAction::triggered, this, &TFloatingWindow::ntopClick);
    trayEntrySeparator_ = new QAction(this);
    trayEntrySeparator_->setSeparator(true);
    ntolvane = new QAction(QStringLiteral("Tolvane"), this);
    ntolvane->setObjectName(QStringLiteral("ntolvane"));
    connect(PopupMenu1, &QMenu::aboutToShow, this, &TFloatingWindow::PopupMenu1Popup);
}

bool TFloatingWindow::create() {
    try {
        LoadSkin();
    } catch (const SkinLoadError& error) {
        host_.reportSkinError(error);
        return false;
    }
    setOpacity(opacityFromStep(validStep(placeOf(key_).tou)));
    // Timer1 starts when the window shows.
    applyTimerInterval();
    const FuPlace& place = placeOf(key_);
    move(place.left, place.top);
    keepOutOfTaskbar(this);
    show();
    // Where the window manager does not take the place asked before mapping (sway).
    placedBySway_ = placeWindow(this, QPoint(place.left, place.top));
    if (flags_.mouse) makeClickThrough(this);
    fill();
    return true;
}

void TFloatingWindow::applyTimerInterval() {
    const int interval = timerInterval();
    if (interval > 0) Timer1.setInterval(interval);
    if (interval > 0 && shown_)
        Timer1.start();
    else
        Timer1.stop();
}

void TFloatingWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    shown_ = true;
    if (!Timer1.isActive()) applyTimerInterval();
}

void TFloatingWindow::hideEvent(QHideEvent* event) {
    // Also when the window manager minimises the window, which leaves it visible to Qt.
    shown_ = false;
    Timer1.stop();
    QWidget::hideEvent(event);
}

void TFloatingWindow::LoadSkin() {
    const std::string name = SkinOf(database(), curuser.ID, key_);
    const std::optional<std::filesystem::path> tried = triedSkin(key_);
    const std::filesystem::path file = tried ? *tried : skinsFolder(apppath()) / name;
    // The column holds a bare name inside the skins folder and nothing else.
    if (!tried &&
        (name.empty() || std::filesystem::path(name).filename() != name || name == "." || name == ".."))
        throw SkinLoadError(file, "皮肤文件名无效");
    Image picture;
    try {
        picture = readSkin(file);
    } catch (const std::exception& error) {
        throw SkinLoadError(file, skinFailureReason(error.what()));
    }
    Imageback->move(0, 0);
    cutWindowToPicture(this, Imageback, picture);
    // A fixed size, as the picture gives it: tiling window managers (i3, sway) float such windows
    // at their own size instead of tiling them; stacking ones only lose a resize they never offer.
    setFixedSize(Imageback->size());
    placeControls();
}

void TFloatingWindow::setOpacity(int opacity) {
    opacity_ = qBound(0, opacity, 255);
    setWindowAlpha(this, opacity_);
}

void TFloatingWindow::storePlace() const {
    FuPlace& place = placeOf(key_);
    place.left = x();
    place.top = y();
}

void TFloatingWindow::addDragControl(QWidget* control) {
    // Right-button events reach the control itself; the menu opens when the button goes up.
    control->setContextMenuPolicy(Qt::PreventContextMenu);
    control->installEventFilter(this);
}

QLabel* TFloatingWindow::addSkinLabel(const SkinLabel& style, const char* name) {
    auto* label = new QLabel(this);
    label->setObjectName(QString::fromLatin1(name));
    styleSkinLabel(label, style);
    label->move(style.left, style.top);
    addDragControl(label);
    return label;
}

bool TFloatingWindow::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    // The second press of a double click starts a drag as well.
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        dragging_ = true;
        dragStartGlobal_ = mouse->globalPosition().toPoint();
        dragStartPlace_ = pos();
        dragTarget_ = dragStartPlace_;
        dragStartLocal_ = mouse->position().toPoint();
        return false;
    }
    case QEvent::MouseMove:
        if (dragging_) {
            // The control moves with the window, so the distance from the press is best measured
            // on the screen: the window follows the pointer without jitter.
            auto* mouse = static_cast<QMouseEvent*>(event);
            // While a button is down sway goes on giving the pointer against the window's place
            // at the press, however the window moved since: there the pointer's way is the
            // distance from the press inside the control.
            const QPoint moved = placedBySway_ ? mouse->position().toPoint() - dragStartLocal_
                                               : mouse->globalPosition().toPoint() - dragStartGlobal_;
            dragTarget_ = dragStartPlace_ + moved;
            placeWindow(this, dragTarget_);
        }
        return false;
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        endDrag();
        if (mouse->button() == Qt::RightButton) PopupMenu1->popup(mouse->globalPosition().toPoint());
        return false;
    }
    case QEvent::Leave:
        if (watched == dragArea_) endDrag();
        return false;
    default:
        return QWidget::eventFilter(watched, event);
    }
}

void TFloatingWindow::endDrag() {
    if (dragging_ && dragTarget_ != dragStartPlace_) {
        // Stored at once: a kill or a crash later must not lose the new place. The place asked
        // for, since a window manager that places by request (sway) reports it a moment later.
        FuPlace& place = placeOf(key_);
        place.left = dragTarget_.x();
        place.top = dragTarget_.y();
        requestSettingsSave();
    }
    dragging_ = false;
}

void TFloatingWindow::PopupMenu1Popup() {
    TFormpop& tray = host_.menu();
    for (int step = 1; step <= 10; ++step)
        touItems[static_cast<std::size_t>(step - 1)]->setChecked(
            tray.isChecked(TFormpop::touItem(key_, step)));
    ntop->setChecked(tray.isTop(key_));
    placeTrayMenuEntry();
}

void TFloatingWindow::placeTrayMenuEntry() {
    // Taken out and put back at the end, so it stays last whatever items a window adds.
    PopupMenu1->removeAction(trayEntrySeparator_);
    PopupMenu1->removeAction(ntolvane);
    if (platform().trayHostPresent()) return;
    // The tray menu follows the window whose menu opened it last.
    ntolvane->setMenu(host_.menu().PopupMenu1);
    PopupMenu1->addAction(trayEntrySeparator_);
    PopupMenu1->addAction(ntolvane);
}

void TFloatingWindow::nshowClick() {
    // The tray's show item hides and destroys this window; nothing of it may be used afterwards.
    host_.menu().click(TFormpop::windowItem(key_, "show"));
}

void TFloatingWindow::nmouseClick() {
    host_.menu().setChecked(TFormpop::windowItem(key_, "mouse"), true);
    requestSettingsSave();
    host_.recreateWindow(key_);
}

void TFloatingWindow::ntopClick() {
    host_.menu().click(TFormpop::windowItem(key_, "top"));
}

void TFloatingWindow::touItemClick(int step) {
    setOpacity(opacityFromStep(step));
    touItems[static_cast<std::size_t>(step - 1)]->setChecked(true);
    placeOf(key_).tou = step;
    TFormpop& tray = host_.menu();
    for (int s = 1; s <= 10; ++s) tray.setChecked(TFormpop::touItem(key_, s), s == step);
    requestSettingsSave();
}

} // namespace tlv
