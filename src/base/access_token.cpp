/*
 * Signs claims as text, and verifies a token by signing its parsed claims again and comparing the
 * two texts.
 */
#include "base/access_token.h"

#include "base/digest.h"
#include "base/text.h"

namespace tussel {

std::string SignAccessToken(const AccessTokenClaims& claims, std::string_view clientSecret) {
    // PlayerId must hold no dot, since verification accepts exactly three pieces.
    const std::string body = claims.PlayerId + '.' + std::to_string(claims.Expiry);
    return body + '.' + ToHex(HmacSha256(clientSecret, body));
}

std::optional<AccessTokenClaims> VerifyAccessToken(std::string_view token, std::string_view clientSecret) {
    const auto pieces = Split(token, '.');
    const auto expiry = pieces.size() == 3 ? ParseNumber<std::int64_t>(pieces[1]) : std::nullopt;
    if (!expiry) {
        return std::nullopt;
    }
    AccessTokenClaims claims{std::string(pieces[0]), *expiry};
    // Comparing the whole token, not just the mac, also turns down other spellings of the same
    // claims, such as an expiry with leading zeros.
    if (!SecretsEqual(token, SignAccessToken(claims, clientSecret))) {
        return std::nullopt;
    }
    return claims;
}

} // namespace tussel
