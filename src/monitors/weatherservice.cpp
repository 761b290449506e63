#include "monitors/weatherservice.h"

#include "core/appstate.h"
#include "core/settings.h"
#include "monitors/weatherfetch.h"

#include <QMetaObject>

namespace tlv {

WeatherService::WeatherService(QObject* parent) : QObject(parent) {}

// The workers are joined here, before the object they report to is gone.
WeatherService::~WeatherService() {
    stop();
}

void WeatherService::StartWeatherFetch() {
    emit loading();
    stop();
    dropFinishedWorkers();
    const std::uint64_t generation = ++generation_;
    running_ = true;
    source_ = curuser.weasource;
    const std::filesystem::path shared = sharedpath();
    const std::filesystem::path pageCopy = apppath() / "weahtml.dat";
    const int userId = curuser.ID;
    auto done = std::make_shared<std::atomic<bool>>(false);
    current_.done = done;
    // Workers are joined before this object is gone (see the destructor), so `this` stays valid.
    current_.thread = std::jthread([this, generation, shared, pageCopy, userId, done](std::stop_token stop) {
        WeatherOutcome outcome;
        try {
            const WeatherSettings settings = readWeatherSettings(database(), userId);
            outcome = fetchWeather(settings, shared, pageCopy, stop);
        } catch (const std::exception& e) {
            outcome.reason = e.what();
        }
        if (!stop.stop_requested())
            // Runs on the user-interface thread, which drops it if a newer fetch has started.
            QMetaObject::invokeMethod(
                this,
                [this, generation, outcome] {
                    finish(generation, outcome.ok, QString::fromStdString(outcome.reason), outcome.days,
                           QString::fromStdString(outcome.cityName));
                },
                Qt::QueuedConnection);
        done->store(true);
    });
}

void WeatherService::stop() {
    ++generation_;
    running_ = false;
    if (current_.thread.joinable()) {
        current_.thread.request_stop();
        stopped_.push_back(std::move(current_));
        current_ = {};
    }
}

void WeatherService::dropFinishedWorkers() {
    // A finished worker joins at once; the others go on winding down without blocking the caller.
    std::erase_if(stopped_, [](Worker& w) { return w.done && w.done->load(); });
}

void WeatherService::finish(std::uint64_t generation, bool ok, const QString& reason, const WeatherDays& days,
                            const QString& city) {
    if (generation != generation_) return;
    running_ = false;
    if (!ok) {
        emit failed(reason);
        return;
    }
    weadays = days;
    weacityname = city;
    wealoaded = true;
    emit loaded();
}

} // namespace tlv
