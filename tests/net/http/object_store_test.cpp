/*
 * Checks the pure functions behind reading from an object store: path encoding, signing of GET
 * requests and parsing of bucket listings. No request is sent and the time is passed in, so the
 * results are the same on every run. Signing produces headers, and IsSignedBy is given those same
 * headers to confirm them against a host, path, region and key pair.
 */
#include "base/text.h"
#include "net/http/object_store.h"

#include <gmock/gmock.h>

namespace tussel {
namespace {

using namespace testing;

const UtcTime NOON = std::chrono::sys_days(std::chrono::year(2024) / 1 / 31) + std::chrono::hours(12);
const ObjectStore::KeyPair KEYS{"ACCESS", "secret"};

TEST(ObjectStorePaths, EncodeEveryByteButTheUnreservedOnesAndSlashes) {
    // A slash is kept even when doubled, and a space becomes %20, not a plus. Encoding goes byte
    // by byte, so the two bytes of one accented letter give two escapes, with capital hex digits.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"/", "/"},
        {"/C 1", "/C%201"},
        {"/a?b#c", "/a%3Fb%23c"},
        {"//evil.example/x", "//evil.example/x"},
        {"/Az09-._~/", "/Az09-._~/"},
        {"/\xC3\xA9+%", "/%C3%A9%2B%25"},
    };
    for (const auto& [path, encoded] : cases) {
        EXPECT_EQ(ObjectStore::EncodePath(path), encoded) << path;
    }
}

TEST(ObjectStoreSignatures, CoverExactlyTheHostPathAndDate) {
    const std::string canonical = ObjectStore::CanonicalGet("b.store:8443", "/", "hash", "20240131T120000Z");
    // The empty third line is the query string, which is present even when there is none. The port
    // belongs to the host, and the header names are in alphabetical order in both places.
    EXPECT_EQ(canonical, "GET\n/\n\nhost:b.store:8443\nx-amz-content-sha256:hash\nx-amz-date:20240131T120000Z\n\n"
                         "host;x-amz-content-sha256;x-amz-date\nhash");

    const ObjectStore::SignedHeaders first = ObjectStore::SignGet("b.store", "/A", "r1", KEYS, NOON);
    const ObjectStore::SignedHeaders second =
        ObjectStore::SignGet("b.store", "/A", "r1", KEYS, NOON + std::chrono::seconds(1));
    EXPECT_EQ(first.AmzDate, "20240131T120000Z");
    // One second later is still the same day, so the date stamp and with it the credential scope
    // agree. The full time differs, and that alone must change the signature.
    EXPECT_EQ(first.DateStamp, second.DateStamp);
    EXPECT_NE(first.AmzDate, second.AmzDate);
    EXPECT_NE(first.Authorization, second.Authorization);
    EXPECT_THAT(first.Authorization, StartsWith("AWS4-HMAC-SHA256 Credential=ACCESS/20240131/r1/s3/aws4_request, "
                                                "SignedHeaders=host;x-amz-content-sha256;x-amz-date, Signature="));
    EXPECT_THAT(first.Authorization, Not(HasSubstr("secret")));
    EXPECT_EQ(first.PayloadHash, "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
}

TEST(ObjectStoreSignatures, AreCheckedAgainstWhatWasSent) {
    const HttpHeaders headers = ObjectStore::SignGet("b.store", "/A", "r1", KEYS, NOON).ToHeaders();
    // No time is passed in, so the date that was signed has to come from the headers.
    EXPECT_TRUE(ObjectStore::IsSignedBy("b.store", "/A", headers, "r1", KEYS));
    // Each line from here changes one thing: the host, the path, the region, the secret and the
    // access key. The last one sends no headers at all, which must give false and not throw.
    EXPECT_FALSE(ObjectStore::IsSignedBy("other.store", "/A", headers, "r1", KEYS));
    EXPECT_FALSE(ObjectStore::IsSignedBy("b.store", "/B", headers, "r1", KEYS));
    EXPECT_FALSE(ObjectStore::IsSignedBy("b.store", "/A", headers, "r2", KEYS));
    EXPECT_FALSE(ObjectStore::IsSignedBy("b.store", "/A", headers, "r1", {"ACCESS", "other"}));
    EXPECT_FALSE(ObjectStore::IsSignedBy("b.store", "/A", headers, "r1", {"OTHER", "secret"}));
    EXPECT_FALSE(ObjectStore::IsSignedBy("b.store", "/A", {}, "r1", KEYS));
}

TEST(ObjectStoreListings, ReadTheKeysOfOnePageInDocumentOrder) {
    const std::string xml = R"(<?xml version="1.0" encoding="UTF-8"?>
<ListBucketResult xmlns="urn:example:store"><Name>b</Name><IsTruncated>true</IsTruncated>
<Contents><Key>Z</Key><Size>3</Size><Owner><ID>o</ID></Owner></Contents><Contents><Key>C 1</Key></Contents>
</ListBucketResult>)";
    const ObjectStore::ListBucketResult listing = ObjectStore::ReadListing(xml);
    EXPECT_EQ(listing.Name, "b");
    EXPECT_EQ(listing.IsTruncated, "true");
    EXPECT_EQ(listing.Xmlns, "urn:example:store");
    // Has to hold before the entries are read by index.
    ASSERT_THAT(listing.Contents, SizeIs(2));
    // Z stays ahead of C 1, so the entries are not sorted. The second entry has neither size nor
    // owner and is still read.
    EXPECT_EQ(listing.Contents[0].Key, "Z");
    EXPECT_EQ(listing.Contents[0].Owner.ID, "o");
    EXPECT_EQ(listing.Contents[1].Key, "C 1");

    EXPECT_THAT(ObjectStore::ReadListing("<ListBucketResult><Name>b</Name></ListBucketResult>").Contents, IsEmpty());
    // Writing and reading back keeps the order and the space inside the key.
    EXPECT_EQ(ObjectStore::ReadListing(ObjectStore::WriteListing(listing)).Contents[1].Key, "C 1");
    // The last text is well-formed XML with another root element. It must throw, or an error reply
    // would pass for an empty bucket.
    for (const char* bad : {"", "not xml", "<Error><Code>NoSuchBucket</Code></Error>"}) {
        EXPECT_THROW(ObjectStore::ReadListing(bad), std::runtime_error) << bad;
    }
}

} // namespace
} // namespace tussel
