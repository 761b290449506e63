// The weather page cut on its GBK bytes, and the forecast service's reply turned into the same days.
#include "monitors/forecastjson.h"
#include "monitors/weatherpage.h"
#include "text/gbk.h"
#include "text/listfile.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

using namespace tlv;

namespace {

// Line 74 of a page of the expected layout, in GBK.
std::string dayBlocks() {
    // Each of the five blocks ends its weather, temperature and wind text with its day number, so
    // a field cut from the wrong day shows up. The line is built in UTF-8 and turned into GBK at
    // the end.
    std::string line;
    const char* dates[] = {"6月26日", "6月27日", "6月28日", "6月29日", "6月30日"};
    const char* weekdays[] = {"二", "三", "四", "五", "六"};
    for (int d = 0; d < 5; ++d) {
        const std::string n = std::to_string(d + 1);
        line += "<td align=\"center\">" + std::string(dates[d]) + "(星期" + weekdays[d] + ")</td>";
        line += "<td><img src=/m2/i/icon_weather/29x20/b0" + n + ".gif width=29></td>";
        line += "<td class=\"w\">雷阵雨转多云" + n + "</td><td class=\"t\">34℃～28℃" + n +
                "</td><td class=\"d\">东南风微风" + n + "</td>";
    }
    return utf8ToGbk(line);
}

// With 73 filler lines before it, the given line is the 74th, at index 73. A closing line follows,
// and every line ends with the chosen ending.
std::string pageWith(const std::string& line74, int linesBefore = 73, const char* ending = "\r\n") {
    std::string page;
    for (int i = 0; i < linesBefore; ++i) page += "<p>filler " + std::to_string(i) + "</p>" + ending;
    return page + line74 + ending + "</html>" + ending;
}

} // namespace

TEST(WeatherPage, LineSeventyFourGivesFiveDays) {
    const std::string page = pageWith(dayBlocks());
    const auto line = pageLine(page, kWeatherLineIndex);
    ASSERT_TRUE(line);
    // The GBK bytes come back as UTF-8 texts. "6月26日(星期二)" is shortened to "6月26日(二)", and the
    // picture "b01.gif" gives the code "01".
    const WeatherDays days = cutWeatherLine(*line);
    const char* dates[] = {"6月26日(二)", "6月27日(三)", "6月28日(四)", "6月29日(五)", "6月30日(六)"};
    for (int d = 0; d < 5; ++d) {
        const std::string n = std::to_string(d + 1);
        EXPECT_EQ(days[d].date, dates[d]);
        EXPECT_EQ(days[d].pic, "0" + n);
        EXPECT_EQ(days[d].wea, "雷阵雨转多云" + n);
        EXPECT_EQ(days[d].tem, "34℃～28℃" + n);
        EXPECT_EQ(days[d].wind, "东南风微风" + n);
    }
}

// Any of the three endings splits lines, so "the line" is still found at index 73.
TEST(WeatherPage, LinesEndAtCrLfOrCrLf) {
    for (const char* ending : {"\r\n", "\n", "\r"}) {
        const std::string page = pageWith("the line", 73, ending);
        EXPECT_EQ(pageLine(page, 73), "the line") << static_cast<int>(ending[0]);
    }
}

TEST(WeatherPage, APageOfFewerThan74LinesHasNoForecastLine) {
    // The page is cut to nothing here. Next comes a page of exactly 73 lines, then an empty page,
    // which has no line even at index 0.
    EXPECT_FALSE(pageLine(pageWith("x", 72).substr(0, 0), 73));
    std::string shortPage;
    for (int i = 0; i < 73; ++i) shortPage += "line\r\n";
    EXPECT_FALSE(pageLine(shortPage, 73));
    EXPECT_FALSE(pageLine("", 0));
}

TEST(WeatherPage, ALineWithoutMarkersIsCutWithoutError) {
    for (std::string_view line : {std::string_view(""), std::string_view("<html>no markers here</html>"),
                                  std::string_view("\">\">\"><<<"), std::string_view("\xD0\xC7\xC6")}) {
        // Lines without markers, with stray quotes and brackets, or ending inside a GBK character
        // still give five days, and no picture code is longer than two characters.
        const WeatherDays days = cutWeatherLineGbk(line);
        for (const twea& day : days) EXPECT_LE(day.pic.size(), 2u);
    }
}

TEST(WeatherPage, HalfAGbkCharacterNeverBreaksTheTexts) {
    std::string line = dayBlocks();
    // Half the bytes plus one may end inside a two-byte character. The first day lies wholly
    // before the cut, so it comes out whole.
    line.resize(line.size() / 2 + 1);
    const WeatherDays days = cutWeatherLine(line);
    EXPECT_EQ(days[0].date, "6月26日(二)");
}

