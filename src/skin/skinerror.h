#pragma once
// The one exception type of skin reading and writing. Its text is what the user is shown.
#include <stdexcept>
#include <string>
#include <string_view>

namespace tlv {

inline constexpr std::string_view kInvalidStreamFormat = "Invalid stream format";
inline constexpr std::string_view kInvalidPropertyValue = "Invalid property value";
inline constexpr std::string_view kStreamReadError = "Stream read error";

class SkinError : public std::runtime_error {
public:
    enum class Kind {
        invalidStreamFormat,  // not a skin stream at all, or structure we refuse to follow
        invalidPropertyValue, // a value of another type than its place expects
        readError,            // the data ends inside a record or value, or a size is absurd
        fileError,            // the file could not be opened, read or written
    };

    SkinError(Kind kind, const std::string& message) : std::runtime_error(message), kind_(kind) {}
    Kind kind() const { return kind_; }

    static SkinError invalidStreamFormat() {
        return {Kind::invalidStreamFormat, std::string(kInvalidStreamFormat)};
    }
    static SkinError invalidPropertyValue() {
        return {Kind::invalidPropertyValue, std::string(kInvalidPropertyValue)};
    }
    static SkinError readError() { return {Kind::readError, std::string(kStreamReadError)}; }

private:
    Kind kind_;
};

} // namespace tlv
