/*
 * Serves the files of one folder as the objects of a bucket, reading the disk afresh for each
 * request. Host, method and signature are checked in that order before the path is looked at. A
 * file's key is its path relative to the folder, which KeyOf makes for the listing and FileOf
 * turns back into a file.
 */
#include "local/server/replay_store.h"

#include "base/text.h"
#include "base/time.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>

namespace tussel {
namespace {

constexpr int FORBIDDEN = 403;
constexpr int NOT_FOUND = 404;
constexpr int NOT_ALLOWED = 405;
/// One page is all there is: the folder is a developer's, not an archive.
constexpr std::size_t MAX_KEYS = 1000;

WebReply Problem(int status, std::string_view code) {
    return {.Status = status,
            .Body = fmt::format("<?xml version=\"1.0\" encoding=\"UTF-8\"?><Error><Code>{}</Code></Error>", code),
            .ContentType = "application/xml"};
}

std::string KeyOf(const Path& file, const Path& folder) {
    return file.lexically_relative(folder).generic_string();
}

WebReply List(const ReplayBucket& bucket) {
    ObjectStore::ListBucketResult listing{.Name = bucket.Name, .MaxKeys = std::to_string(MAX_KEYS)};
    // A folder that does not exist lists as empty instead of throwing.
    std::vector<Path> files =
        std::filesystem::is_directory(bucket.Folder) ? ListFiles(bucket.Folder) : std::vector<Path>{};
    // Sorted by the key's text, since paths compare part by part: as text "a-b" comes before
    // "a/b", as paths after it. It must precede the cut below, which keeps the first 1000 keys.
    std::ranges::sort(files, {}, [&](const Path& file) { return KeyOf(file, bucket.Folder); });
    listing.IsTruncated = files.size() > MAX_KEYS ? "true" : "false";
    files.resize(std::min(files.size(), MAX_KEYS));
    for (const Path& file : files) {
        const auto modified = std::chrono::file_clock::to_sys(std::filesystem::last_write_time(file));
        listing.Contents.push_back({
            .Key = KeyOf(file, bucket.Folder),
            .LastModified = FormatIso8601(std::chrono::time_point_cast<UtcDuration>(modified)),
            .Size = std::to_string(std::filesystem::file_size(file)),
            .StorageClass = "STANDARD",
        });
    }
    return {.Body = ObjectStore::WriteListing(listing), .ContentType = "application/xml"};
}

/// None for a key that would lead outside the folder, or to something that is not a file in it.
std::optional<Path> FileOf(const ReplayBucket& bucket, std::string_view key) {
    // Normalizing folds inner steps first: "a/../b" becomes "b" and passes this check, while
    // "a/../../b" becomes "../b" and is turned away.
    const Path relative = Path(std::string(key)).lexically_normal();
    if (key.empty() || relative.is_absolute() || relative.empty() || *relative.begin() == "..") {
        return std::nullopt;
    }
    std::error_code error;
    // Text alone does not show where a symbolic link leads, so both paths are resolved on disk and
    // compared again. A missing file sets the error here.
    const Path root = std::filesystem::canonical(bucket.Folder, error);
    const Path file = std::filesystem::canonical(bucket.Folder / relative, error);
    if (error || !std::filesystem::is_regular_file(file) || file.lexically_relative(root).empty() ||
        *file.lexically_relative(root).begin() == "..") {
        return std::nullopt;
    }
    return file;
}

} // namespace

WebService ReplayStore(ReplayBucket bucket) {
    return [bucket = std::move(bucket)](const WebRequest& request) -> std::optional<WebReply> {
        if (!EqualsIgnoreCase(request.Header("Host"), bucket.Host)) {
            return std::nullopt;
        }
        if (request.Method != "GET") {
            return Problem(NOT_ALLOWED, "MethodNotAllowed");
        }
        // Checked before the disk is touched, so an unsigned request gets 403 whether or not the
        // object exists.
        if (!ObjectStore::IsSignedBy(bucket.Host, request.Target, request.Headers, bucket.Region, bucket.Keys)) {
            return Problem(FORBIDDEN, "SignatureDoesNotMatch");
        }
        if (request.Path == "/") {
            return List(bucket);
        }
        const std::optional<Path> file = FileOf(bucket, std::string_view(request.Path).substr(1));
        if (!file) {
            return Problem(NOT_FOUND, "NoSuchKey");
        }
        return WebReply{.Body = ReadFile(*file), .ContentType = "application/octet-stream"};
    };
}

} // namespace tussel