TEST(ForecastService, ARecordedReplyMapsToOurDays) {
    const std::string json = readFileBytes(std::string(TOLVANE_TEST_DATA) + "/forecast_beijing.json");
    // The recorded reply gives each day its date with the weekday, weather text, picture code,
    // temperature as maximum～minimum, and wind text.
    const WeatherDays days = parseForecast(json);
    EXPECT_EQ(days[0].date, "6月26日(五)");
    EXPECT_EQ(days[0].wea, "雷阵雨");
    EXPECT_EQ(days[0].pic, "04");
    EXPECT_EQ(days[0].tem, "34℃～28℃");
    EXPECT_EQ(days[0].wind, "东南风微风");
    EXPECT_EQ(days[1].wea, "阴");
    EXPECT_EQ(days[1].wind, "北风3级");
    EXPECT_EQ(days[2].wea, "小雨");
    EXPECT_EQ(days[2].wind, "西风4级");
    EXPECT_EQ(days[3].tem, "0℃～-8℃");
    EXPECT_EQ(days[3].wind, "北风6级");
    EXPECT_EQ(days[4].wea, "小雪");
    EXPECT_EQ(days[4].pic, "14");
    EXPECT_EQ(days[4].tem, "-4℃～-13℃");
    EXPECT_EQ(days[4].wind, "南风微风");
}

TEST(ForecastService, RepliesThatAreNoForecastAreErrors) {
    // Each of these throws ForecastError: empty text, text that is not JSON, the wrong top-level
    // type, a missing or empty daily block, an error flag with or without a text reason, and a
    // daily block holding one day in each array.
    for (const char* reply :
         {"", "not json", "[]", "{}", "{\"daily\":{}}", "{\"error\":true,\"reason\":\"bad\"}",
          "{\"error\":true,\"reason\":true}", "{\"error\":\"yes\",\"daily\":[]}",
          "{\"daily\":{\"time\":[\"2026-06-26\"],\"weather_code\":[1],\"temperature_2m_max\":[1],"
          "\"temperature_2m_min\":[1],\"wind_speed_10m_max\":[1],\"wind_direction_10m_dominant\":[1]}}"})
        EXPECT_THROW(parseForecast(reply), ForecastError) << reply;
}

// The largest peak of this process's memory so far, in KiB.
long peakMemoryKiB() {
    // ru_maxrss is the peak resident size of the whole process. It never goes down, so a
    // difference in it shows only new growth.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// A reply as large as a download may be, nested to the bottom, is refused without building it.
TEST(ForecastService, DeepOrHugeRepliesAreRefusedBeforeTheyAreBuilt) {
    // half is 2 MiB. The nested reply is about 4 MiB of brackets, and the wide one holds 4 MiB of
    // spaces in one array. Both strings exist before the first reading, so their own bytes do not
    // count towards the 8 MiB (8 × 1024 KiB) limit.
    const std::size_t half = 2u << 20;
    const std::string nested =
        "{\"daily\":" + std::string(half - 16, '[') + std::string(half - 16, ']') + "}";
    const std::string wide = "{\"daily\":{\"time\":[" + std::string(4u << 20, ' ') + "]}}";
    const long before = peakMemoryKiB();
    for (const std::string* reply : {&nested, &wide}) EXPECT_THROW(parseForecast(*reply), ForecastError);
    EXPECT_LT(peakMemoryKiB() - before, 8 * 1024);
}

// Brackets inside texts are no nesting: the recorded reply with such a member still maps.
TEST(ForecastService, BracketsInTextsAreNotCountedAsNesting) {
    std::string json = readFileBytes(std::string(TOLVANE_TEST_DATA) + "/forecast_beijing.json");
    // A "note" member is inserted right after the first brace. Its string holds brackets, braces
    // and an escaped quote.
    json.insert(json.find('{') + 1, "\"note\":\"[[[[[[[[[[{{{{{{{{{{\\\"]]]]\",");
    EXPECT_EQ(parseForecast(json)[0].wea, "雷阵雨");
}

TEST(ForecastService, UnknownCodesHaveATextButNoPicture) {
    // An unknown weather code has a text but an empty picture code.
    EXPECT_STREQ(weatherKind(42).text, "未知");
    EXPECT_STREQ(weatherKind(42).pic, "");
    // 22.4° is still north and 22.5° is already northeast, and −90° wraps round to west. A speed
    // of 11.9 is 微风, 12 is level 3, and 200 gives level 12.
    EXPECT_EQ(windText(22.4, 11.9), "北风微风");
    EXPECT_EQ(windText(22.5, 200), "东北风12级");
    EXPECT_EQ(windText(-90, 12), "西风3级");
}
