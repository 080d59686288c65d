/*
 * Checks that characters of one to four bytes survive UTF-8 both ways, and that a damaged sequence
 * becomes a single U+FFFD.
 */
#include "base/text.h"

#include <gtest/gtest.h>

namespace tussel {
namespace {

TEST(Utf8, RoundTripsEveryLengthAndReplacesDamage) {
    EXPECT_EQ(DecodeUtf8("aé€😀"), U"aé€😀");
    EXPECT_EQ(EncodeUtf8(U"aé€😀"), "aé€😀");
    for (const std::string damage : {"\x80", "\xC0\xAF", "\xE2\x82", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"}) {
        EXPECT_EQ(DecodeUtf8(damage + "x"), U"\uFFFDx");
    }
}

} // namespace
} // namespace tussel
