// nongtable OUT: computes the lunar year table and the 24 solar terms for 1900..2100 from the Sun's and
// the Moon's positions (libnova: VSOP87 and ELP 2000-82B) and writes them as a C++ source fragment.
//
// The rules are those of the national standard for the Chinese calendar: days and times are China
// Standard Time (UTC+8); a month starts on the day of a new moon; the month holding the winter
// solstice is the eleventh; in a span from one eleventh month to the next that holds 13 months, the
// first month without a principal term (solar longitude a multiple of 30 degrees) is the leap month
// and takes the number of the month before it.
#include <libnova/libnova.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kFirstYear = 1900;
constexpr int kLastYear = 2100;
constexpr double kDayNumberEpochJd = 2415018.5; // 30 December 1899 00:00 UT, day number 0
constexpr double kChinaOffsetDays = 8.0 / 24.0;
constexpr double kSynodicMonth = 29.530588861;
constexpr double kJ2000 = 2451545.0;

double normalize(double degrees) {
    degrees = std::fmod(degrees, 360.0);
    return degrees < 0 ? degrees + 360.0 : degrees;
}

// -180 .. 180
double signedAngle(double degrees) {
    degrees = normalize(degrees);
    return degrees > 180.0 ? degrees - 360.0 : degrees;
}

// TT - UT in seconds: the polynomials of Espenak and Meeus (2006) for 1900..2150.
double deltaTSeconds(double year) {
    if (year < 1920) {
        const double t = year - 1900;
        return -2.79 + 1.494119 * t - 0.0598939 * t * t + 0.0061966 * t * t * t - 0.000197 * t * t * t * t;
    }
    if (year < 1941) {
        const double t = year - 1920;
        return 21.20 + 0.84493 * t - 0.076100 * t * t + 0.0020936 * t * t * t;
    }
    if (year < 1961) {
        const double t = year - 1950;
        return 29.07 + 0.407 * t - t * t / 233 + t * t * t / 2547;
    }
    if (year < 1986) {
        const double t = year - 1975;
        return 45.45 + 1.067 * t - t * t / 260 - t * t * t / 718;
    }
    if (year < 2005) {
        const double t = year - 2000;
        return 63.86 + 0.3345 * t - 0.060374 * t * t + 0.0017275 * t * t * t + 0.000651814 * std::pow(t, 4) +
               0.00002373599 * std::pow(t, 5);
    }
    if (year < 2050) {
        const double t = year - 2000;
        return 62.92 + 0.32217 * t + 0.005589 * t * t;
    }
    const double u = (year - 1820) / 100;
    return -20 + 32 * u * u - 0.5628 * (2150 - year);
}

double jdeToChinaMinutes(double jde) {
    const double year = 2000.0 + (jde - kJ2000) / 365.25;
    const double jdUt = jde - deltaTSeconds(year) / 86400.0;
    return std::floor((jdUt + kChinaOffsetDays - kDayNumberEpochJd) * 1440.0);
}

// The Sun's geometric longitude from VSOP87 (J2000 ecliptic), nutation and aberration applied, without
// precession: what the Moon's longitude from ELP 2000-82B is compared with.
double sunJ2000Apparent(double jde) {
    ln_helio_posn sun;
    ln_get_solar_geom_coords(jde, &sun);
    ln_nutation nutation;
    ln_get_nutation(jde, &nutation);
    return sun.L + nutation.longitude - 20.4898 / 3600.0 / sun.R;
}

// The apparent longitude of the Sun on the ecliptic of date: precession from J2000 added.
double sunApparentOfDate(double jde) {
    const double t = (jde - kJ2000) / 36525.0;
    const double precession = (5029.0966 * t + 1.11113 * t * t - 0.000006 * t * t * t) / 3600.0;
    return normalize(sunJ2000Apparent(jde) + precession);
}

double moonSunElongation(double jde, double precision) {
    ln_lnlat_posn moon;
    ln_get_lunar_ecl_coords(jde, &moon, precision);
    return signedAngle(moon.lng - sunJ2000Apparent(jde));
}

// The moment (TT) the Sun's apparent longitude reaches `longitude`, near `guess`.
double solarLongitudeTime(double longitude, double guess) {
    double jde = guess;
    for (int i = 0; i < 20; ++i) {
        const double step = signedAngle(longitude - sunApparentOfDate(jde)) / 0.9856;
        jde += step;
        if (std::fabs(step) < 1e-7) break;
    }
    return jde;
}

// The new moon (TT) near `guess`. The truncated lunar theory is within seconds; a new moon that falls
// near a midnight in China is refined with the full theory, since there the seconds decide the day.
double newMoonTime(double guess) {
    double jde = guess;
    for (double precision : {1e-5, 0.0}) {
        for (int i = 0; i < 20; ++i) {
            const double step = -moonSunElongation(jde, precision) / 12.19;
            jde += step;
            if (std::fabs(step) < 1e-7) break;
        }
        const double minutes = jdeToChinaMinutes(jde);
        const double fromMidnight = std::fmod(minutes, 1440.0);
        if (fromMidnight > 10 && fromMidnight < 1430) break;
    }
    return jde;
}

