/*
 * Signs and sends GET requests to one bucket's host, and extracts the keys from a listing's bytes.
 */
#include "app/kiosk/s3_helper.h"

#include "base/clock.h"
#include "net/http/object_store.h"

namespace tussel {
namespace {

constexpr std::string_view USUAL_PORT = ":443";

} // namespace

S3Helper::S3Helper(const std::string& bucket, std::string region, std::string accessKey, std::string secretKey,
                   const std::string& domain, std::string trustedCa, const Clock& clock)
    : m_region(std::move(region)), m_accessKey(std::move(accessKey)), m_secretKey(std::move(secretKey)),
      m_host(bucket + "." + domain), m_signedHost(m_host), m_clock(clock),
      m_httpClient({.TrustedCa = std::move(trustedCa), .Timeout = TIMEOUT}) {
    // The signature covers the host, and HTTPS requests normally omit the default port from it:
    // "b.store:443" is signed as "b.store", while "b.store:9000" keeps its port.
    if (m_signedHost.ends_with(USUAL_PORT)) {
        m_signedHost.resize(m_signedHost.size() - USUAL_PORT.size());
    }
}

HttpTransfer S3Helper::AsyncGet(std::string_view path) {
    // "a" and "/a" name the same object, and an empty path becomes the listing.
    const std::string rooted = path.starts_with('/') ? std::string(path) : "/" + std::string(path);
    const std::string encoded = ObjectStore::EncodePath(rooted);
    // The path signed must be the very one sent, so it is encoded once and used for both.
    const ObjectStore::SignedHeaders signature =
        ObjectStore::SignGet(m_signedHost, encoded, m_region, {m_accessKey, m_secretKey}, m_clock.UtcNow());
    return m_httpClient.Get("https://" + m_host + encoded, signature.ToHeaders());
}

std::vector<std::string> S3Helper::DecodeList(std::string_view bytes) {
    std::vector<std::string> keys;
    for (ObjectStore::Contents& entry : ObjectStore::ReadListing(bytes).Contents) {
        keys.push_back(std::move(entry.Key));
    }
    return keys;
}

} // namespace tussel
