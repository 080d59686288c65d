#pragma once

#include <string>
#include <string_view>

/// Small texts kept by key in the data folder. A change reaches the disk only with Save.
namespace tussel::Preferences {

std::string Get(std::string_view key, std::string_view fallback = {});
void Set(std::string_view key, std::string value);
void Remove(std::string_view key);
/// A failure is logged.
void Save();

} // namespace tussel::Preferences
