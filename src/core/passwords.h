#pragma once
// Passwords are kept only as argon2id hashes: one of the text as typed (exact checks) and one of its
// ASCII-lower-cased form (the login, which ignores letter case).
#include <string>
#include <string_view>

namespace tlv {

// A..Z become a..z; every other byte, UTF-8 sequences included, stays as it is.
std::string asciiLower(std::string_view text);

// libsodium crypto_pwhash_str (argon2id, interactive limits); a fresh salt every call.
std::string hashPassword(std::string_view password);
// False for an empty or malformed hash.
bool verifyPassword(std::string_view hash, std::string_view password);

struct PasswordHashes {
    std::string exact;  // tableuser.password
    std::string noCase; // tableuser.passwordnocase
};
PasswordHashes hashPasswordForStorage(std::string_view password);

} // namespace tlv
