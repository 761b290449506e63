/*
 * Translates between a task row and the plain values of the task dialog, in both directions.
 * LoadTipDialog starts from the add dialog's defaults and fills in only what the row's text keys
 * name, clamping each number into its control's range. The two apply mappings share applyRules for
 * the time and date choices, then differ in how they write flags. The add mapping only ever raises
 * flags to 1, while the modify mapping writes every flag and text, so tasks turned off are
 * cleared. ValidateTipDialog only checks a state and changes nothing.
 */
#include "organizer/tipdialogstate.h"

#include <algorithm>

namespace tlv {

namespace {

// The rules both mappings write alike; sub-values of the rules not chosen keep what they held.
void applyRules(const TipDialogState& state, TipRow& row) {
    switch (state.time) {
    case TipTimeChoice::start:
        row.time = "start";
        break;
    case TipTimeChoice::point:
        row.time = "point";
        row.timepointhour = state.hour;
        row.timepointmin = state.minute;
        break;
    case TipTimeChoice::everyhour:
        row.time = "everyhour";
        row.timeeveryhour = state.everyHourMinute;
        break;
    case TipTimeChoice::everymin:
        row.time = "everymin";
        break;
    }
    switch (state.date) {
    case TipDateChoice::everyday:
        row.date = "everyday";
        break;
    case TipDateChoice::point:
        row.date = "point";
        // The picker date is stored as its short text, which LoadTipDialog reads back with
        // parseShortDate.
        row.datepoint = formatShortDate(state.pickerDate);
        break;
    case TipDateChoice::everymon:
        row.date = "everymon";
        row.dateeverymon = state.monthDay;
        break;
    case TipDateChoice::everyyear:
        row.date = "everyyear";
        row.dateeveryyearmon = state.yearMonth;
        row.dateeveryyearday = state.yearDay;
        break;
    // The weekday flags are written by the callers, because add and modify treat unchecked days
    // differently.
    case TipDateChoice::week:
        row.date = "week";
        break;
    }
}

const char* shutdownText(const TipDialogState& state) {
    return state.reboot ? "reboot" : "shutdown";
}

} // namespace

TipDialogState InitialTipDialog(const Date& today) {
    TipDialogState state;
    state.pickerDate = today;
    return state;
}

TipDialogState LoadTipDialog(const TipRow& row, const Date& today) {
    // Starting from the add defaults means an unknown time or date text leaves the choice at start
    // or point, and tasks that are off keep their default texts.
    TipDialogState state = InitialTipDialog(today);
    if (row.time == "start") {
        state.time = TipTimeChoice::start;
    } else if (row.time == "point") {
        state.time = TipTimeChoice::point;
        // Clamping matches the controls: an hour of 25 read from the row becomes 23, and a minute
        // of -3 becomes 0.
        state.hour = std::clamp(row.timepointhour, 0, 23);
        state.minute = std::clamp(row.timepointmin, 0, 59);
    } else if (row.time == "everyhour") {
        state.time = TipTimeChoice::everyhour;
        state.everyHourMinute = std::clamp(row.timeeveryhour, 0, 59);
    } else if (row.time == "everymin") {
        state.time = TipTimeChoice::everymin;
    }

    if (row.date == "everyday") {
        state.date = TipDateChoice::everyday;
    } else if (row.date == "everymon") {
        state.date = TipDateChoice::everymon;
        state.monthDay = std::clamp(row.dateeverymon, 1, 31);
    } else if (row.date == "point") {
        state.date = TipDateChoice::point;
        // If the text does not parse, the choice is still point but the picker stays at today.
        if (auto day = parseShortDate(row.datepoint)) state.pickerDate = *day;
    } else if (row.date == "everyyear") {
        state.date = TipDateChoice::everyyear;
        state.yearMonth = std::clamp(row.dateeveryyearmon, 1, 12);
        state.yearDay = std::clamp(row.dateeveryyearday, 1, 31);
    } else if (row.date == "week") {
        state.date = TipDateChoice::week;
        // Only the week choice reads dateweek. For any other choice the weekday boxes stay
        // unchecked.
        for (std::size_t i = 0; i < state.weekdays.size(); ++i) state.weekdays[i] = isOn(row.dateweek[i]);
    }

    if (isOn(row.istipmemo)) {
        state.memo = true;
        state.memoText = row.tipmemo;
    }
    if (isOn(row.istipopen)) {
        state.open = true;
        state.openPath = row.tipopen;
    }
    if (isOn(row.istipshutdown)) {
        state.shutdown = true;
        // Only "reboot" selects the restart radio; any other text leaves "关机" selected.
        state.reboot = row.tipshutdown == "reboot";
    }
    if (isOn(row.istipweb)) {
        state.web = true;
        state.webAddress = row.tipweb;
    }
    return state;
}

void ApplyAddMapping(const TipDialogState& state, TipRow& row) {
    applyRules(state, row);
    // Only checked days are set to 1. Unchecked days keep whatever value the row already held.
    if (state.date == TipDateChoice::week)
        for (std::size_t i = 0; i < state.weekdays.size(); ++i)
            if (state.weekdays[i]) row.dateweek[i] = 1;
    // A task's text is copied only when its flag is on. Otherwise the row's flag and text stay as
    // they were.
    if (state.memo) {
        row.istipmemo = 1;
        row.tipmemo = state.memoText;
    }
    if (state.open) {
        row.istipopen = 1;
        row.tipopen = state.openPath;
    }
    if (state.shutdown) {
        row.istipshutdown = 1;
        row.tipshutdown = shutdownText(state);
    }
    if (state.web) {
        row.istipweb = 1;
        row.tipweb = state.webAddress;
    }
}

void ApplyModifyMapping(const TipDialogState& state, TipRow& row) {
    applyRules(state, row);
    if (state.date == TipDateChoice::week)
        for (std::size_t i = 0; i < state.weekdays.size(); ++i) row.dateweek[i] = state.weekdays[i] ? 1 : 0;
    // Texts are written even when their task is off, so an unchecked memo still stores the
    // dialog's memo text.
    row.istipmemo = state.memo ? 1 : 0;
    row.tipmemo = state.memoText;
    row.istipopen = state.open ? 1 : 0;
    row.tipopen = state.openPath;
    row.istipshutdown = state.shutdown ? 1 : 0;
    // When shutdown is off, the stored shutdown text stays as read and only its flag changes.
    if (state.shutdown) row.tipshutdown = shutdownText(state);
    row.istipweb = state.web ? 1 : 0;
    row.tipweb = state.webAddress;
}

std::string ValidateTipDialog(const TipDialogState& state) {
    // At least one of the four tasks must be on. The first check that fails supplies the message.
    if (!state.memo && !state.open && !state.shutdown && !state.web) return "选个任务吧";
    // An open task that still shows kNoFileChosen means no file was picked.
    if (state.open && state.openPath == kNoFileChosen) return "选择了打开文件就该选择文件嘛!";
    return {};
}

} // namespace tlv
