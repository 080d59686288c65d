#pragma once

#include "backend/api/server_definition.h"
#include "backend/protocol/messages.h"
#include "backend/protocol/wire.h"
#include "base/callback_list.h"
#include "net/http/http_client.h"

namespace tussel {

enum class ErrorSeverity { Error, Warning };

/// Calls a callback that may have been left out.
template <class Callback, class... Args> void CallIfSet(const Callback& callback, Args&&... args) {
    if (callback) {
        callback(std::forward<Args>(args)...);
    }
}

/// The pipeline that every backend request goes through: posted as JSON under one path prefix, and completed exactly
/// once, from Update. Nothing is retried.
class AbstractApiClient {
public:
    /// There is a body only for a success status. The status is Protocol::Status::NO_ANSWER if no answer came.
    using CompletionCallback = std::function<void(std::optional<std::string_view> json, int httpStatusCode)>;
    using ErrorFilterCallback = std::function<ErrorSeverity(int httpStatusCode)>;

    /// Logs every request and every successful reply, secrets masked.
    static inline bool VerboseLogging = false;

    /// Throws std::invalid_argument for an unknown transport.
    AbstractApiClient(std::string_view apiPrefix, const ServerDefinition& server, const HttpOptions& options);
    virtual ~AbstractApiClient() = default;

    /// Without a filter every failure is an error.
    // NOLINTBEGIN(performance-unnecessary-value-param): both callbacks are moved on, which the check cannot see
    // through the call that depends on the payload's type.
    template <class Payload>
    void SendRequest(std::string_view endpoint, const Payload& payload, CompletionCallback callback,
                     ErrorFilterCallback filter = {}, bool updateSessionSequence = true) {
        Post(endpoint, Protocol::Encode(payload), std::move(callback), std::move(filter), updateSessionSequence);
    }
    // NOLINTEND(performance-unnecessary-value-param)

    /// Completes the requests that are ready, newest first. An exception from a callback is passed on, and the
    /// remaining requests wait for the next call.
    virtual void Update();
    /// Drops the pending requests, whose callbacks never run. Nothing can be sent afterwards.
    void Dispose();

    bool HasPendingRequests() const { return !m_pendingRequests.empty(); }

    /// The bodies of the latest such replies, if they could be decoded.
    const std::optional<MinversionResponse>& LastMinversionResponse() const { return m_lastMinversionResponse; }
    const std::optional<DisabledResponse>& LastDisabledResponse() const { return m_lastDisabledResponse; }

    /// Raised after the request's callback, unless its filter makes the status a warning.
    CallbackList<const std::optional<MinversionResponse>&> OnUpgradeRequired;
    CallbackList<const std::optional<DisabledResponse>&> OnServerInMaintainanceMode;

private:
    struct PendingRequest {
        std::string Uri;
        std::string Json;
        CompletionCallback Callback;
        ErrorFilterCallback ErrorFilter;
        HttpTransfer Transfer;
        /// An earlier walk found the answer, so the next one completes the request.
        bool AnswerSeen = false;

        std::string Describe() const;
        ErrorSeverity Severity() const;
    };

    void Post(std::string_view endpoint, std::string json, CompletionCallback callback, ErrorFilterCallback filter,
              bool updateSessionSequence);
    void Step(std::size_t index);
    static void CompleteSuccess(const PendingRequest& request);
    void CompleteFailure(const PendingRequest& request);

    std::string m_apiPrefix;
    std::string m_origin;
    std::optional<HttpClient> m_httpClient;
    std::vector<PendingRequest> m_pendingRequests;
    int m_sequenceNumber = 0;
    std::optional<MinversionResponse> m_lastMinversionResponse;
    std::optional<DisabledResponse> m_lastDisabledResponse;
};

} // namespace tussel
