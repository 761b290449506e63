#pragma once
// Every floating window kind of the program, registered with the frame in one place.
namespace tlv {

class FloatingWindows;

void registerFloatingWindows(FloatingWindows& windows);

} // namespace tlv
