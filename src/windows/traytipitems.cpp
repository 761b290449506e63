#include "windows/traytipitems.h"

#include "core/appcontext.h"
#include "core/appstate.h"
#include "core/clock.h"
#include "core/tdm.h"
#include "platform/trayhover.h"
#include "skin/skinchooser.h"
#include "windows/traytip.h"
#include "windows/traytiptexts.h"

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
        connect(&dm.Timertip, &QTimer::timeout, this, &TrayTipOwner::updateToolTip);
        setTrayTipDestroyer([this] { tip_.reset(); });
    }
    ~TrayTipOwner() override { setTrayTipDestroyer({}); }

private:
    TFormicon& tip() {
        if (isnewicon || !tip_) {
            tip_.reset();
            isnewicon = false;
            tip_ = std::make_unique<TFormicon>();
        }
        return *tip_;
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
        dm_.TrayIcon1->setToolTip(QString::fromStdString(TrayTipToolTip(texts)));
    }

    Tdm& dm_;
    std::unique_ptr<TFormicon> tip_;
};

} // namespace

void registerTrayTip(AppContext& context) {
    new TrayTipOwner(context.dm);
}

} // namespace tlv
