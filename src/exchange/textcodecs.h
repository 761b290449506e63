#pragma once
// The byte codings of exchanged files: quoted-printable, base64 and the charsets vCards name.
#include <optional>
#include <string>
#include <string_view>

namespace tlv {

bool isValidUtf8(std::string_view bytes);

// nullopt when the text is not quoted-printable (a '=' not followed by two hex digits).
std::optional<std::string> decodeQuotedPrintable(std::string_view text);
// Blanks inside are ignored; nullopt for any other character outside the alphabet or bad padding.
std::optional<std::string> decodeBase64(std::string_view text);

// Bytes in the named charset (upper case) as UTF-8: UTF-8, US-ASCII, ISO-8859-1, and the Chinese
// GBK family (GB2312, GBK, GB18030 and CP936, read as GBK). Without a charset, UTF-8 when the
// bytes are valid UTF-8, else GBK, as Chinese phones write. nullopt for a charset not listed.
std::optional<std::string> toUtf8(std::string_view bytes, std::string_view charset);

} // namespace tlv
