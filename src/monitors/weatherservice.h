#pragma once
// The weather state of the run (weadays, weacityname, wealoaded) and the fetch worker: at most one
// runs; a new fetch stops the one before it, whose results are then dropped. Results reach the
// user-interface thread by a queued call.
#include "monitors/weatherpage.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace tlv {

class WeatherService : public QObject {
    Q_OBJECT
public:
    explicit WeatherService(QObject* parent = nullptr);
    ~WeatherService() override;

    WeatherDays weadays = sampleWeatherDays();
    QString weacityname;
    bool wealoaded = false;

    // Starts a fetch of the logged-in user's city; a running one is stopped and forgotten.
    void StartWeatherFetch();
    // Stops the running fetch, if any; its results never arrive.
    void stop();
    bool running() const { return running_; }
    // The user's weather source setting (weasource) when the last fetch started.
    const std::string& source() const { return source_; }

signals:
    void loading();
    // The forecast is in weadays and weacityname.
    void loaded();
    void failed(const QString& reason);

private:
    void finish(std::uint64_t generation, bool ok, const QString& reason, const WeatherDays& days,
                const QString& city);
    void dropFinishedWorkers();

    struct Worker {
        std::jthread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };
    std::string source_;
    std::uint64_t generation_ = 0;
    bool running_ = false;
    std::vector<Worker> stopped_; // stopped workers still winding down
    Worker current_;
};

} // namespace tlv
