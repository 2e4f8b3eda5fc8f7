#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Digests, ciphers and secure random numbers. Strings hold raw bytes unless a name says hex, which is lower case.
namespace crypto {

std::string toHex(std::string_view bytes);
std::optional<std::string> fromHex(std::string_view hex);

std::string md5Hex(std::string_view bytes);

/// Not from the game's seeded generator: for keys, tokens and ids.
std::string randomBytes(int count);
inline std::string randomHex(int byteCount) {
    return toHex(randomBytes(byteCount));
}

/// DES in CBC mode with PKCS#7 padding; the 8-byte key is also the initial vector. Weak: only for protocols that ask.
std::string desEncrypt(std::string_view plain, std::string_view key);
/// Nothing when the padding is wrong.
std::optional<std::string> desDecrypt(std::string_view cipher, std::string_view key);

inline constexpr int sealKeySize = 32;
/// AES-256-GCM with a fresh nonce.
std::string seal(std::string_view plain, std::string_view key);
/// Nothing when the key is another or the bytes were changed.
std::optional<std::string> unseal(std::string_view sealed, std::string_view key);

}  // namespace crypto
