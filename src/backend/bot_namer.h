#pragma once

#include <string>

/// Player handles for bots. The draw is this device's own, so two devices may call the same bot differently.
namespace tussel::BotNamer {

/// In upper case, and at most 14 characters long.
std::string GetRandomName();

} // namespace tussel::BotNamer
