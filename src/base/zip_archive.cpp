/*
 * Unpacks a zip archive held in memory into a map, all or nothing: the first entry that cannot be
 * read in full ends the work with no result. ReadZipArchive checks each entry's declared size
 * against what is left of the limit before ReadEntry allocates room for it.
 */
#include "base/zip_archive.h"

#include <zip.h>

#include <memory>

namespace tussel {
namespace {

std::optional<std::string> ReadEntry(zip_t& archive, const zip_stat_t& entry) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(&archive, entry.index, 0),
                                                                  zip_fclose);
    if (!file) {
        return std::nullopt;
    }
    std::string content(entry.size, '\0');
    char beyond = 0;
    // The checksum is compared only by the read that finds the end.
    const bool isWhole = zip_fread(file.get(), content.data(), content.size()) == std::ssize(content) &&
                         zip_fread(file.get(), &beyond, 1) == 0;
    return isWhole ? std::optional(std::move(content)) : std::nullopt;
}

} // namespace

std::optional<ZipEntries> ReadZipArchive(std::string_view bytes, std::size_t sizeLimit) {
    // The library takes no bytes at all for an empty archive.
    if (bytes.empty()) {
        return std::nullopt;
    }
    // The 0 leaves the bytes with the caller, and the archive reads from them until it is closed.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
    const std::unique_ptr<zip_t, decltype(&zip_discard)> archive(zip_open_from_source(source, ZIP_RDONLY, nullptr),
                                                                 zip_discard);
    if (!archive) {
        // Opening takes over the source only when it succeeds.
        zip_source_free(source);
        return std::nullopt;
    }

    ZipEntries entries;
    const auto count = static_cast<zip_uint64_t>(zip_get_num_entries(archive.get(), 0));
    for (zip_uint64_t index = 0; index < count; ++index) {
        zip_stat_t entry;
        const bool fits = zip_stat_index(archive.get(), index, 0, &entry) == 0 && entry.size <= sizeLimit;
        auto content = fits ? ReadEntry(*archive, entry) : std::nullopt;
        if (!content) {
            return std::nullopt;
        }
        // Makes the limit a total: with 100 allowed, entries of 60 and 50 fail, as only 40 is left
        // for the second.
        sizeLimit -= entry.size;
        entries[entry.name] = std::move(*content);
    }
    return entries;
}

} // namespace tussel
