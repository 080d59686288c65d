/*
 * Requests a summary of an account's personal data and delivers it as one Response record. The
 * record combines a state, three times and three texts, and is handed to the success handler for
 * the length of that call.
 */
#pragma once

/// A summary of the personal data that the publisher holds on an account.

#include "services/identity/identity_session_base.h"

namespace tussel::services {

class Summary : public ServiceProxy<"Summary"> {
public:
    class Response : public Record<"Summary_Response", "new_2"> {
    public:
        enum class SummaryState { StateNotScheduled, StateScheduled, StateInProgress, StateSucceeded, StateFailed };

        using Record::Record;
        Response() : Record(New<"new_0">()) {}
        // Three numbers and then three texts stand side by side, so a swap within either group
        // compiles unnoticed. The texts are why this constructor is marked RAISE.
        Response(SummaryState state, std::int64_t requested, std::int64_t completed, std::int64_t estimatedCompletion,
                 const Text& id, const Text& url, const Text& details)
            : Record(New<"new_1", RAISE>(state, requested, completed, estimatedCompletion, id, url, details)) {}

        Property<SummaryState> State() const { return Field<"State", SummaryState>(); }
        Property<std::int64_t> Requested() const { return Field<"Requested", std::int64_t>(); }
        Property<std::int64_t> Completed() const { return Field<"Completed", std::int64_t>(); }
        Property<std::int64_t> EstimatedCompletion() const { return Field<"EstimatedCompletion", std::int64_t>(); }
        Property<Text> Id() const { return Field<"Id", Text>(); }
        Property<Text> Url() const { return Field<"Url", Text>(); }
        Property<Text> Details() const { return Field<"Details", Text>(); }
    };

    enum class ErrorCode { NetworkError, OtherError };
    /// The record is disposed when the handler returns; copy it to keep it.
    using SuccessCallback = Handler<"SuccessCallback", void(const std::shared_ptr<Response>&)>;
    using ErrorCallback = Handler<"ErrorCallback", void(ErrorCode, const std::string& message)>;

    explicit Summary(const IdentitySessionBase& session)
        : ServiceProxy(New<"new", RAISE>(session), Outcomes<SuccessCallback, ErrorCallback>()) {}

    // A Response may arrive before the summary is ready, since SummaryState also has scheduled,
    // running and failed values. Check State() before using Url().
    void RequestSummary(const SuccessCallback& onSuccess, const ErrorCallback& onError) const {
        Start<"RequestSummary">(onSuccess, onError);
    }
};

} // namespace tussel::services
