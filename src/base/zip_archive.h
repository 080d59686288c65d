#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace tussel {

/// The contents of an archive's files, by their names within it.
using ZipEntries = std::map<std::string, std::string>;

/// Reads a whole zip archive in memory. Empty if it is damaged anywhere, or would unpack to more than `sizeLimit`.
std::optional<ZipEntries> ReadZipArchive(std::string_view bytes, std::size_t sizeLimit);

} // namespace tussel
