#pragma once
// The exchange's items: the tray item "导出日历" and the contacts manager's "导入" and "导出".
namespace tlv {

struct AppContext;

void registerExchange(AppContext& context);

} // namespace tlv
