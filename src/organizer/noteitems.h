#pragma once
// Notes in the running program: the notes window kind and the tray items "快速添加" and "便条管理".
namespace tlv {

struct AppContext;

void registerNotes(AppContext& context);

} // namespace tlv
