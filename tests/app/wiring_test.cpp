// Every tray item and every window kind is owned by a subsystem once all of them have registered.
// What is not built yet stands in the pending lists below; they shrink as features arrive.
#include "app/subsystems.h"
#include "core/appcontext.h"
#include "core/tdm.h"
#include "core/trayitems.h"
#include "core/traymenu.h"
#include "skin/floatingwindows.h"

#include <QTest>

using namespace tlv;

namespace {

const QStringList kPendingItems{};

const std::vector<WindowKey> kPendingWindows{

};

} // namespace

class WiringTest : public QObject {
    Q_OBJECT

private slots:
    void everyTrayItemIsBoundButThePendingOnes() {
        Tdm dm;
        FloatingWindows windows(*dm.pop());
        AppContext context{dm, *dm.pop(), windows};
        registerSubsystems(context);
        QCOMPARE(dm.pop()->unboundItems(), kPendingItems);
    }

    void everyWindowKindIsRegisteredButThePendingOnes() {
        Tdm dm;
        FloatingWindows windows(*dm.pop());
        AppContext context{dm, *dm.pop(), windows};
        registerSubsystems(context);
        for (const auto& w : kWindows) {
            const bool pending =
                std::find(kPendingWindows.begin(), kPendingWindows.end(), w.key) != kPendingWindows.end();
            QVERIFY2(windows.isRegistered(w.key) != pending, w.name.data());
        }
    }

    void anItemCannotBeBoundTwiceNorAWindowItemBound() {
        Tdm dm;
        dm.pop()->bind(items::onlineUpdate, [] {});
        QVERIFY_THROWS_EXCEPTION(std::logic_error, dm.pop()->bind(items::onlineUpdate, [] {}));
        QVERIFY_THROWS_EXCEPTION(std::logic_error, dm.pop()->bind("nclockshow", [] {}));
    }
};

QTEST_MAIN(WiringTest)
#include "wiring_test.moc"
