#include "windows/traytipitems.h"

#include "core/appcontext.h"
#include "core/appstate.h"
#include "core/clock.h"
#include "core/tdm.h"
#include "platform/trayhover.h"
#include "skin/skinchooser.h"
#include "windows/traytip.h"
#include "windows/traytiptexts.h"

#include <QToolTip>

#include <memory>

namespace tlv {

namespace {

// Owns the tip for the run; parented to the data module.
class TrayTipOwner : public QObject {
public:
    explicit TrayTipOwner(Tdm& dm) : QObject(&dm), dm_(dm) {
        connect(&dm, &Tdm::trayIconHovered, this, &TrayTipOwner::hovered);
        connect(&dm, &Tdm::trayIconReleased, this, &TrayTipOwner::released);
        // Tray hosts without hover show the icon's own tooltip: it carries the tip's texts.
        connect(&dm, &Tdm::startedUp, this, &TrayTipOwner::updateToolTip);
        connect(&dm.Timertip, &TickTimer::timeout, this, &TrayTipOwner::updateToolTip);
        setTrayTipDestroyer([this] { dropTip(); });
    }
    ~TrayTipOwner() override { setTrayTipDestroyer({}); }

private:
    TFormicon& tip() {
        if (isnewicon || !tip_) {
            dropTip();
            isnewicon = false;
            tip_ = std::make_unique<TFormicon>();
            connect(tip_.get(), &TFormicon::shownChanged, this, &TrayTipOwner::tipShown);
        }
        return *tip_;
    }
    void dropTip() {
        tip_.reset();
        tipShown(false);
    }
    void hovered() { tip().hovered(); }
    void released() {
        // Without hover a click is the only way to ask for the tip: it shows it instead.
        if (trayIconHasHover()) {
            if (tip_) tip_->released();
        } else
            tip().hovered();
    }
    void updateToolTip() {
        if (!dm_.TrayIcon1 || trayIconHasHover()) return;
        const TrayTipTexts texts = TrayTipTextsFor(clock().today(), clock().uptimeMs());
        setHint(QString::fromStdString(TrayTipToolTip(texts)));
    }
    // The icon's own hint would cover the tip: it is away while the tip shows.
    void tipShown(bool shown) {
        if (!dm_.TrayIcon1 || shown == tipShown_) return;
        tipShown_ = shown;
        if (shown) {
            hint_ = dm_.TrayIcon1->toolTip();
            dm_.TrayIcon1->setToolTip(QString());
            QToolTip::hideText();
        } else {
            dm_.TrayIcon1->setToolTip(hint_);
        }
    }
    void setHint(const QString& hint) {
        if (tipShown_)
            hint_ = hint;
        else
            dm_.TrayIcon1->setToolTip(hint);
    }

    Tdm& dm_;
    std::unique_ptr<TFormicon> tip_;
    bool tipShown_ = false;
    QString hint_;
};

} // namespace

void registerTrayTip(AppContext& context) {
    new TrayTipOwner(context.dm);
}

} // namespace tlv
