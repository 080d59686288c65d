/*
 * Packs the folder into a zip archive in memory when the service is made, and answers GET requests
 * for the one path that the build record yields. Later changes to the folder or the record are not
 * seen, and other requests get no reply from here.
 */
#include "local/server/bundle_store.h"

#include "base/json_file.h"

#include <fmt/core.h>
#include <zip.h>

namespace tussel {
namespace {

void Check(bool succeeded, const Path& what) {
    if (!succeeded) {
        throw FileError(fmt::format("{}: cannot be packed into the content bundle", what.native()));
    }
}

std::string ZipFolder(const Path& folder) {
    const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> memory(
        zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    std::unique_ptr<zip_t, decltype(&zip_discard)> archive(zip_open_from_source(memory.get(), ZIP_TRUNCATE, nullptr),
                                                           zip_discard);
    Check(archive != nullptr, folder);
    // The archive frees its source when it closes, and the bytes are read only then.
    zip_source_keep(memory.get());
    for (const Path& file : ListFiles(folder)) {
        zip_source_t* source = zip_source_file(archive.get(), file.c_str(), 0, 0);
        // Names in the archive are relative to the folder, so "bundle/a/b" is stored as "a/b".
        const Path name = file.lexically_relative(folder);
        Check(source && zip_file_add(archive.get(), name.c_str(), source, ZIP_FL_ENC_UTF_8) >= 0, file);
    }
    Check(zip_close(archive.get()) == 0, folder);
    // A successful close has freed the archive, so the guard must not discard it too. After a
    // failed close, Check throws first and the guard still does.
    std::ignore = archive.release();

    zip_stat_t packed;
    Check(zip_source_stat(memory.get(), &packed) == 0 && zip_source_open(memory.get()) == 0, folder);
    std::string bytes(packed.size, '\0');
    // A short read counts as a failure too.
    Check(zip_source_read(memory.get(), bytes.data(), bytes.size()) == std::ssize(bytes), folder);
    return bytes;
}

std::optional<std::string> BundlePath(const Path& buildRecord) {
    if (!std::filesystem::exists(buildRecord)) {
        return std::nullopt;
    }
    const Json json = ParseJsonFile(buildRecord);
    const JsonReader record(json, JsonDialect::Wire, buildRecord.native());
    return fmt::format("/{}/android_{}", record.Member("AssetBundleS3Bucket").String(),
                       record.Member("GitCommit").String());
}

} // namespace

WebService BundleStore(const Path& buildRecord, const Path& bundleFolder) {
    return [path = BundlePath(buildRecord), bundle = ZipFolder(bundleFolder)](const WebRequest& request) {
        // Without a build record the path is an empty optional, which equals no string, so nothing
        // is served.
        const bool wanted = request.Method == "GET" && request.Path == path;
        return wanted ? std::optional(WebReply{.Body = bundle, .ContentType = "application/zip"}) : std::nullopt;
    };
}

} // namespace tussel
