/*
 * Requests, queries and cancels the erasure of an account, and shows a dialog about it. Eraser's
 * request and query both deliver an Erasure record, which holds a state and three times, while
 * cancelling reports bare success. ErasureDialog is a separate service on the same kind of
 * session, with its own handlers and error codes. Its dismissal handler carries no result, so the
 * outcome is read from the dialog afterwards.
 */
#pragma once

/// The erasure of a player's account, and the publisher's dialog about one that is pending.

#include "base/fields.h"
#include "services/identity/identity_session_base.h"

namespace tussel::services {

class Eraser : public ServiceProxy<"Eraser"> {
public:
    // Record is given "new_2" because "new_0" and "new_1" already serve the two constructors
    // below.
    class Erasure : public Record<"Eraser_Erasure", "new_2"> {
    public:
        enum class ErasureState { StateNotScheduled, StateScheduled, StateInProgress, StateSucceeded, StateFailed };

        using Record::Record;
        Erasure() : Record(New<"new_0">()) {}
        // The three numbers share one type, so swapping them compiles without a warning: creation,
        // last change, then the scheduled erasure. With no text or record among the arguments, the
        // call is not marked RAISE.
        Erasure(ErasureState state, std::int64_t created, std::int64_t lastModified, std::int64_t scheduledErasure)
            : Record(New<"new_1">(state, created, lastModified, scheduledErasure)) {}

        Property<ErasureState> State() const { return Field<"State", ErasureState>(); }
        Property<std::int64_t> Created() const { return Field<"Created", std::int64_t>(); }
        Property<std::int64_t> LastModified() const { return Field<"LastModified", std::int64_t>(); }
        Property<std::int64_t> ScheduledErasure() const { return Field<"ScheduledErasure", std::int64_t>(); }
    };

    enum class ErrorCode { NetworkError, OtherError };
    /// The record is disposed when the handler returns; copy it to keep it.
    using SuccessCallback = Handler<"SuccessCallback", void(const std::shared_ptr<Erasure>&)>;
    using CancelSuccessCallback = Handler<"CancelSuccessCallback", void()>;
    using ErrorCallback = Handler<"ErrorCallback", void(ErrorCode, const std::string& message)>;

    explicit Eraser(const IdentitySessionBase& session)
        : ServiceProxy(New<"new", RAISE>(session), Outcomes<SuccessCallback, ErrorCallback, CancelSuccessCallback>()) {}

    // Success means that the request was answered, so the handler still has to read State(), which
    // can also be StateFailed. Keeping the std::shared_ptr does not keep the record usable after
    // the handler returns.
    void RequestErasure(const SuccessCallback& onSuccess, const ErrorCallback& onError) const {
        Start<"RequestErasure">(onSuccess, onError);
    }
    void GetErasureState(const SuccessCallback& onSuccess, const ErrorCallback& onError) const {
        Start<"GetErasureState">(onSuccess, onError);
    }
    // Delivers no Erasure; call GetErasureState for the state that follows.
    void CancelErasure(const CancelSuccessCallback& onSuccess, const ErrorCallback& onError) const {
        Start<"CancelErasure">(onSuccess, onError);
    }
};

class ErasureDialog : public ServiceProxy<"ErasureDialog"> {
public:
    // OtherError is 3 here and 1 in Eraser::ErrorCode, so each service's codes need their own
    // handling.
    enum class ErrorCode { NetworkError, NotScheduledError, AlreadyErasedError, OtherError };
    using InitSuccessCallback = Handler<"InitSuccessCallback", void()>;
    using DialogDismissedCallback = Handler<"DialogDismissedCallback", void()>;
    using ErrorCallback = Handler<"ErrorCallback", void(ErrorCode, const std::string& message)>;

    ErasureDialog(const IdentitySessionBase& session, const Text& locale)
        : ErasureDialog(New<"new_0", RAISE>(session, locale)) {}
    // Uses an entry of its own and does not pass an empty locale to the other one.
    explicit ErasureDialog(const IdentitySessionBase& session) : ErasureDialog(New<"new_1", RAISE>(session)) {}

    void Initialize(const InitSuccessCallback& onSuccess, const ErrorCallback& onError) const {
        Start<"Initialize">(onSuccess, onError);
    }
    // Takes no error handler, so errors have a handler only in Initialize. Once dismissed, ask
    // GetErasureCompleted() whether the erasure went through.
    void Show(const DialogDismissedCallback& onDismissed) const { Start<"Show">(onDismissed); }
    bool GetErasureCompleted() const { return Call<"GetErasureCompleted", bool>(); }
    // Static, so it can be asked before a dialog is made.
    static bool IsSupported() { return Static<"IsSupported", bool>(); }

private:
    // Both public constructors end here, which keeps the list of handler types in one place.
    explicit ErasureDialog(NativeObject object)
        : ServiceProxy(std::move(object), Outcomes<InitSuccessCallback, DialogDismissedCallback, ErrorCallback>()) {}
};

// Repeats the enumerators by hand; a code added to either enum belongs here too.
TUSSEL_ENUM_NAMES(Eraser::ErrorCode, NetworkError, OtherError)
TUSSEL_ENUM_NAMES(ErasureDialog::ErrorCode, NetworkError, NotScheduledError, AlreadyErasedError, OtherError)

} // namespace tussel::services
