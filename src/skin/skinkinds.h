#pragma once
// The twelve skin kinds, one per row of the window kinds table (core/windowkeys.h). Each kind lists
// its stored sequence exactly once, in describe(); reading, writing and dumping all walk that one
// list, so they cannot disagree. A new kind's class also joins AnySkin, at the end of this file.
//
// describe(self, visitor) calls visitor(field, member) for every element in stream order, where
// member is an int, a bool, a SkinLabel, SkinImage, SkinShape or SkinProgressBar, or the author
// (a SkinAuthor wrapper around the std::string).
#include "core/windowkeys.h"
#include "skin/skinobjects.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace tlv {

// Name of one element of a sequence, for dumps and messages: name, then the 1-based number of
// repeated elements ("pictureX" 3 → "pictureX3"), then a part ("day2" "date" → "day2.date").
struct SkinField {
    std::string_view name;
    int number = 0;
    std::string_view part = {};

    std::string text() const;
};

// The author's name: at most 20 bytes in GBK, "匿名" (anonymous) at creation.
template <class Text> struct SkinAuthor {
    Text& text; // std::string or const std::string
};
template <class Text> SkinAuthor<Text> authorOf(Text& text) {
    return {text};
}
inline constexpr std::string_view kAnonymousAuthor = "匿名";
inline constexpr std::size_t kAuthorMaxGbkBytes = 20;

// Analogue clock. Hand 1 turns with the minutes, hand 2 with the hours, hand 3 is the seconds hand.
struct tqsclock {
    static constexpr SkinKind kKind = SkinKind::clock;
    static constexpr std::string_view kClassName = "tqsclock";

    int centerX = 0;
    int centerY = 0;
    int hand1Length = 0;
    int hand1Width = 0;
    int hand2Length = 0;
    int hand2Width = 0;
    int hand3Length = 0;
    int hand3Width = 0;
    SkinImage background;
    SkinShape hand1Swatch; // its brushColor is the hand's colour
    SkinShape hand2Swatch;
    SkinShape hand3Swatch;
    std::string author{kAnonymousAuthor};

    template <class Self, class V> static void describe(Self& s, V& v) {
        v(SkinField{"centerX"}, s.centerX);
        v(SkinField{"centerY"}, s.centerY);
        v(SkinField{"hand1Length"}, s.hand1Length);
        v(SkinField{"hand1Width"}, s.hand1Width);
        v(SkinField{"hand2Length"}, s.hand2Length);
        v(SkinField{"hand2Width"}, s.hand2Width);
        v(SkinField{"hand3Length"}, s.hand3Length);
        v(SkinField{"hand3Width"}, s.hand3Width);
        v(SkinField{"background"}, s.background);
        v(SkinField{"hand1Swatch"}, s.hand1Swatch);
        v(SkinField{"hand2Swatch"}, s.hand2Swatch);
        v(SkinField{"hand3Swatch"}, s.hand3Swatch);
        v(SkinField{"author"}, authorOf(s.author));
    }
    bool operator==(const tqsclock&) const = default;
};

// Five-day weather forecast.
struct WeatherDayLabels {
    SkinLabel date;
    SkinLabel weather;
    SkinLabel wind;
    SkinLabel temperature;
    bool operator==(const WeatherDayLabels&) const = default;
};

struct tqswea {
    static constexpr SkinKind kKind = SkinKind::wea;
    static constexpr std::string_view kClassName = "tqswea";

    std::array<WeatherDayLabels, 5> days;
    SkinLabel city;
    SkinImage background;
    std::array<bool, 5> bigPicture{true, true, true, true, true}; // 55×45 pictures, else 35×21
    std::array<int, 5> pictureX{};
    std::array<int, 5> pictureY{};
    std::string author{kAnonymousAuthor};

