/*
 * Registers the CPU, memory, disk and weather window kinds with the floating-window host, and
 * binds the drive, city and refresh tray items to their handlers. Each call creates one
 * WeatherService, parented to context.dm. Every weather window made by the factory shares that
 * service, and so do the city and refresh items.
 */
#include "monitors/registry.h"

#include "core/appcontext.h"
#include "core/tdm.h"
#include "core/trayitems.h"
#include "core/traymenu.h"
#include "monitors/cpusampler.h"
#include "monitors/cpuwindow.h"
#include "monitors/dirwindow.h"
#include "monitors/ramwindow.h"
#include "monitors/setdirform.h"
#include "monitors/setweaform.h"
#include "monitors/weatherservice.h"
#include "monitors/weatherwindow.h"
#include "skin/floatingwindows.h"

namespace tlv {

void registerMonitors(AppContext& context) {
    FloatingWindows& windows = context.windows;
    TFormpop& menu = context.menu;
    windows.registerKind<TFormfucpu>(WindowKey::cpu);
    windows.registerKind<TFormfuram>(WindowKey::ram);
    windows.registerKind<TFormfudir>(WindowKey::dir);

    auto* weather = new WeatherService(&context.dm);
    windows.registerKind(WindowKey::wea, [weather](FloatingWindows& host, TFloatingWindow::Flags flags) {
        return std::make_unique<TFormfuwea>(host, flags, *weather);
    });

    // The first sample after login only stores the times, so the first tick measures from here.
    QObject::connect(&context.dm, &Tdm::startedUp, weather, [] {
        InitCpuSampler();
        // When readCpuSample returns nothing, no sample is stored and the sampler is left only
        // initialised.
        if (const auto sample = readCpuSample()) cpuSampler().sample(*sample);
    });

    menu.bind(items::diskChoice, [&windows] {
        TFormsetdir dialog;
        dialog.exec();
        // dynamic_cast yields null when no disk window is open, so the refresh only reaches a
        // window that exists.
        if (auto* disk = dynamic_cast<TFormfudir*>(windows.window(WindowKey::dir))) disk->RefreshDisk();
    });
    menu.bind(items::weatherCity, [&menu, weather] {
        TFormsetwea dialog(menu, *weather);
        dialog.exec();
    });
    menu.bind(items::weatherRefresh, [&menu, weather] {
        // A hidden weather window gets no fetch from this item.
        if (menu.isShown(WindowKey::wea)) weather->StartWeatherFetch();
    });
}

} // namespace tlv