struct Month {
    int start;  // day number of its first day
    int number; // 1..12
    bool leap;
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: nongtable OUT\n");
        return 2;
    }

    // Solar terms every 15 degrees from 小寒 (285) of 1899 to 冬至 (270) of 2101, in minutes (day number *
    // 1440 + minute of the day, China Standard Time).
    std::vector<int> termMinutes;
    double guess = 2415020.5 - 365.25 + 5; // about 6 January 1899
    for (int i = 0; i < (kLastYear + 2 - (kFirstYear - 1)) * 24; ++i) {
        const double jde = solarLongitudeTime(normalize(285.0 + 15.0 * (i % 24)), guess);
        termMinutes.push_back(static_cast<int>(jdeToChinaMinutes(jde)));
        guess = jde + 15.2;
    }
    auto termDay = [&](std::size_t index) { return termMinutes[index] / 1440; };
    // Winter solstice of year y: index (y - 1899) * 24 + 23.
    auto solsticeDay = [&](int year) { return termDay(static_cast<std::size_t>((year - 1899) * 24 + 23)); };

    // New moons from before the solstice of 1899 to after that of 2101.
    std::vector<int> newMoonDays;
    const double firstGuess =
        2451550.09766 + kSynodicMonth * std::floor((2414990.0 - 2451550.09766) / kSynodicMonth);
    for (double k = 0;; ++k) {
        const double jde = newMoonTime(firstGuess + kSynodicMonth * k);
        newMoonDays.push_back(static_cast<int>(jdeToChinaMinutes(jde)) / 1440);
        if (newMoonDays.back() > solsticeDay(2101) + 60) break;
    }

    // Principal terms are the odd indexes (大寒 300, 雨水 330, ...): a month holds one when its day lies
    // in the month.
    std::vector<int> principalDays;
    for (std::size_t i = 1; i < termMinutes.size(); i += 2) principalDays.push_back(termDay(i));
    auto holdsPrincipal = [&](int start, int end) {
        for (int d : principalDays)
            if (d >= start && d < end) return true;
        return false;
    };

    // Number the months span by span, each span from the month holding one solstice to the month
    // holding the next.
    std::vector<Month> months;
    auto monthHolding = [&](int day) {
        std::size_t i = 0;
        while (newMoonDays[i + 1] <= day) ++i;
        return i;
    };
    for (int year = 1899; year < 2101; ++year) {
        const std::size_t from = monthHolding(solsticeDay(year)), to = monthHolding(solsticeDay(year + 1));
        const bool hasLeap = to - from == 13;
        bool leapTaken = false;
        int number = 11;
        for (std::size_t i = from; i < to; ++i) {
            bool leap = false;
            if (i != from) {
                if (hasLeap && !leapTaken && !holdsPrincipal(newMoonDays[i], newMoonDays[i + 1])) {
                    leap = true;
                    leapTaken = true;
                } else {
                    number = number % 12 + 1;
                }
            }
            months.push_back({newMoonDays[i], number, leap});
        }
    }

    // Lunar years 1900..2100, each from its month 1 to the next year's.
    std::vector<std::size_t> newYears;
    for (std::size_t i = 0; i < months.size(); ++i)
        if (months[i].number == 1 && !months[i].leap && months[i].start > 0) newYears.push_back(i);
    if (newYears.size() < kLastYear - kFirstYear + 2) {
        std::fprintf(stderr, "nongtable: too few lunar years computed\n");
        return 1;
    }
    std::string out;
    out +=
        "// Generated by tools/nongtable from the Sun's and the Moon's positions (libnova); do not edit.\n";
    out +=
        "// Lunar years 1900..2100, one word each: bit m - 1 set when ordinary month m has 30 days, bits\n";
    out +=
        "// 12..15 the month the leap month follows (0 none), bit 16 set when the leap month has 30 days.\n";
    out += "inline constexpr int kNongTableFirstDay = " + std::to_string(months[newYears[0]].start) + ";\n";
    out += "inline constexpr std::array<std::uint32_t, " + std::to_string(kLastYear - kFirstYear + 1) +
           "> kNongTableWords = {\n";
    char buf[64];
    for (int y = 0; y <= kLastYear - kFirstYear; ++y) {
        unsigned word = 0;
        const std::size_t from = newYears[static_cast<std::size_t>(y)],
                          to = newYears[static_cast<std::size_t>(y) + 1];
        for (std::size_t i = from; i < to; ++i) {
            const int length = months[i + 1].start - months[i].start;
            if (months[i].leap) {
                word |= static_cast<unsigned>(months[i].number) << 12;
                if (length == 30) word |= 0x10000;
            } else if (length == 30) {
                word |= 1u << (months[i].number - 1);
            }
        }
        std::snprintf(buf, sizeof buf, "%s0x%05X,%s", y % 10 == 0 ? "    " : " ", word,
                      y % 10 == 9 || y == kLastYear - kFirstYear ? "\n" : "");
        out += buf;
    }
    out += "};\n";

    // Terms of the Gregorian years 1900..2100, 小寒 first.
    out += "// The 24 solar terms of the years 1900..2100, 小寒 first: minutes since day 0, China Standard "
           "Time.\n";
    out += "inline constexpr std::array<std::int32_t, " + std::to_string((kLastYear - kFirstYear + 1) * 24) +
           "> kNongTermMinutes = {\n";
    for (int i = 0; i < (kLastYear - kFirstYear + 1) * 24; ++i) {
        std::snprintf(buf, sizeof buf, "%s%d,%s", i % 8 == 0 ? "    " : " ",
                      termMinutes[static_cast<std::size_t>(i + 24)], i % 8 == 7 ? "\n" : "");
        out += buf;
    }
    out += "};\n";

    std::FILE* file = std::fopen(argv[1], "wb");
    if (!file) {
        std::fprintf(stderr, "nongtable: cannot write %s\n", argv[1]);
        return 1;
    }
    const bool written = std::fwrite(out.data(), 1, out.size(), file) == out.size();
    return std::fclose(file) == 0 && written ? 0 : 1;
}
