/*
 * Runs HTTP requests side by side on libcurl's multi interface. Each client has a pool, and each
 * transfer has a state that shares the pool and holds the buffers that the library points into.
 * Building a transfer hands its handle to the pool. Polling then moves all the pool's transfers
 * on; a finished one is found again through its private pointer, gets its status or failure, and
 * leaves the pool. Dropping a transfer early takes the same way out.
 */
#include "net/http/http_client.h"

#include "base/text.h"

#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <stdexcept>
#include <utility>

namespace tussel {
namespace {

std::atomic<int> transfersUnderWay = 0;

CURLM* NewMultiHandle() {
    // The static runs the process-wide start once, even if two threads make their first client
    // together, and keeps the result, so after a failure each later client throws as well.
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    CURLM* multi = started == CURLE_OK ? curl_multi_init() : nullptr;
    if (!multi) {
        throw std::runtime_error("Unable to start the HTTP library.");
    }
    return multi;
}

std::size_t AppendBody(char* data, std::size_t, std::size_t size, void* response) {
    static_cast<HttpResponse*>(response)->Body.append(data, size);
    return size;
}

/// The library reports the status, but not the words after it: "HTTP/1.1 404 Not Found".
std::size_t KeepReason(char* data, std::size_t, std::size_t size, void* response) {
    const std::string_view line(data, size);
    if (line.starts_with("HTTP/")) {
        // Looks for the second space: in the example it is at 12, and trimming the rest gives "Not
        // Found". A line without words has none, and min turns that into an empty rest instead of
        // an exception.
        const std::size_t afterStatus = line.find(' ', line.find(' ') + 1);
        static_cast<HttpResponse*>(response)->Reason = Trim(line.substr(std::min(afterStatus, size)));
    }
    return size;
}

} // namespace

struct HttpClient::Pool {
    HttpOptions Options;
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> Multi{NewMultiHandle(), curl_multi_cleanup};
    int UnderWay = 0;

    void Poll();
};

// The library keeps raw pointers to this object and its members, so it lives on the heap and stays
// put when its HttpTransfer is moved. Members are destroyed in reverse order: the easy handle
// first, then the headers and the body that it points to, and the pool last.
struct HttpTransfer::State {
    std::shared_ptr<HttpClient::Pool> Pool;
    std::string RequestBody;
    HttpResponse Response;
    std::array<char, CURL_ERROR_SIZE> ErrorText{};
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> Headers{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> Easy{curl_easy_init(), curl_easy_cleanup};
    bool UnderWay = false;

    State(std::shared_ptr<HttpClient::Pool> pool, const std::string& url, const HttpHeaders& headers)
        : Pool(std::move(pool)) {
        if (!Easy) {
            throw std::bad_alloc();
        }
        Set(CURLOPT_URL, url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_PROXY, "");
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(Pool->Options.Timeout.count() * 1000));
        Set(CURLOPT_PRIVATE, this);
        Set(CURLOPT_ERRORBUFFER, ErrorText.data());
        Set(CURLOPT_WRITEFUNCTION, AppendBody);
        Set(CURLOPT_WRITEDATA, &Response);
        Set(CURLOPT_HEADERFUNCTION, KeepReason);
        Set(CURLOPT_HEADERDATA, &Response);
        SetHeaders(headers);
        SetTrust(Pool->Options.TrustedCa);
    }

    ~State() { Leave(); }

    template <class Value> void Set(CURLoption option, Value value) {
        if (const CURLcode result = curl_easy_setopt(Easy.get(), option, value); result != CURLE_OK) {
            throw std::runtime_error(curl_easy_strerror(result));
        }
    }

    void SetHeaders(const HttpHeaders& headers) {
        // Without this, a large body would wait a round trip for the server's permission.
        Headers.reset(curl_slist_append(nullptr, "Expect:"));
        for (const HttpHeader& header : headers) {
            curl_slist_append(Headers.get(), (header.Name + ": " + header.Value).c_str());
        }
        Set(CURLOPT_HTTPHEADER, Headers.get());
    }

