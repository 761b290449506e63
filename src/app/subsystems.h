#pragma once
// Every subsystem of Tolvane joins the program here, one registration line each.
namespace tlv {

struct AppContext;

void registerSubsystems(AppContext& context);

} // namespace tlv
