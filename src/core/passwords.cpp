/*
 * Hashes and checks passwords in libsodium's argon2id string format, setting the library up once
 * on first use. hashPasswordForStorage makes the pair the store keeps: a hash of the text as given
 * and a hash of its ASCII-lower-cased form, each with its own salt.
 */
#include "core/passwords.h"

#include <sodium.h>

#include <array>
#include <stdexcept>

namespace tlv {
namespace {

void ensureSodium() {
    // The static is initialised once, on the first call. A failed init is remembered, so every
    // later call throws as well.
    static const bool ready = sodium_init() >= 0;
    if (!ready) throw std::runtime_error("无法初始化密码库");
}

} // namespace

std::string asciiLower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::string hashPassword(std::string_view password) {
    ensureSodium();
    std::array<char, crypto_pwhash_STRBYTES> out{};
    // An empty view may carry a null data pointer, so an empty C string is passed instead. The
    // size stays zero.
    if (crypto_pwhash_str(out.data(), password.data() ? password.data() : "", password.size(),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw std::runtime_error("内存不足,无法保存密码");
    // The hash string ends at its first zero byte inside the zeroed buffer.
    return std::string(out.data());
}

bool verifyPassword(std::string_view hash, std::string_view password) {
    // libsodium reads the hash as a C string inside a buffer of its fixed size.
    if (hash.empty() || hash.size() >= crypto_pwhash_STRBYTES) return false;
    ensureSodium();
    std::array<char, crypto_pwhash_STRBYTES> stored{};
    // The length check above leaves at least one zeroed byte after the copy, which ends the C
    // string.
    hash.copy(stored.data(), hash.size());
    return crypto_pwhash_str_verify(stored.data(), password.data() ? password.data() : "", password.size()) ==
           0;
}

PasswordHashes hashPasswordForStorage(std::string_view password) {
    return {hashPassword(password), hashPassword(asciiLower(password))};
}

} // namespace tlv
