#pragma once

#include "net/http/http_client.h"

#include <string>
#include <vector>

namespace tussel {

class Clock;

/// The replay kiosk's client for one bucket of the object store: a signed GET of an object, or of the listing, and
/// the keys of a listing. The key pair only signs: it is never logged, and never sent.
class S3Helper {
public:
    static constexpr Seconds TIMEOUT{120};

    /// `domain` is the store's, "name:port", which follows the bucket's name in its host.
    S3Helper(const std::string& bucket, std::string region, std::string accessKey, std::string secretKey,
             const std::string& domain, std::string trustedCa, const Clock& clock);

    /// The object at the key, or with "/" the listing. The key is percent-encoded, and goes to the bucket's host
    /// alone. A status other than success, or no answer, fails the transfer.
    HttpTransfer AsyncGet(std::string_view path);

    /// The keys of a listing's one page, in its order. Throws std::runtime_error for anything else.
    static std::vector<std::string> DecodeList(std::string_view bytes);

    const std::string& Host() const { return m_host; }

private:
    std::string m_region;
    std::string m_accessKey;
    std::string m_secretKey;
    std::string m_host;
    /// As signed: without the port when that is the usual one.
    std::string m_signedHost;
    const Clock& m_clock;
    HttpClient m_httpClient;
};

} // namespace tussel
