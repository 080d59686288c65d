#pragma once

#include <optional>
#include <string>

/// Texts that the build writes beside the programs, as resources/NAME.json.
namespace tussel::TextResources {

std::optional<std::string> Load(const std::string& name);
/// Stands in for the file in the current world; no text stands for a missing file.
void Override(const std::string& name, std::optional<std::string> text);

} // namespace tussel::TextResources
