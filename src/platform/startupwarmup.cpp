/*
 * Starts both warm-up threads from the member initialisers and joins each one in the destructor,
 * fonts first.
 */
#include "platform/startupwarmup.h"

#include <QDBusConnection>
#include <QFontDatabase>

namespace tlv {

StartupWarmUp::StartupWarmUp()
    : fonts_([] { QFontDatabase::families(); }), bus_([] { QDBusConnection::sessionBus(); }) {}

StartupWarmUp::~StartupWarmUp() {
    fonts_.join();
    bus_.join();
}

} // namespace tlv
