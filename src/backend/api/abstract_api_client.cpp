/*
 * Turns a payload into an HTTP post and its outcome into one callback. Post lists the transfer
 * together with its callbacks, and each Update polls the HTTP client and walks the list. A
 * finished request is taken off the list before it is completed, because its callback may send,
 * pump or dispose through the same client. Success hands the body on; a failure is logged at the
 * severity its filter chooses, and an upgrade or maintenance notice is remembered and announced
 * after the callback.
 */
#include "backend/api/abstract_api_client.h"

#include "backend/api/secret_mask.h"
#include "backend/backend_log.h"
#include "backend/protocol/endpoints.h"
#include "base/try_finally.h"

#include <fmt/core.h>

namespace tussel {
namespace {

namespace Status = Protocol::Status;

std::string_view SchemeOf(Transport transport) {
    switch (transport) {
    case Transport::Http: return "http";
    case Transport::Https: return "https";
    }
    throw std::invalid_argument(fmt::format("Unsupported transport {}.", static_cast<int>(transport)));
}

// A notice that does not decode is logged and given as nullopt, so that the failed request still
// reaches its callback.
template <class Notice> std::optional<Notice> DecodeNotice(std::string_view body, std::string_view name) {
    try {
        return Protocol::Decode<Notice>(body);
    } catch (const JsonError&) {
        NetClient::Log::Error(fmt::format("Unable to decode {}.", name));
        return std::nullopt;
    }
}

} // namespace

std::string AbstractApiClient::PendingRequest::Describe() const {
    const HttpResponse& response = Transfer.Response();
    return fmt::format("Endpoint: {}\nHTTP Status: {} {}\nRequest: {}\nResponse: {}", Uri, response.Status,
                       response.Reason, MaskSecrets(Json), MaskSecrets(response.Body));
}

// A filter that throws a std::exception counts as Error, so that the request is still completed.
ErrorSeverity AbstractApiClient::PendingRequest::Severity() const {
    try {
        return ErrorFilter ? ErrorFilter(Transfer.Response().Status) : ErrorSeverity::Error;
    } catch (const std::exception& failure) {
        NetClient::Log::Error(fmt::format("ERROR FILTER HAS THROWN AN EXCEPTION:\n{}\n{}", Describe(), failure.what()));
        return ErrorSeverity::Error;
    }
}

AbstractApiClient::AbstractApiClient(std::string_view apiPrefix, const ServerDefinition& server,
                                     const HttpOptions& options)
    : m_apiPrefix(apiPrefix), m_origin(fmt::format("{}://{}:{}", SchemeOf(server.Transport), server.Host, server.Port)),
      m_httpClient(options) {}

void AbstractApiClient::Post(std::string_view endpoint, std::string json, CompletionCallback callback,
                             ErrorFilterCallback filter, bool updateSessionSequence) {
    std::string uri = fmt::format("/{}/{}", m_apiPrefix, endpoint);
    HttpHeaders headers{{"Content-Type", "application/json"}};
    if (updateSessionSequence) {
        headers.push_back({"SESSION-SEQ", std::to_string(m_sequenceNumber++)});
    }
    if (VerboseLogging) {
        NetClient::Log::Info(
            fmt::format("Sending request (host \"{}/\", uri \"{}\")...\n{}", m_origin, uri, MaskSecrets(json)));
    }
    // The uri and the JSON are still needed here and are moved into the list just below, so the
    // two statements cannot be swapped. After Dispose, value() throws std::bad_optional_access.
    HttpTransfer transfer = m_httpClient.value().Post(m_origin + uri, json, headers);
    m_pendingRequests.push_back(
        {std::move(uri), std::move(json), std::move(callback), std::move(filter), std::move(transfer)});
}

void AbstractApiClient::Update() {
    // Also keeps a disposed client from using the HTTP client it no longer has, as Dispose empties
    // the list too.
    if (m_pendingRequests.empty()) {
        return;
    }
    m_httpClient->Poll();
    // Backwards, because Step erases the entry it completes. With three requests, completing index
    // 2 leaves 1 and 0 where they were, and a request sent from that callback lands at index 2, to
    // wait for the next Update.
    for (std::size_t index = m_pendingRequests.size(); index-- > 0;) {
        // A callback may have pumped or disposed this client, and so shortened the list.
        if (index < m_pendingRequests.size()) {
            Step(index);
        }
    }
}

void AbstractApiClient::Dispose() {
    m_pendingRequests.clear();
    m_httpClient.reset();
}

void AbstractApiClient::Step(std::size_t index) {
    PendingRequest& listed = m_pendingRequests[index];
    if (!listed.Transfer.IsDone()) {
        return;
    }
    // The first walk that finds an answer only sets AnswerSeen, and the next one goes on. A
    // transfer that ended without an answer is completed on the first.
    if (listed.Transfer.Response().IsAnswered() && !std::exchange(listed.AnswerSeen, true)) {
        return;
    }
    // Owned locally from here on: the erase ends `listed`, and the callback may change the list
    // again.
    const PendingRequest request = std::move(listed);
    m_pendingRequests.erase(m_pendingRequests.begin() + static_cast<std::ptrdiff_t>(index));

    const HttpResponse& response = request.Transfer.Response();
    if (response.IsSuccess()) {
        CompleteSuccess(request);
    } else if (response.IsAnswered()) {
        CompleteFailure(request);
    } else {
        NetClient::Log::Error(fmt::format("No answer to {}: {}", request.Uri, response.Failure));
        request.Callback(std::nullopt, Status::NO_ANSWER);
    }
}

void AbstractApiClient::CompleteSuccess(const PendingRequest& request) {
    const HttpResponse& response = request.Transfer.Response();
    if (VerboseLogging) {
        NetClient::Log::Info("Got response:\n" + (response.Body.empty() ? "(null)" : MaskSecrets(response.Body)));
    }
    try {
        // The callback gets a view of the body, which must be copied to outlive the call.
        request.Callback(response.Body, response.Status);
    } catch (...) {
        NetClient::Log::Error("UNABLE TO PROCESS SERVER RESPONSE!\n" + request.Describe());
        throw;
    }
}

void AbstractApiClient::CompleteFailure(const PendingRequest& request) {
    const HttpResponse& response = request.Transfer.Response();
    // Asked once, so that the log and the announcement agree.
    const ErrorSeverity severity = request.Severity();
    if (response.Status == Status::UPGRADE_REQUIRED) {
        // A notice that cannot be decoded also clears an earlier one.
        m_lastMinversionResponse = DecodeNotice<MinversionResponse>(response.Body, "MinversionResponse");
    } else if (response.Status == Status::IN_MAINTENANCE) {
        m_lastDisabledResponse = DecodeNotice<DisabledResponse>(response.Body, "DisabledResponse");
    }

    const std::string report = "SERVER REQUEST HAS FAILED!\n" + request.Describe();
    if (severity == ErrorSeverity::Error) {
        NetClient::Log::Error(report);
    } else if (severity == ErrorSeverity::Warning) {
        NetClient::Log::Warning(report);
    }

    const auto announce = [&] {
        if (severity == ErrorSeverity::Error && response.Status == Status::UPGRADE_REQUIRED) {
            OnUpgradeRequired.Invoke(m_lastMinversionResponse);
        } else if (severity == ErrorSeverity::Error && response.Status == Status::IN_MAINTENANCE) {
            OnServerInMaintainanceMode.Invoke(m_lastDisabledResponse);
        }
    };
    TryFinally([&] { request.Callback(std::nullopt, response.Status); }, announce);
}

} // namespace tussel
