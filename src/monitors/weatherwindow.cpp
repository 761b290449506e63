/*
 * The floating weather window shows five days, each a picture and four skin labels, plus a city
 * label. All of them show the sample texts until the shared WeatherService reports, and its
 * loading, loaded and failed signals then drive the labels. fill() reuses a loaded forecast while
 * the user's source setting is unchanged and otherwise starts a fetch; the timer always refetches.
 * The menu actions click the same tray items the tray menu binds, and readSkin keeps the loaded
 * skin in skin_, which placeControls and ShowWeather read.
 */
#include "monitors/weatherwindow.h"

#include "core/appstate.h"
#include "core/settings.h"
#include "core/trayitems.h"
#include "core/traymenu.h"
#include "monitors/weatherservice.h"
#include "skin/floatingwindows.h"
#include "skin/skinformat.h"
#include "skin/skinlabel.h"
#include "skin/skinpicture.h"
#include "text/listfile.h"

#include <QHideEvent>
#include <QMenu>

#include <algorithm>

namespace tlv {

namespace {

// Label boxes of the day texts: width by kind, 13 pixels high at least.
constexpr int kDateWidth = 62, kWeaWidth = 78, kTemWidth = 66, kWindWidth = 66, kLabelHeight = 13;

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace

Image weatherPicture(const std::filesystem::path& shared, const std::string& code, bool big) {
    // The code comes from a web page: it names a file only when it is a plain word.
    const bool plain = !code.empty() && code.size() <= 8 && std::all_of(code.begin(), code.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c));
    });
    if (!plain) return {};
    const std::filesystem::path file = shared / (big ? "weab" : "weas") / (code + ".bmp");
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return {};
    try {
        return decodeBmp(readFileBytes(file));
    } catch (const std::exception&) {
        return {};
    }
}

TFormfuwea::TFormfuwea(FloatingWindows& host, Flags flags, WeatherService& service)
    : TFloatingWindow(WindowKey::wea, host, flags), service_(service) {
    const WeatherDays samples = sampleWeatherDays();
    for (std::size_t d = 0; d < days.size(); ++d) {
        const std::string n = std::to_string(d + 1);
        DayControls& day = days[d];
        day.picture = new TSkinPicture(this, TSkinPicture::Layer::overlay);
        // The first picture is named Imagew1, the others imagew2 to imagew5.
        day.picture->setObjectName(QString::fromStdString((d == 0 ? "Imagew" : "imagew") + n));
        day.date = makeSkinLabel(this, ("Label" + n + "date").c_str(), qs(samples[d].date));
        day.wea = makeSkinLabel(this, ("Label" + n + "wea").c_str(), qs(samples[d].wea));
        day.tem = makeSkinLabel(this, ("Label" + n + "tem").c_str(), qs(samples[d].tem));
        day.wind = makeSkinLabel(this, ("Label" + n + "wind").c_str(), qs(samples[d].wind));
    }
    labelcity = makeSkinLabel(this, "labelcity", QStringLiteral("加载中..."));

    PopupMenu1->addSeparator();
    N3 = PopupMenu1->addAction(QStringLiteral("刷新天气"));
    N3->setObjectName(QStringLiteral("N3"));
    N2 = PopupMenu1->addAction(QStringLiteral("更换天气城市"));
    N2->setObjectName(QStringLiteral("N2"));
    // Both actions go through the host's tray menu, so they run the handlers bound to
    // weatherRefresh and weatherCity.
    connect(N3, &QAction::triggered, this, [this] { this->host().menu().click(items::weatherRefresh); });
    connect(N2, &QAction::triggered, this, [this] { this->host().menu().click(items::weatherCity); });

    connect(&service_, &WeatherService::loading, this, [this] { setCity(QStringLiteral("加载中...")); });
    connect(&service_, &WeatherService::loaded, this, &TFormfuwea::ShowWeather);
    // The failure reason is not shown, only a fixed text.
    connect(&service_, &WeatherService::failed, this, [this] { setCity(QStringLiteral("无法获取天气")); });
}

TFormfuwea::~TFormfuwea() = default;

// The frame hides a window the moment it destroys it (freeing comes later): its fetch stops then,
// so nothing of it reaches a window created after it.
void TFormfuwea::hideEvent(QHideEvent* event) {
    // Spontaneous hides come from the window system and leave the fetch running.
    if (!event->spontaneous()) service_.stop();
    TFloatingWindow::hideEvent(event);
}

Image TFormfuwea::readSkin(const std::filesystem::path& file) {
    tqswea skin = loadSkin<tqswea>(file);
    // The background is taken out of the loaded skin before the rest is kept in skin_.
    Image background = takePicture(skin.background.picture);
    skin_ = std::move(skin);
    return background;
}

void TFormfuwea::placeControls() {
    for (std::size_t d = 0; d < days.size(); ++d) {
        const WeatherDayLabels& style = skin_.days[d];
        DayControls& day = days[d];
        day.picture->move(skin_.pictureX[d], skin_.pictureY[d]);
        // Dates and temperatures are short and bounded ("12月31日(日)"): they show whole. The weather
        // and the wind are free texts of the page: shortened in the middle to their boxes.
        auto box = [](QLabel* label, const SkinLabel& s, int width, BoxOverflow overflow) {
            // The box is at least 13 pixels high, or the font's line height when that is taller: a
            // 15-pixel line gives 15.
            applyLabelStyle(label, s, width, std::max(kLabelHeight, label->fontMetrics().height()), overflow);
        };
        box(day.date, style.date, kDateWidth, BoxOverflow::widen);
        box(day.wea, style.weather, kWeaWidth, BoxOverflow::shorten);
        box(day.wind, style.wind, kWindWidth, BoxOverflow::shorten);
        box(day.tem, style.temperature, kTemWidth, BoxOverflow::widen);
    }
    applyLabelStyle(labelcity, skin_.city);
}

int TFormfuwea::timerInterval() const {
    return RefreshIntervalMs(curuser, &tuser::weahour);
}

void TFormfuwea::fill() {
    // The cached forecast is reused only if it was fetched with the user's current source setting.
    // A changed setting, or wealoaded cleared by the city dialog, starts a new fetch.
    if (service_.wealoaded && service_.source() == curuser.weasource)
        ShowWeather();
    else
        service_.StartWeatherFetch();
}

void TFormfuwea::TimerTimer() {
    service_.StartWeatherFetch();
}

void TFormfuwea::applyTimerInterval() {
    TFloatingWindow::applyTimerInterval();
    // Besides applying the new interval, a source setting that differs from the last fetch's
    // starts a new fetch.
    if (service_.source() != curuser.weasource) service_.StartWeatherFetch();
}

void TFormfuwea::ShowWeather() {
    for (std::size_t d = 0; d < days.size(); ++d) {
        const twea& day = service_.weadays[d];
        setLabelText(days[d].date, qs(day.date));
        setLabelText(days[d].tem, qs(day.tem));
        setLabelText(days[d].wea, qs(day.wea));
        setLabelText(days[d].wind, qs(day.wind));
        // The skin decides per day whether the big or the small picture is loaded.
        days[d].picture->setPicture(weatherPicture(sharedpath(), day.pic, skin_.bigPicture[d]));
    }
    setCity(service_.weacityname);
}

void TFormfuwea::setCity(const QString& text) {
    setLabelText(labelcity, text);
}

} // namespace tlv
