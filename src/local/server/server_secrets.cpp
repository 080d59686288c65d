/*
 * Loads the secrets file if there is one, fills whatever is still empty with newly made values and
 * leaves the rest as it was, so that values already handed out stay the same between starts.
 */
#include "local/server/server_secrets.h"

#include "base/digest.h"
#include "base/json_file.h"

namespace tussel {
namespace {

constexpr std::size_t CLIENT_SECRET_LENGTH = 32;
constexpr std::string_view BASE64_ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string NewClientSecret() {
    std::string secret;
    for (const std::uint8_t byte : SecureRandomBytes(CLIENT_SECRET_LENGTH)) {
        // 256 is a multiple of 64, so the remainder favours no character: each carries 6 random
        // bits, 192 for all 32.
        secret += BASE64_ALPHABET[byte % BASE64_ALPHABET.size()];
    }
    return secret;
}

} // namespace

ServerSecrets ServerSecrets::LoadOrCreate(const Path& file) {
    ServerSecrets secrets = std::filesystem::exists(file) ? LoadJsonFile<ServerSecrets>(file) : ServerSecrets{};
    // Taken before anything is filled in, so the file is written only if a value was added.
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
            appId = NewGuid();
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
