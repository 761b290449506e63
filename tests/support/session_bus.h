#pragma once
// A private D-Bus session bus for the tests that need one.
#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

namespace tlv {

// Starts dbus-daemon with this environment and points DBUS_SESSION_BUS_ADDRESS of this process at
// it; gives the address, empty when the bus did not start or tell its address within 5 s.
inline QByteArray startSessionBus(QProcess& bus, const QProcessEnvironment& environment) {
    bus.setProcessEnvironment(environment);
    bus.start(QStringLiteral("dbus-daemon"),
              {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
    if (!bus.waitForStarted(5000)) return {};
    while (!bus.canReadLine())
        if (!bus.waitForReadyRead(5000)) return {};
    const QByteArray address = bus.readLine().trimmed();
    qputenv("DBUS_SESSION_BUS_ADDRESS", address);
    return address;
}

} // namespace tlv
