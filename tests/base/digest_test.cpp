/*
 * Compares the hash functions with known results and checks the form and uniqueness of generated
 * GUIDs.
 */
#include "base/digest.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

namespace tussel {
namespace {

TEST(Digest, MatchesThePublishedVectors) {
    EXPECT_EQ(ToHex(Sha1("abc")), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(ToHex(Sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(ToHex(HmacSha256("Jefe", "what do ya want for nothing?")),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
}

TEST(Digest, MakesGuidsOfTheUsualFormOfVersionFourThatDoNotRepeat) {
    // The third group must start with the version, 4, and the fourth with 8, 9, a or b, which
    // marks the variant. The other digits are free.
    const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    std::set<std::string> made;
    for (int count = 0; count < 100; ++count) {
        const std::string guid = NewGuid();
        EXPECT_TRUE(std::regex_match(guid, form)) << guid;
        made.insert(guid);
    }
    EXPECT_EQ(made.size(), 100U);
}

} // namespace
} // namespace tussel
