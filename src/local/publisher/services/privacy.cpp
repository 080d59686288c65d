/*
 * Lets a player ask for the account to be erased, withdraw that request, see a summary of personal
 * data and read the privacy text. Eraser and ErasureDialog share the request stored in the
 * account: ScheduleErasure sets it, KeepAccount clears it, and ErasureOf turns it into the state
 * that callers see. No code here erases anything; whether the erasure has happened is asked of the
 * account each time.
 */
#include "local/publisher/identity/session.h"

namespace tussel::publisher {
namespace {

// In milliseconds this is 2,592,000,000, which does not fit a 32-bit integer, hence the 64-bit
// type. ERASURE_TEXT names the 30 days too, so change both together.
constexpr std::int64_t ERASURE_DELAY = 30 * MILLISECONDS_A_DAY;
constexpr const char* ERASURE_TEXT = "You have asked us to erase your account. It will be erased, with all of its "
                                     "progress, 30 days after your request. Until then you can still keep it.";
constexpr const char* PRIVACY_TEXT = "We keep a player id, your progress and statistics about your play. We share "
                                     "none of it, and you may ask for a copy or have it erased at any time.";

Erasure ErasureOf(const Account& account) {
    Erasure erasure = account.ErasureRequest;
    // Succeeded is worked out on each call and put into the copy, not saved. Read the state
    // through this function, since the stored request may still say Scheduled.
    if (account.IsErased()) {
        erasure.State = RequestState::Succeeded;
    }
    return erasure;
}

/// A request that stands keeps its date.
Erasure ScheduleErasure(Account account) {
    // A request made on day 0 and repeated on day 10 still falls due on day 30, and the repeat
    // saves nothing.
    if (account.ErasureRequest.State != RequestState::Scheduled) {
        const std::int64_t now = Now();
        account.ErasureRequest = {RequestState::Scheduled, now, now, now + ERASURE_DELAY};
        account.Save();
    }
    return ErasureOf(account);
}

void KeepAccount(Account account) {
    // Checked first, so that an erased account cannot be brought back by clearing its request.
    // Callers must expect the exception.
    if (account.IsErased()) {
        throw std::runtime_error("The account has already been erased.");
    }
    // Members not named here return to their defaults, which drops the old dates. This also works
    // when nothing was scheduled, and then only the modification time is new.
    account.ErasureRequest = {.LastModified = Now()};
    account.Save();
}

struct Eraser : SessionService {
    enum class Error { Network, Other };
    using SessionService::SessionService;

    void RequestErasure(Cookie success, Cookie failure) {
        Later([=, this] { OnState(success, ScheduleErasure(TheSession().LoadAccount())); },
              Failing(OnError, failure, Error::Other));
    }
    void GetErasureState(Cookie success, Cookie failure) {
        Later([=, this] { OnState(success, ErasureOf(TheSession().LoadAccount())); },
              Failing(OnError, failure, Error::Other));
    }
    void CancelErasure(Cookie success, Cookie failure) {
        const auto work = [=, this] {
            KeepAccount(TheSession().LoadAccount());
            OnCancelled(success);
        };
        Later(work, Failing(OnError, failure, Error::Other));
    }

    Director<void(Erasure)> OnState;
    Director<void(Error, std::string)> OnError;
    Director<void()> OnCancelled;
};

struct ErasureDialog : SessionService {
    // Index of "KEEP ACCOUNT" in the button list of Show. Any other button leaves the erasure
    // standing.
    static constexpr int KEEP_ACCOUNT = 1;
    enum class Error { Network, NotScheduled, AlreadyErased, Other };
    using SessionService::SessionService;

    void Initialize(Cookie success, Cookie failure) {
        const auto work = [=, this] {
            // Success means there is a pending erasure to show. Going through ErasureOf makes an
            // erased account give AlreadyErased even if its stored request still says Scheduled.
            switch (ErasureOf(TheSession().LoadAccount()).State) {
            case RequestState::Scheduled: return OnInitialized(success);
            case RequestState::Succeeded: return OnError(failure, Error::AlreadyErased, "The account has been erased.");
            default: return OnError(failure, Error::NotScheduled, "No erasure is scheduled.");
            }
        };
        Later(work, Failing(OnError, failure, Error::Other));
    }

    // Does not check that an erasure is scheduled; Initialize is the call that tells.
    void Show(Cookie dismissed) {
        Runtime::Get().Show({"ACCOUNT ERASURE", ERASURE_TEXT, {"OK", "KEEP ACCOUNT"}}, Self(), [=, this](int button) {
            try {
                if (button == KEEP_ACCOUNT) {
                    KeepAccount(TheSession().LoadAccount());
                }
            } catch (const std::exception& error) {
                // The erasure still stands, so the player meets this dialog again.
                Runtime::Get().Trace(std::string("The erasure was not cancelled: ") + error.what());
            }
            // Reached after a failed cancellation as well, and carries no result.
            // Eraser::GetErasureState shows whether the request still stands.
            OnDismissed(dismissed);
        });
    }

