#pragma once

#include "base/bytes.h"

#include <array>
#include <string>

namespace tussel {

using Sha1Digest = std::array<std::uint8_t, 20>;
using Sha256Digest = std::array<std::uint8_t, 32>;

Sha1Digest Sha1(std::string_view data);
Sha256Digest Sha256(std::string_view data);
Sha256Digest HmacSha256(std::string_view key, std::string_view data);

/// Lower case, two digits a byte.
std::string ToHex(ByteView bytes);

/// Compares secrets in a time that does not depend on where they differ.
bool SecretsEqual(std::string_view a, std::string_view b);

/// Unguessable bytes, for ids and keys.
Bytes SecureRandomBytes(std::size_t count);
/// Of those bytes, a version 4 UUID in its usual text form: 36 characters, lower case.
std::string NewGuid();

} // namespace tussel
