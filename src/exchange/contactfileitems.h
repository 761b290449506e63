#pragma once
// The contacts manager's "导入" and "导出" for the logged-in user: vCard files in and out. Each
// takes the chosen file and gives the text the manager shows.
#include <QString>

namespace tlv {

QString importContactsFile(const QString& file);
QString exportContactsFile(const QString& file);

} // namespace tlv
