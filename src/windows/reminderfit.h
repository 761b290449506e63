#pragma once
// A reminder line made to fit its cell of the info bar, keeping the words that matter: how many
// days to go and the name of the festival or person.
#include <QFont>
#include <QSize>
#include <QString>

namespace tlv {

// The line as it is when it fits the box (wrapped as the box wraps it). Else, step by step until
// one fits: without its date in brackets ("还有9天是冬至", "离小王的生日还有3天"); a festival's
// name whole with the words before it shortened by "…"; the text shortened in the middle.
QString fitReminderLine(const QString& line, const QFont& font, QSize box);

} // namespace tlv
