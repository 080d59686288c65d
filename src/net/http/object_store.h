#pragma once

#include "base/time.h"
#include "net/http/http_client.h"

#include <string>
#include <vector>

/// What a client and a stand-in of the object store agree on: how an object's key becomes a path, how a GET is signed
/// with the store's key pair, and how a bucket's listing reads.
namespace tussel::ObjectStore {

/// A key as it goes into the path: every byte of its UTF-8 percent-encoded in upper-case hex, except letters, digits,
/// "-._~" and "/". The result is what is signed, and exactly what is sent.
std::string EncodePath(std::string_view path);

/// What a signed GET carries.
struct SignedHeaders {
    std::string AmzDate;
    std::string DateStamp;
    std::string PayloadHash;
    std::string Authorization;

    HttpHeaders ToHeaders() const;
};

struct KeyPair {
    std::string AccessKey;
    std::string SecretKey;
};

/// Signs a GET without a body or a query. `host` is the bucket's own, with its port unless that is 443; `path` is
/// already encoded.
SignedHeaders SignGet(std::string_view host, std::string_view path, std::string_view region, const KeyPair& keys,
                      UtcTime now);

/// The text that the signature covers, for checking it from the other side.
std::string CanonicalGet(std::string_view host, std::string_view path, std::string_view payloadHash,
                         std::string_view amzDate);

/// Whether a GET that arrived carries a good signature of the key pair for that region. The secret is compared in
/// constant time.
bool IsSignedBy(std::string_view host, std::string_view path, const HttpHeaders& headers, std::string_view region,
                const KeyPair& keys);

struct Owner {
    std::string ID;
    std::string DisplayName;
};

struct Contents {
    std::string Key;
    std::string LastModified;
    std::string ETag;
    std::string Size;
    ObjectStore::Owner Owner;
    std::string StorageClass;
};

/// One page of a bucket's listing. Every value is text, as the store sends it.
struct ListBucketResult {
    std::string Name;
    std::string Prefix;
    std::string Marker;
    std::string MaxKeys;
    std::string IsTruncated;
    std::vector<ObjectStore::Contents> Contents;
    std::string Xmlns;
};

/// Elements are matched by their local names, whatever namespace the store declares. Throws std::runtime_error unless
/// the text is a listing.
ListBucketResult ReadListing(std::string_view xml);
std::string WriteListing(const ListBucketResult& listing);

} // namespace tussel::ObjectStore
