/*
 * Runs the calendar export from the tray. A replaceable chooser asks for the target file, and an
 * empty answer stops here. The current festival source and a range starting at this year then
 * become iCalendar text, which is written to that file. A message box reports either the written
 * file or the error text.
 */
#include "exchange/calendarexportitem.h"

#include "calendar/festivals.h"
#include "core/clock.h"
#include "core/dialogs.h"
#include "exchange/calendarexport.h"
#include "exchange/exchangefiles.h"

#include <QDir>
#include <QFileDialog>

namespace tlv {

namespace {

// The chooser lives in a function-local static, so setCalendarFileChooser can replace it before
// any export. By default it opens a save dialog with a file name in the home folder.
std::function<QString()>& chooser() {
    static std::function<QString()> ask = [] {
        return QFileDialog::getSaveFileName(nullptr, QStringLiteral("导出日历"),
                                            QDir::home().filePath(QStringLiteral("Tolvane日历.ics")),
                                            QStringLiteral("iCalendar (*.ics);;所有文件 (*)"));
    };
    return ask;
}

} // namespace

void setCalendarFileChooser(std::function<QString()> ask) {
    chooser() = std::move(ask);
}

void exportCalendarFile() {
    const QString file = chooser()();
    if (file.isEmpty()) return;
    try {
        const CalendarRange range{clock().today().year, kDefaultCalendarYears};
        writeExchangeFile(file.toStdString(), exportCalendar(currentFestivalSource(), range, utcStamp()));
    } catch (const std::exception& error) {
        showMessage(nullptr, QStringLiteral("导出失败:\n") + QString::fromUtf8(error.what()));
        return;
    }
    showMessage(nullptr, QStringLiteral("已导出生日、节日和任务到\n") + file);
}

} // namespace tlv
