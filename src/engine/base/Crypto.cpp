/*
 * Wraps OpenSSL's EVP calls in functions that take and return strings of bytes. Each encryption or
 * decryption builds a `Cipher` for one message: its constructor checks the key's length and sets
 * up the context, and `run` then feeds the whole input through. A wrong key length or a missing
 * algorithm throws, while input that does not decrypt gives nothing. Sealed data is laid out as
 * nonce, tag and body, and `unseal` cuts it at the same offsets.
 */
#include "engine/base/Crypto.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <charconv>
#include <memory>

#include "engine/base/Error.h"

namespace crypto {
namespace {

constexpr std::size_t desKeySize = 8;
constexpr int nonceSize = 12;
constexpr int tagSize = 16;

enum class Direction { Decrypt = 0, Encrypt = 1 };

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* writable(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

// Serves one message, as the context carries the state of the run. With GCM the tag passes through
// `context()`: it is read after `run` when encrypting and set before `run` when decrypting.
class Cipher {
public:
    Cipher(const EVP_CIPHER* kind, Direction direction, std::string_view key, std::string_view vector) {
        // OpenSSL gets only a pointer and reads as many bytes as the cipher's key has, so a
        // shorter key would be read past its end.
        if (std::ssize(key) != EVP_CIPHER_get_key_length(kind)) fail("a cipher key has the wrong length");
        if (!EVP_CipherInit_ex(context(), kind, nullptr, bytesOf(key), bytesOf(vector), static_cast<int>(direction)))
            fail("a cipher is not available");
    }

    EVP_CIPHER_CTX* context() const { return context_.get(); }

    // Gives nothing if either step fails. When decrypting, the final step is the one that checks
    // the padding in CBC mode and the tag in GCM mode.
    std::optional<std::string> run(std::string_view input) const {
        // Padding can make the output longer than the input: 8 bytes under DES become 16. The
        // extra block leaves room for that, and the string is cut to the bytes really written
        // afterwards.
        std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
        int body = 0, tail = 0;
        if (!EVP_CipherUpdate(context(), writable(output), &body, bytesOf(input), static_cast<int>(input.size())) ||
            !EVP_CipherFinal_ex(context(), writable(output) + body, &tail))
            return std::nullopt;
        output.resize(body + tail);
        return output;
    }

private:
    std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context_{EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free};
};

/// Triple DES with one key three times is plain DES, and needs no legacy provider.
Cipher des(Direction direction, std::string_view key) {
    if (key.size() != desKeySize) fail("a DES key has {} bytes, not {}", desKeySize, key.size());
    // Three copies make the 24-byte key this cipher takes. It encrypts, decrypts and encrypts
    // again, so with equal keys the first two steps cancel out.
    return {EVP_des_ede3_cbc(), direction, fmt::format("{0}{0}{0}", key), key};
}

}  // namespace

std::string toHex(std::string_view bytes) {
    std::string hex;
    // As `unsigned char` a byte is formatted as a number from 0 to 255, so it gives exactly two
    // digits: 10 becomes "0a".
    for (const unsigned char byte : bytes) hex += fmt::format("{:02x}", byte);
    return hex;
}

std::optional<std::string> fromHex(std::string_view hex) {
    if (hex.size() % 2 != 0) return std::nullopt;
    std::string bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        unsigned char byte = 0;
        const char* pair = hex.data() + i;
        // `from_chars` stops at the first character that is no hex digit, so the end is reached
        // only if both are: "4g" stops after one. Upper-case digits pass too.
        if (std::from_chars(pair, pair + 2, byte, 16).ptr != pair + 2) return std::nullopt;
        bytes += static_cast<char>(byte);
    }
    return bytes;
}

std::string md5Hex(std::string_view bytes) {
    std::string digest(EVP_MD_get_size(EVP_md5()), '\0');
    if (!EVP_Digest(bytes.data(), bytes.size(), writable(digest), nullptr, EVP_md5(), nullptr))
        fail("MD5 is not available");
    return toHex(digest);
}

std::string randomBytes(int count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(writable(bytes), count) != 1) fail("the system gives no random numbers");
    return bytes;
}

std::string desEncrypt(std::string_view plain, std::string_view key) {
    return des(Direction::Encrypt, key).run(plain).value();
}

std::optional<std::string> desDecrypt(std::string_view cipher, std::string_view key) {
    return des(Direction::Decrypt, key).run(cipher);
}

std::string seal(std::string_view plain, std::string_view key) {
    // GCM must not use a nonce twice with one key, so each call draws a new one. It is stored in
    // front of the result, as `unseal` needs it to set up the cipher.
    const std::string nonce = randomBytes(nonceSize);
    const Cipher cipher(EVP_aes_256_gcm(), Direction::Encrypt, key, nonce);
    const std::string body = cipher.run(plain).value();
    std::string tag(tagSize, '\0');
    // The tag covers the whole message, so it can be fetched only once `run` has finished.
    EVP_CIPHER_CTX_ctrl(cipher.context(), EVP_CTRL_GCM_GET_TAG, tagSize, tag.data());
    return nonce + tag + body;
}

std::optional<std::string> unseal(std::string_view sealed, std::string_view key) {
    // Nonce and tag take 28 bytes, which is also the length of a sealed empty text. Anything
    // shorter could not be cut up below.
    if (sealed.size() < nonceSize + tagSize) return std::nullopt;
    const Cipher cipher(EVP_aes_256_gcm(), Direction::Decrypt, key, sealed.substr(0, nonceSize));
    // A copy, as the control call takes a pointer to writable bytes. The tag has to be set before
    // `run`, whose final step compares it.
    std::string tag(sealed.substr(nonceSize, tagSize));
    EVP_CIPHER_CTX_ctrl(cipher.context(), EVP_CTRL_GCM_SET_TAG, tagSize, tag.data());
    return cipher.run(sealed.substr(nonceSize + tagSize));
}

}  // namespace crypto