    // Uses FindAccount, so a session without an account is answered from a default Account instead
    // of needing one to load.
    bool GetErasureCompleted() const { return TheSession().FindAccount().value_or(Account{}).IsErased(); }

    Director<void()> OnInitialized;
    Director<void()> OnDismissed;
    Director<void(Error, std::string)> OnError;
};

// RequestSummary and the exported constructor fill this by position, so keep the order of the
// fields.
struct Summary_Response {
    RequestState State = RequestState::NotScheduled;
    std::int64_t Requested = 0;
    std::int64_t Completed = 0;
    std::int64_t EstimatedCompletion = 0;
    std::string Id;
    std::string Url;
    std::string Details;
};

struct Summary : SessionService {
    enum class Error { Network, Other };
    using SessionService::SessionService;

    void RequestSummary(Cookie success, Cookie failure) {
        const auto work = [=, this] {
            const Account account = TheSession().LoadAccount();
            const std::int64_t now = Now();
            // The summary is made on the spot, so requested, completed and estimated times are one
            // and the same. The data itself travels in Details, and the address stays empty.
            OnSuccess(success, {RequestState::Succeeded, now, now, now, account.PlayerId, "", account.PersonalData()});
        };
        Later(work, Failing(OnError, failure, Error::Other));
    }

    Director<void(Summary_Response)> OnSuccess;
    Director<void(Error, std::string)> OnError;
};

/// There is one page, whatever the locale, the address and the arguments.
template <class... Unused> struct PrivacyPage {
    // The Unused types serve only to give each exported overload its own parameter list. The
    // function is static, so the session takes the place that Self() has in the other dialogs.
    static void Open(const Identity& session, const Unused&...) {
        Runtime::Get().Show({"PRIVACY", PRIVACY_TEXT, {"OK"}}, session, [](int) {});
    }
};

using Eraser_Erasure = Erasure;
using std::int64_t;
using std::string;

} // namespace

QEN_NEW(Eraser, Identity);
QEN_DELETE(Eraser);
QEN_DIRECTORS(Eraser, &Eraser::OnState, &Eraser::OnError, &Eraser::OnCancelled);
QEN_METHOD(Eraser, RequestErasure);
QEN_METHOD(Eraser, GetErasureState);
QEN_METHOD(Eraser, CancelErasure);

// Eraser_Erasure is an alias of the shared Erasure type, so these lines export that type under the
// longer name.
QEN_NEW_N(Eraser_Erasure, 0);
QEN_NEW_N(Eraser_Erasure, 1, RequestState, int64_t, int64_t, int64_t);
QEN_NEW_N(Eraser_Erasure, 2, Erasure);
QEN_DELETE(Eraser_Erasure);
QEN_PROPERTY(Eraser_Erasure, State);
QEN_PROPERTY(Eraser_Erasure, Created);
QEN_PROPERTY(Eraser_Erasure, LastModified);
QEN_PROPERTY(Eraser_Erasure, ScheduledErasure);

// The string is ignored, and the dialog is the same as from the other constructor.
QEN_FUNCTION(new_ErasureDialog_0, [](const Identity& session, const string&) { return new ErasureDialog(session); });
QEN_NEW_N(ErasureDialog, 1, Identity);
QEN_DELETE(ErasureDialog);
QEN_DIRECTORS(ErasureDialog, &ErasureDialog::OnInitialized, &ErasureDialog::OnDismissed, &ErasureDialog::OnError);
QEN_METHOD(ErasureDialog, Initialize);
QEN_METHOD(ErasureDialog, Show);
QEN_METHOD(ErasureDialog, GetErasureCompleted);
QEN_FUNCTION(ErasureDialog_IsSupported, [] { return Runtime::Get().HasHost(); });

QEN_NEW(Summary, Identity);
QEN_DELETE(Summary);
QEN_DIRECTORS(Summary, &Summary::OnSuccess, &Summary::OnError);
QEN_METHOD(Summary, RequestSummary);

QEN_NEW_N(Summary_Response, 0);
QEN_NEW_N(Summary_Response, 1, RequestState, int64_t, int64_t, int64_t, string, string, string);
QEN_NEW_N(Summary_Response, 2, Summary_Response);
QEN_DELETE(Summary_Response);
QEN_PROPERTY(Summary_Response, State);
QEN_PROPERTY(Summary_Response, Requested);
QEN_PROPERTY(Summary_Response, Completed);
QEN_PROPERTY(Summary_Response, EstimatedCompletion);
QEN_PROPERTY(Summary_Response, Id);
QEN_PROPERTY(Summary_Response, Url);
QEN_PROPERTY(Summary_Response, Details);

QEN_FUNCTION(PrivacyWeb_Open_0, &PrivacyPage<string>::Open);
QEN_FUNCTION(PrivacyWeb_Open_1, &PrivacyPage<string, TextMap>::Open);
QEN_FUNCTION(PrivacyWeb_OpenCustom_0, &PrivacyPage<string, string>::Open);
QEN_FUNCTION(PrivacyWeb_OpenCustom_1, &PrivacyPage<string, string, TextMap>::Open);

} // namespace tussel::publisher