    void SetTrust(std::string& authority) {
        Set(CURLOPT_SSL_VERIFYPEER, 1L);
        Set(CURLOPT_SSL_VERIFYHOST, 2L);
        if (!authority.empty()) {
            // Not copied: the handle points into the pool's options, which the shared pool keeps
            // alive and which must not change while transfers exist.
            curl_blob blob{authority.data(), authority.size(), CURL_BLOB_NOCOPY};
            Set(CURLOPT_CAINFO_BLOB, &blob);
            Set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
        }
    }

    // A refusal is not thrown: the transfer then counts as done at once, with the reason in
    // Failure.
    void Start() {
        if (const CURLMcode result = curl_multi_add_handle(Pool->Multi.get(), Easy.get()); result != CURLM_OK) {
            Response.Failure = curl_multi_strerror(result);
            return;
        }
        UnderWay = true;
        ++Pool->UnderWay;
        ++transfersUnderWay;
    }

    void Finish(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(Easy.get(), CURLINFO_RESPONSE_CODE, &status);
        Response.Status = static_cast<int>(status);
        // The status is kept even on failure, so a cut body can leave 200 there while IsSuccess is
        // false.
        if (result != CURLE_OK) {
            Response.Failure = ErrorText[0] != '\0' ? ErrorText.data() : curl_easy_strerror(result);
        }
        Leave();
    }

    void Leave() {
        // Both Finish and the destructor come here; the exchange lets only the first of them undo
        // the counts.
        if (std::exchange(UnderWay, false)) {
            curl_multi_remove_handle(Pool->Multi.get(), Easy.get());
            --Pool->UnderWay;
            --transfersUnderWay;
        }
    }
};

void HttpClient::Pool::Poll() {
    if (UnderWay == 0) {
        return;
    }
    int left = 0;
    curl_multi_perform(Multi.get(), &left);
    while (const CURLMsg* message = curl_multi_info_read(Multi.get(), &left)) {
        void* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        // Finish takes the handle out of the pool, which ends the message's life, so the result is
        // passed by value beforehand.
        static_cast<HttpTransfer::State*>(transfer)->Finish(message->data.result);
    }
}

HttpTransfer::HttpTransfer(std::unique_ptr<State> state) : m_state(std::move(state)) {
    m_state->Start();
}

HttpTransfer::HttpTransfer(HttpTransfer&&) noexcept = default;
HttpTransfer& HttpTransfer::operator=(HttpTransfer&&) noexcept = default;
HttpTransfer::~HttpTransfer() = default;

bool HttpTransfer::IsDone() const {
    return !m_state->UnderWay;
}

bool HttpTransfer::Poll() {
    m_state->Pool->Poll();
    return IsDone();
}

float HttpTransfer::Progress() const {
    if (IsDone() && Response().IsAnswered()) {
        return 1;
    }
    curl_off_t length = 0;
    curl_easy_getinfo(m_state->Easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    // The length is negative when unknown, which gives 0. With 250 of 1000 bytes the answer is
    // 0.25, also for a transfer that failed there.
    return length > 0 ? static_cast<float>(Response().Body.size()) / static_cast<float>(length) : 0;
}

const HttpResponse& HttpTransfer::Response() const {
    return m_state->Response;
}

HttpClient::HttpClient(HttpOptions options) : m_pool(std::make_shared<Pool>()) {
    m_pool->Options = std::move(options);
}

HttpTransfer HttpClient::Get(const std::string& url, const HttpHeaders& headers) {
    return HttpTransfer(std::make_unique<HttpTransfer::State>(m_pool, url, headers));
}

HttpTransfer HttpClient::Post(const std::string& url, std::string body, const HttpHeaders& headers) {
    auto state = std::make_unique<HttpTransfer::State>(m_pool, url, headers);
    // The library does not copy the body, so it is moved to its final place before its address is
    // taken. The size is set explicitly because a body may contain zero bytes.
    state->RequestBody = std::move(body);
    state->Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(state->RequestBody.size()));
    state->Set(CURLOPT_POSTFIELDS, state->RequestBody.data());
    return HttpTransfer(std::move(state));
}

void HttpClient::Poll() {
    m_pool->Poll();
}

int HttpClient::TransfersUnderWay() {
    return transfersUnderWay;
}

} // namespace tussel
