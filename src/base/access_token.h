#pragma once

/// The token by which the publisher vouches for a player to the game's backend: "playerId.expiry.mac", where the mac
/// is the hex HMAC-SHA256 of "playerId.expiry" under the client secret.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tussel {

struct AccessTokenClaims {
    std::string PlayerId;
    /// Unix milliseconds.
    std::int64_t Expiry = 0;
};

std::string SignAccessToken(const AccessTokenClaims& claims, std::string_view clientSecret);

/// Empty unless the token was signed with this secret. Whether it has expired is for the caller's clock to say.
std::optional<AccessTokenClaims> VerifyAccessToken(std::string_view token, std::string_view clientSecret);

} // namespace tussel
