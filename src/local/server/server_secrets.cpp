#include "local/server/server_secrets.h"

#include "base/digest.h"
#include "base/json_file.h"

#include <fmt/core.h>

namespace tussel {
namespace {

constexpr std::size_t CLIENT_SECRET_LENGTH = 32;
constexpr std::size_t GUID_BYTES = 16;
constexpr std::string_view BASE64_ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string NewClientSecret() {
    std::string secret;
    for (const std::uint8_t byte : SecureRandomBytes(CLIENT_SECRET_LENGTH)) {
        secret += BASE64_ALPHABET[byte % BASE64_ALPHABET.size()];
    }
    return secret;
}

/// In the form of a random GUID: 32 hex digits in groups of 8, 4, 4, 4 and 12, marked as version 4.
std::string NewApplicationId() {
    constexpr std::uint8_t VERSION_4 = 0x40;
    constexpr std::uint8_t RFC_VARIANT = 0x80;
    Bytes bytes = SecureRandomBytes(GUID_BYTES);
    bytes[6] = (bytes[6] & 0x0F) | VERSION_4;
    bytes[8] = (bytes[8] & 0x3F) | RFC_VARIANT;
    const std::string hex = ToHex(bytes);
    return fmt::format("{}-{}-{}-{}-{}", hex.substr(0, 8), hex.substr(8, 4), hex.substr(12, 4), hex.substr(16, 4),
                       hex.substr(20));
}

} // namespace

ServerSecrets ServerSecrets::LoadOrCreate(const Path& file) {
    ServerSecrets secrets = std::filesystem::exists(file) ? LoadJsonFile<ServerSecrets>(file) : ServerSecrets{};
    const Json stored = ToJson(secrets);
    if (secrets.Authority.Certificate.empty()) {
        secrets.Authority = MakeCertificateAuthority();
    }
    if (secrets.ClientId.empty()) {
        secrets.ClientId = "local_" + ToHex(SecureRandomBytes(4));
    }
    for (std::string* secret : {&secrets.ClientSecret, &secrets.ReplaySecretKey, &secrets.CounterApiKey}) {
        if (secret->empty()) {
            *secret = NewClientSecret();
        }
    }
    ForEachField(secrets.RelayAppIds, [](std::string_view, std::string& appId) {
        if (appId.empty()) {
            appId = NewApplicationId();
        }
    });
    if (secrets.ReplayAccessKey.empty()) {
        secrets.ReplayAccessKey = "LOCAL" + ToHex(SecureRandomBytes(8));
    }
    if (const Json complete = ToJson(secrets); complete != stored) {
        WriteFile(file, complete.DumpIndented(), FileAccess::OwnerOnly);
    }
    return secrets;
}

} // namespace tussel