    template <class Self, class V> static void describe(Self& s, V& v) {
        for (int d = 0; d < 5; ++d) {
            auto& day = s.days[d];
            v(SkinField{"day", d + 1, "date"}, day.date);
            v(SkinField{"day", d + 1, "weather"}, day.weather);
            v(SkinField{"day", d + 1, "wind"}, day.wind);
            v(SkinField{"day", d + 1, "temperature"}, day.temperature);
        }
        v(SkinField{"city"}, s.city);
        v(SkinField{"background"}, s.background);
        for (int d = 0; d < 5; ++d) v(SkinField{"bigPicture", d + 1}, s.bigPicture[d]);
        for (int d = 0; d < 5; ++d) v(SkinField{"pictureX", d + 1}, s.pictureX[d]);
        for (int d = 0; d < 5; ++d) v(SkinField{"pictureY", d + 1}, s.pictureY[d]);
        v(SkinField{"author"}, authorOf(s.author));
    }
    bool operator==(const tqswea&) const = default;
};

// Month calendar.
struct tqsmon {
    static constexpr SkinKind kKind = SkinKind::mon;
    static constexpr std::string_view kClassName = "tqsmon";

    SkinLabel year;
    SkinLabel month;
    SkinLabel weekdayFont;
    SkinLabel numberFont;
    SkinLabel lunarFont;
    SkinImage background;
    SkinImage hover; // shown behind the day under the mouse; may be empty
    int firstX = 0;
    int firstY = 0;
    int hGap = 0;
    int vGap = 0;
    int lunarGap = 0; // between a day number and its lunar text
    int weekGap = 0;  // between the weekday row and the first row of numbers
    std::string author{kAnonymousAuthor};

    template <class Self, class V> static void describe(Self& s, V& v) {
        v(SkinField{"year"}, s.year);
        v(SkinField{"month"}, s.month);
        v(SkinField{"weekdayFont"}, s.weekdayFont);
        v(SkinField{"numberFont"}, s.numberFont);
        v(SkinField{"lunarFont"}, s.lunarFont);
        v(SkinField{"background"}, s.background);
        v(SkinField{"hover"}, s.hover);
        v(SkinField{"firstX"}, s.firstX);
        v(SkinField{"firstY"}, s.firstY);
        v(SkinField{"hGap"}, s.hGap);
        v(SkinField{"vGap"}, s.vGap);
        v(SkinField{"lunarGap"}, s.lunarGap);
        v(SkinField{"weekGap"}, s.weekGap);
        v(SkinField{"author"}, authorOf(s.author));
    }
    bool operator==(const tqsmon&) const = default;
};

// CPU gauge: one whole background per ten percent of load (the last one serves 90–100 %).
struct tqscpu {
    static constexpr SkinKind kKind = SkinKind::cpu;
    static constexpr std::string_view kClassName = "tqscpu";

    SkinLabel usage;
    std::array<SkinImage, 10> backgrounds;
    std::string author{kAnonymousAuthor};

    template <class Self, class V> static void describe(Self& s, V& v) {
        v(SkinField{"usage"}, s.usage);
        for (int i = 0; i < 10; ++i) v(SkinField{"background", i + 1}, s.backgrounds[i]);
        v(SkinField{"author"}, authorOf(s.author));
    }
    bool operator==(const tqscpu&) const = default;

    // Which background (0..9) a load in percent shows; nothing above 109 (the gauge keeps its
    // current one).
    static std::optional<int> backgroundFor(int load) {
        const int n = load / 10;
        if (n < 0) return 0;
        if (n <= 8) return n;
        if (n <= 10) return 9;
        return std::nullopt;
    }
};

// Memory gauges: physical memory, page file, virtual memory.
struct tqsram {
    static constexpr SkinKind kKind = SkinKind::ram;
    static constexpr std::string_view kClassName = "tqsram";

    SkinLabel physicalCaption;
    SkinLabel pageFileCaption;
    SkinLabel virtualCaption;
    SkinLabel physicalFigures;
    SkinLabel pageFileFigures;
    SkinLabel virtualFigures;
    SkinProgressBar physicalBar;
    SkinProgressBar pageFileBar;
    SkinProgressBar virtualBar;
    SkinImage background;
    std::string author{kAnonymousAuthor};

