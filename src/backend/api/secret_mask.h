#pragma once

#include <string>
#include <string_view>

namespace tussel {

/// A request or reply body fit for the log: the session key, the access token and the credentials of the remote
/// configuration are replaced. It goes by the members' names alone, so it also serves a body that is cut or malformed.
std::string MaskSecrets(std::string_view body);

} // namespace tussel
