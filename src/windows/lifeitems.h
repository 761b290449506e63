#pragma once
// The life tips window kind and its tray item "立即刷新".
namespace tlv {

struct AppContext;

void registerLifeTips(AppContext& context);

} // namespace tlv
