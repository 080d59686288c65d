/*
 * Reads, replaces, extends and lists files. WriteFile fills a draft beside the target through
 * Write and renames it into place, while AppendToFile uses Write on the file itself.
 * RemoveDraftsOf knows a draft by the name that WriteFile gives it, so the two must change
 * together. Failed reads and writes go to Fail, which turns errno into a FileError.
 */
#include "base/files.h"

#include "base/scope_exit.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <array>

namespace tussel {
namespace {

constexpr std::string_view DRAFT_END = ".new";

[[noreturn]] void Fail(std::string_view verb, const Path& path) {
    // Read first, since building the message could change errno; for the same reason Fail must
    // directly follow the call that failed.
    const std::string reason = std::generic_category().message(errno);
    throw FileError(fmt::format("Cannot {} {}: {}", verb, path.string(), reason));
}

void Write(const Path& path, std::string_view content, int flags, FileAccess access) {
    // Not checked: a folder that could not be made shows up as a failure of open, and a bare file
    // name has no folder to make.
    std::error_code reportedByOpen;
    std::filesystem::create_directories(path.parent_path(), reportedByOpen);
    // The mode counts only when the file is created, and the umask narrows it. A file replaced by
    // WriteFile takes the mode of the draft, not its own earlier one.
    const int file =
        open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | flags, access == FileAccess::OwnerOnly ? 0600 : 0666);
    if (file < 0) {
        Fail("write", path);
    }
    const ScopeExit closer([file] { close(file); });
    while (!content.empty()) {
        const ssize_t written = TEMP_FAILURE_RETRY(write(file, content.data(), content.size()));
        if (written < 0) {
            Fail("write", path);
        }
        // One write may take only part of the content; the loop goes on with the rest.
        content.remove_prefix(written);
    }
}

} // namespace

std::string ReadFile(const Path& path) {
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) {
        Fail("read", path);
    }
    const ScopeExit closer([file] { close(file); });
    std::string content;
    std::array<char, 16384> buffer;
    // Zero is the end of the file. An error is negative and so enters the loop, where it is
    // thrown.
    while (const ssize_t count = TEMP_FAILURE_RETRY(read(file, buffer.data(), buffer.size()))) {
        if (count < 0) {
            Fail("read", path);
        }
        content.append(buffer.data(), count);
    }
    return content;
}

std::optional<std::string> TryReadFile(const Path& path) {
    try {
        return ReadFile(path);
    } catch (const FileError&) {
        return std::nullopt;
    }
}

void WriteFile(const Path& path, std::string_view content, FileAccess access) {
    // Named after the thread, so that two threads that write one file at once do not share a draft.
    const Path draft = path.string() + fmt::format(".{}{}", gettid(), DRAFT_END);
    // Runs on every way out; after a successful rename the draft's name is gone and this does
    // nothing.
    const ScopeExit removeDraft([&] { unlink(draft.c_str()); });
    // With O_DSYNC each write returns only when its data has been stored, so the rename never
    // comes ahead of the content.
    Write(draft, content, O_TRUNC | O_DSYNC, access);
    if (rename(draft.c_str(), path.c_str()) != 0) {
        Fail("write", path);
    }
}

void RemoveDraftsOf(const Path& path) {
    const std::string start = path.filename().string() + ".";
    const auto isDraft = [&start](std::string_view name) {
        if (!name.starts_with(start) || !name.ends_with(DRAFT_END)) {
            return false;
        }
        name.remove_prefix(start.size());
        // For "save.json", "save.json.12.new" leaves "12" and is a draft. In "save.json.new" one
        // dot serves both start and end, so only "new" is left here; the min keeps the removal
        // within it, and the empty rest is refused.
        name.remove_suffix(std::min(name.size(), DRAFT_END.size()));
        return !name.empty() && std::ranges::all_of(name, [](char c) { return c >= '0' && c <= '9'; });
    };
    std::error_code unreadable;
    const Path folder = path.parent_path().empty() ? Path(".") : path.parent_path();
    for (std::filesystem::directory_iterator entry(folder, unreadable), end; !unreadable && entry != end;
         entry.increment(unreadable)) {
        if (std::error_code gone; isDraft(entry->path().filename().native())) {
            std::filesystem::remove(entry->path(), gone);
        }
    }
}

void AppendToFile(const Path& path, std::string_view content) {
    Write(path, content, O_APPEND, FileAccess::Everyone);
}

std::vector<Path> ListFiles(const Path& folder, std::string_view extension) {
    std::vector<Path> files;
    std::error_code missing;
    // On an error the iterator equals the end, so a missing folder gives an empty list.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, missing)) {
        if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension)) {
            files.push_back(entry.path());
        }
    }
    std::ranges::sort(files);
    return files;
}

Path UserDataDirectory() {
    const char* chosen = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // An empty XDG_DATA_HOME counts as unset. Without HOME the path is relative to the working
    // directory.
    return chosen && *chosen ? Path(chosen) : Path(home ? home : ".") / ".local" / "share";
}

Path InstallDirectory() {
    // Drops the program's name, then its folder: /opt/game/bin/tool gives /opt/game.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
}

} // namespace tussel
