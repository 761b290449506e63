#pragma once
// SIGTERM, SIGHUP and SIGINT turned into an ordinary event of the event loop (the self-pipe way),
// so the program ends through its normal exit steps whatever asked it to end.
#include <QObject>

class QSocketNotifier;

namespace tlv {

class TerminationSignals : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignals(QObject* parent = nullptr);
    // Gives the three signals back their default action.
    ~TerminationSignals() override;

    // True once a termination signal has arrived, even before the event loop has delivered it.
    static bool arrived();

signals:
    void received();

private:
    QSocketNotifier* notifier_ = nullptr;
};

} // namespace tlv