    template <class Self, class V> static void describe(Self& s, V& v) {
        v(SkinField{"physicalCaption"}, s.physicalCaption);
        v(SkinField{"pageFileCaption"}, s.pageFileCaption);
        v(SkinField{"virtualCaption"}, s.virtualCaption);
        v(SkinField{"physicalFigures"}, s.physicalFigures);
        v(SkinField{"pageFileFigures"}, s.pageFileFigures);
        v(SkinField{"virtualFigures"}, s.virtualFigures);
        v(SkinField{"physicalBar"}, s.physicalBar);
        v(SkinField{"pageFileBar"}, s.pageFileBar);
        v(SkinField{"virtualBar"}, s.virtualBar);
        v(SkinField{"background"}, s.background);
        v(SkinField{"author"}, authorOf(s.author));
    }
    bool operator==(const tqsram&) const = default;
};

// Free and total space of two drives.
struct tqsdir {
    static constexpr SkinKind kKind = SkinKind::dir;
    static constexpr std::string_view kClassName = "tqsdir";

    SkinLabel drive1Letter;
    SkinLabel drive2Letter;
    SkinLabel drive1FreeCaption;
    SkinLabel drive2FreeCaption;
    SkinLabel drive1TotalCaption;
    SkinLabel drive2TotalCaption;
    SkinLabel drive1Free;
    SkinLabel drive2Free;
    SkinLabel drive1Total;
    SkinLabel drive2Total;
    SkinImage background;
    std::string author{kAnonymousAuthor};

    template <class Self, class V> static void describe(Self& s, V& v) {
        v(SkinField{"drive1Letter"}, s.drive1Letter);
        v(SkinField{"drive2Letter"}, s.drive2Letter);
        v(SkinField{"drive1FreeCaption"}, s.drive1FreeCaption);
        v(SkinField{"drive2FreeCaption"}, s.drive2FreeCaption);
        v(SkinField{"drive1TotalCaption"}, s.drive1TotalCaption);
        v(SkinField{"drive2TotalCaption"}, s.drive2TotalCaption);
        v(SkinField{"drive1Free"}, s.drive1Free);
        v(SkinField{"drive2Free"}, s.drive2Free);
        v(SkinField{"drive1Total"}, s.drive1Total);
        v(SkinField{"drive2Total"}, s.drive2Total);
        v(SkinField{"background"}, s.background);
        v(SkinField{"author"}, authorOf(s.author));
    }
    bool operator==(const tqsdir&) const = default;
};

// Contacts quick view: a grid of names.
struct tqscall {
    static constexpr SkinKind kKind = SkinKind::call;
    static constexpr std::string_view kClassName = "tqscall";

    SkinLabel group;
    SkinLabel page; // "*/*"
    SkinLabel nameFont;
    int perRow = 0;
    int perColumn = 0;
    int firstX = 0;
    int firstY = 0;
    int hGap = 0;
    int vGap = 0;
    int nameWidth = 0;
    SkinImage background;
    SkinImage hover; // shown behind the name under the mouse
    std::string author{kAnonymousAuthor};

    template <class Self, class V> static void describe(Self& s, V& v) {
        v(SkinField{"group"}, s.group);
        v(SkinField{"page"}, s.page);
        v(SkinField{"nameFont"}, s.nameFont);
        v(SkinField{"perRow"}, s.perRow);
        v(SkinField{"perColumn"}, s.perColumn);
        v(SkinField{"firstX"}, s.firstX);
        v(SkinField{"firstY"}, s.firstY);
        v(SkinField{"hGap"}, s.hGap);
        v(SkinField{"vGap"}, s.vGap);
        v(SkinField{"nameWidth"}, s.nameWidth);
        v(SkinField{"background"}, s.background);
        v(SkinField{"hover"}, s.hover);
        v(SkinField{"author"}, authorOf(s.author));
    }
    bool operator==(const tqscall&) const = default;
};

// A grid of text lines: the info bar's reminders and the notes share this sequence.
struct TextGridSkin {
    SkinLabel lineFont;
    int perRow = 0;
    int perColumn = 0;
    int hGap = 0;
    int vGap = 0;
    int firstX = 0;
    int firstY = 0;
    int lineWidth = 0;
    int lineHeight = 0;
    SkinImage background;
    std::string author{kAnonymousAuthor};

