/*
 * Checks file writing in a temporary directory: replacement, permissions, leftovers and failures.
 */
#include "base/files.h"
#include "support/temp_dir.h"

#include <gmock/gmock.h>

namespace tussel {
namespace {

TEST(Files, ASecretReplacesAnOpenFileAndLeavesNoDraft) {
    const test::TempDir dir;
    const Path file = dir / "keys/secret";
    // Longer than its successor, so a tail left over from it would show.
    WriteFile(file, "a longer first version");
    WriteFile(file, "second", FileAccess::OwnerOnly);

    using std::filesystem::perms;
    EXPECT_EQ(ReadFile(file), "second");
    EXPECT_EQ(std::filesystem::status(file).permissions(), perms::owner_read | perms::owner_write);
    // A temporary file left beside the secret would appear here.
    EXPECT_THAT(ListFiles(dir.Root()), testing::ElementsAre(file));
    EXPECT_THROW(WriteFile(file / "below-a-file", ""), FileError);
    EXPECT_EQ(TryReadFile(dir.Root()), std::nullopt);
}

} // namespace
} // namespace tussel
