#pragma once
// What the task dialog shows, as plain values, and how it maps onto a row of tabletip: the add
// mapping writes a new row, the modify mapping an existing one, the load mapping fills the dialog.
#include "organizer/tasks.h"
#include "text/date.h"

#include <array>
#include <string>

namespace tlv {

enum class TipTimeChoice { start, point, everyhour, everymin };
enum class TipDateChoice { everyday, everymon, point, everyyear, week };

inline constexpr const char* kNoFileChosen = "(无)";

struct TipDialogState {
    TipTimeChoice time = TipTimeChoice::start;
    int hour = 0;            // UpDownhour 0..23
    int minute = 0;          // UpDownmin 0..59
    int everyHourMinute = 0; // UpDowneveryhour 0..59
    TipDateChoice date = TipDateChoice::point;
    Date pickerDate;                // DateTimePicker1
    int monthDay = 1;               // TrackBar1 1..31
    int yearMonth = 1;              // UpDownmon 1..12
    int yearDay = 1;                // UpDownday 1..31
    std::array<bool, 7> weekdays{}; // cb1 (Monday) .. cb7 (Sunday)
    bool memo = false;
    std::string memoText;
    bool open = false;
    std::string openPath = kNoFileChosen;
    bool shutdown = false;
    bool reboot = false; // rbreboot rather than rbshutdown
    bool web = false;
    std::string webAddress = "http://";

    bool operator==(const TipDialogState&) const = default;
};

// The dialog as it opens for an add: the picker shows `today`.
TipDialogState InitialTipDialog(const Date& today);

// The dialog loaded from a row for a modify. A point date that cannot be read leaves the picker
// at `today`; values outside a control's range take the nearest one, as the controls do.
TipDialogState LoadTipDialog(const TipRow& row, const Date& today);

// Writes a confirmed add into a fresh row (whose userid the caller sets).
void ApplyAddMapping(const TipDialogState& state, TipRow& row);
// Writes a confirmed modify into the row as it was read.
void ApplyModifyMapping(const TipDialogState& state, TipRow& row);

// The refusal of "确定", or "" when the dialog may close.
std::string ValidateTipDialog(const TipDialogState& state);

} // namespace tlv
