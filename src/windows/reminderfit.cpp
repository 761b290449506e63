/*
 * Shortens a reminder line until boxLines reports that it fits the box uncut. The steps are tried
 * in order: the line as it is, then the line without its bracketed date. Next comes a form that
 * keeps the name after the first "是" whole and cuts the words before it behind "…". Last comes
 * text elided in the middle at shrinking widths. The dateless line is returned when nothing fits.
 */
#include "windows/reminderfit.h"

#include "skin/textbox.h"

#include <QFontMetrics>

#include <algorithm>

namespace tlv {

namespace {

bool fits(const QString& text, const QFont& font, QSize box) {
    bool cut = false;
    boxLines(text, font, box, &cut);
    return !cut;
}

// The line without the bracketed date that follows "还有N天" or a birthday's "的生日".
QString withoutDate(const QString& line) {
    const qsizetype open = line.indexOf(QLatin1Char('('));
    // Lines not opening with "还有" or "离" keep their brackets.
    if (open < 0 || !(line.startsWith(QStringLiteral("还有")) || line.startsWith(QStringLiteral("离"))))
        return line;
    const qsizetype close = line.indexOf(QLatin1Char(')'), open);
    if (close < 0) return line;
    // Removes from the first '(' through the first ')' after it: "A(B)C" becomes "AC".
    return line.left(open) + line.mid(close + 1);
}

} // namespace

QString fitReminderLine(const QString& line, const QFont& font, QSize box) {
    if (fits(line, font, box)) return line;
    const QString shorter = withoutDate(line);
    if (fits(shorter, font, box)) return shorter;
    // "还有9天是NAME" / "今天是NAME": the name after the first "是" stays whole.
    const qsizetype is = shorter.indexOf(QStringLiteral("是"));
    if (is >= 0 &&
        (shorter.startsWith(QStringLiteral("还有")) || shorter.startsWith(QStringLiteral("今天")))) {
        const QString name = shorter.mid(is + 1);
        // keep reaches 0, so the last try is "…" followed by the name alone.
        for (qsizetype keep = is; keep >= 0; --keep) {
            const QString candidate = shorter.left(keep) + QStringLiteral("…") + name;
            if (fits(candidate, font, box)) return candidate;
        }
    }
    const QFontMetrics metrics(font);
    const int lines = std::max(1, box.height() / std::max(1, metrics.lineSpacing()));
    // Starts at the box width times the lines it holds: 120 × 40 with spacing 18 gives 2 lines, so
    // widths 240, 236, 232 and so on.
    for (int width = box.width() * lines; width > 0; width -= 4) {
        const QString candidate = metrics.elidedText(shorter, Qt::ElideMiddle, width);
        if (fits(candidate, font, box)) return candidate;
    }
    return shorter;
}

} // namespace tlv
