#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tussel {

using Path = std::filesystem::path;

/// Says which file, what was tried and why it failed, in one line.
struct FileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

enum class FileAccess { Everyone, OwnerOnly };

std::string ReadFile(const Path& path);
std::optional<std::string> TryReadFile(const Path& path);

/// Replaces the file in one step, making its folder if need be: a crash leaves the old content or the new.
void WriteFile(const Path& path, std::string_view content, FileAccess access = FileAccess::Everyone);
/// Removes the drafts that writes of the file left when they were cut short. Only while nothing else writes it.
void RemoveDraftsOf(const Path& path);
void AppendToFile(const Path& path, std::string_view content);

/// Every file under `folder` that has the extension (".json"; empty for all), sorted. A missing folder has none.
std::vector<Path> ListFiles(const Path& folder, std::string_view extension = {});

/// $XDG_DATA_HOME, or its usual place in the home folder.
Path UserDataDirectory();

/// The folder that holds bin/, lib/ and content/, found from the running program.
Path InstallDirectory();
inline Path ContentDirectory() {
    return InstallDirectory() / "content";
}

} // namespace tussel
