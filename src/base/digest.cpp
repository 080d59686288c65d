/*
 * Computes digests, MACs and random bytes with OpenSSL, and adds the hex form and the comparison
 * that go with them. The digests are fixed-size arrays returned by value. A failure of HMAC or of
 * the random source is thrown, so a caller never takes an unfilled buffer for a result.
 */
#include "base/digest.h"

#include <openssl/crypto.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <stdexcept>

namespace tussel {

Sha1Digest Sha1(std::string_view data) {
    Sha1Digest digest{};
    SHA1(AsBytes(data).data(), data.size(), digest.data());
    return digest;
}

Sha256Digest Sha256(std::string_view data) {
    Sha256Digest digest{};
    SHA256(AsBytes(data).data(), data.size(), digest.data());
    return digest;
}

Sha256Digest HmacSha256(std::string_view key, std::string_view data) {
    Sha256Digest digest{};
    // OpenSSL reads a null key as "reuse the last one", not as an empty one.
    const char* keyBytes = key.empty() ? "" : key.data();
    if (!HMAC(EVP_sha256(), keyBytes, static_cast<int>(key.size()), AsBytes(data).data(), data.size(), digest.data(),
              nullptr)) {
        throw std::runtime_error("HMAC-SHA256 is not available.");
    }
    return digest;
}

std::string ToHex(ByteView bytes) {
    constexpr std::string_view DIGITS = "0123456789abcdef";
    std::string hex;
    for (const std::uint8_t byte : bytes) {
        // The high half comes first: 0x3A gives "3a".
        hex += {DIGITS[byte >> 4], DIGITS[byte & 15]};
    }
    return hex;
}

bool SecretsEqual(std::string_view a, std::string_view b) {
    // CRYPTO_memcmp reads the same count from both sides, so the lengths must match first.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

Bytes SecureRandomBytes(std::size_t count) {
    Bytes bytes(count);
    if (RAND_bytes(bytes.data(), static_cast<int>(count)) != 1) {
        throw std::runtime_error("The system has no source of secure random numbers.");
    }
    return bytes;
}

std::string NewGuid() {
    constexpr std::size_t GUID_BYTES = 16;
    constexpr std::uint8_t VERSION_4 = 0x40;
    constexpr std::uint8_t RFC_VARIANT = 0x80;
    Bytes bytes = SecureRandomBytes(GUID_BYTES);
    // The top four bits of byte 6 hold the version and the top two of byte 8 the variant: 0xFF
    // becomes 0x4F in the one and 0xBF in the other.
    bytes[6] = (bytes[6] & 0x0F) | VERSION_4;
    bytes[8] = (bytes[8] & 0x3F) | RFC_VARIANT;
    std::string text = ToHex(bytes);
    // The positions count the dashes already put in, so they must go in ascending order; the
    // groups come out as 8, 4, 4, 4 and 12 digits.
    for (const std::size_t dash : {8U, 13U, 18U, 23U}) {
        text.insert(dash, 1, '-');
    }
    return text;
}

} // namespace tussel
