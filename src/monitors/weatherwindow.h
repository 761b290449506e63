#pragma once
// The weather window: five days, each a picture and four texts, and the city. It fetches at its
// first creation, on its timer and from its menu; the forecast outlives it in the weather service.
#include "skin/frame.h"
#include "skin/skinkinds.h"

#include <array>

class QLabel;

namespace tlv {

class WeatherService;

class TFormfuwea : public TFloatingWindow {
    Q_OBJECT
public:
    TFormfuwea(FloatingWindows& host, Flags flags, WeatherService& service);
    ~TFormfuwea() override;

    struct DayControls {
        TSkinPicture* picture = nullptr; // a picture over the face
        QLabel* date = nullptr;
        QLabel* wea = nullptr;
        QLabel* tem = nullptr;
        QLabel* wind = nullptr;
    };
    std::array<DayControls, 5> days;
    QLabel* labelcity = nullptr;
    QAction* N3 = nullptr; // 刷新天气
    QAction* N2 = nullptr; // 更换天气城市

    // Writes the service's forecast into the window.
    void ShowWeather();
    void TimerTimer() override;
    // A changed weather source fetches at once, so the window never goes on showing the other's days.
    void applyTimerInterval() override;

protected:
    Image readSkin(const std::filesystem::path& file) override;
    void placeControls() override;
    int timerInterval() const override;
    void fill() override;
    void hideEvent(QHideEvent* event) override;

private:
    void setCity(const QString& text);

    WeatherService& service_;
    tqswea skin_;
};

// The picture of a code: weab/<code>.bmp (big) or weas/<code>.bmp under the folder of shipped
// files; empty when there is none.
Image weatherPicture(const std::filesystem::path& shared, const std::string& code, bool big);

} // namespace tlv