    template <class Self, class V> static void describe(Self& s, V& v) {
        v(SkinField{"lineFont"}, s.lineFont);
        v(SkinField{"perRow"}, s.perRow);
        v(SkinField{"perColumn"}, s.perColumn);
        v(SkinField{"hGap"}, s.hGap);
        v(SkinField{"vGap"}, s.vGap);
        v(SkinField{"firstX"}, s.firstX);
        v(SkinField{"firstY"}, s.firstY);
        v(SkinField{"lineWidth"}, s.lineWidth);
        v(SkinField{"lineHeight"}, s.lineHeight);
        v(SkinField{"background"}, s.background);
        v(SkinField{"author"}, authorOf(s.author));
    }
    bool operator==(const TextGridSkin&) const = default;
};

struct tqsinfo : TextGridSkin {
    static constexpr SkinKind kKind = SkinKind::info;
    static constexpr std::string_view kClassName = "tqsinfo";
    bool operator==(const tqsinfo&) const = default;
};

struct tqsnote : TextGridSkin {
    static constexpr SkinKind kKind = SkinKind::note;
    static constexpr std::string_view kClassName = "tqsnote";
    bool operator==(const tqsnote&) const = default;
};

// Life tips: one text box over a picture.
struct tqslife {
    static constexpr SkinKind kKind = SkinKind::life;
    static constexpr std::string_view kClassName = "tqslife";

    SkinLabel content;
    SkinImage background;
    int contentWidth = 200;
    int contentHeight = 78;
    std::string author{kAnonymousAuthor};

    template <class Self, class V> static void describe(Self& s, V& v) {
        v(SkinField{"content"}, s.content);
        v(SkinField{"background"}, s.background);
        v(SkinField{"contentWidth"}, s.contentWidth);
        v(SkinField{"contentHeight"}, s.contentHeight);
        v(SkinField{"author"}, authorOf(s.author));
    }
    bool operator==(const tqslife&) const = default;
};

// Wallpaper controller: two preview frames and three buttons with a picture each for the mouse.
struct tqspaper {
    static constexpr SkinKind kKind = SkinKind::paper;
    static constexpr std::string_view kClassName = "tqspaper";

    SkinImage background;
    SkinImage nextFrame{0, 0, 120, 90}; // place and size only; its picture is not used
    SkinImage afterNextFrame{0, 0, 120, 90};
    SkinImage play;
    SkinImage playHover;
    SkinImage pause;
    SkinImage pauseHover;
    SkinImage next;
    SkinImage nextHover;
    std::string author{kAnonymousAuthor};

    template <class Self, class V> static void describe(Self& s, V& v) {
        v(SkinField{"background"}, s.background);
        v(SkinField{"nextFrame"}, s.nextFrame);
        v(SkinField{"afterNextFrame"}, s.afterNextFrame);
        v(SkinField{"play"}, s.play);
        v(SkinField{"playHover"}, s.playHover);
        v(SkinField{"pause"}, s.pause);
        v(SkinField{"pauseHover"}, s.pauseHover);
        v(SkinField{"next"}, s.next);
        v(SkinField{"nextHover"}, s.nextHover);
        v(SkinField{"author"}, authorOf(s.author));
    }
    bool operator==(const tqspaper&) const = default;
};

// Tray date tip.
struct tqsicon {
    static constexpr SkinKind kKind = SkinKind::icon;
    static constexpr std::string_view kClassName = "tqsicon";

    SkinLabel date;
    SkinLabel weekday;
    SkinLabel star;
    SkinLabel uptime;
    SkinLabel lunar;
    SkinImage background;
    std::string author{kAnonymousAuthor};

    template <class Self, class V> static void describe(Self& s, V& v) {
        v(SkinField{"date"}, s.date);
        v(SkinField{"weekday"}, s.weekday);
        v(SkinField{"star"}, s.star);
        v(SkinField{"uptime"}, s.uptime);
        v(SkinField{"lunar"}, s.lunar);
        v(SkinField{"background"}, s.background);
        v(SkinField{"author"}, authorOf(s.author));
    }
    bool operator==(const tqsicon&) const = default;
};

// Any one kind; the alternatives follow SkinKind's order (skinfile.cpp checks them against the
// kinds table), and the reader, the writer and every visit over the kinds take them from here.
using AnySkin = std::variant<tqsclock, tqswea, tqsmon, tqscpu, tqsram, tqsdir, tqscall, tqsnote, tqsinfo,
                             tqslife, tqspaper, tqsicon>;

} // namespace tlv
