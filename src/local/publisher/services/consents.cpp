/*
 * Keeps the player's answer to the terms of service and offers two ways to it: Consents, a
 * list-style interface for a game with its own screen, and TosDialog, which shows the text itself.
 * Both write through SaveAnswer to the same account fields. TosDialog also holds its own copy of
 * the state, which changes when Initialize runs or the dialog is answered, not when Consents saves
 * an answer.
 */
#include "local/publisher/abi/containers.h"
#include "local/publisher/identity/session.h"

namespace tussel::publisher {
namespace {

// The terms of service are the one consent there is.
constexpr const char* TERMS_ID = "tos";
// UpdateAnswer accepts this version alone, so after a change here an update that still names the
// old version is refused.
constexpr const char* TERMS_VERSION = "1";
constexpr const char* TERMS_LOCALE = "en";
constexpr const char* TERMS_TEXT = "Play fair and be kind to other players. We keep a player id, your progress and "
                                   "statistics about your play, and use them only to run and improve the game. You "
                                   "may ask us to erase them at any time.";

// Filled by position in GetConsents and by the exported constructor, so the order of the fields
// matters. The same holds for Consents_Consent.
struct Consents_Section {
    std::string Id;
    std::string Text;
    std::string Locale;
    std::string Url;
};

using ConsentSections = std::vector<Consents_Section>;

struct Consents_Consent {
    std::string Id;
    std::string Version;
    ConsentAnswer Answer;
    ConsentSections Sections;
    TextMap Properties;
    TextList Grants;
    std::int64_t Modified;
};

using ConsentItems = std::vector<Consents_Consent>;

// Loads a fresh copy and changes just the answer and its date, leaving the rest of the account as
// stored. The date moves even if the answer is the same as before.
void SaveAnswer(const Session& session, ConsentAnswer answer) {
    Account account = session.LoadAccount();
    account.Terms = answer;
    account.TermsModified = Now();
    account.Save();
}

struct Consents : SessionService {
    enum class Error { Network, InvalidParameters, Other };
    using SessionService::SessionService;

    void GetConsents(const std::string& /*locale*/, Cookie success, Cookie failure) {
        const auto work = [=, this] {
            const Account account = TheSession().LoadAccount();
            const Consents_Section section{TERMS_ID, TERMS_TEXT, TERMS_LOCALE, ""};
            // One consent with one section, whatever locale was asked for. Properties and grants
            // are empty.
            OnConsents(success, {{TERMS_ID, TERMS_VERSION, account.Terms, {section}, {}, {}, account.TermsModified}});
        };
        Later(work, Failing(OnError, failure, Error::Other));
    }

    void UpdateAnswer(const std::string& id, const std::string& version, ConsentAnswer answer, Cookie success,
                      Cookie failure) {
        const auto work = [=, this] {
            // Id and version must both match, and values other than Yes and No are refused, so an
            // update cannot put the account back to any third answer. Nothing is saved on this
            // path.
            if (id != TERMS_ID || version != TERMS_VERSION ||
                (answer != ConsentAnswer::Yes && answer != ConsentAnswer::No)) {
                return OnError(failure, Error::InvalidParameters, "There is no such consent, version or answer.");
            }
            SaveAnswer(TheSession(), answer);
            OnUpdated(success);
        };
        Later(work, Failing(OnError, failure, Error::Other));
    }

    Director<void()> OnUpdated;
    Director<void(ConsentItems)> OnConsents;
    Director<void(Error, std::string)> OnError;
};

class TosDialog : public SessionService {
public:
    enum class State { Unknown, NotAccepted, Accepted };
    enum class Error { Network, Other };
    using SessionService::SessionService;

    void Initialize(Cookie success, Cookie failure) {
        const auto work = [=, this] {
            // Anything but Yes counts as NotAccepted, so this state does not tell a refusal from a
            // missing answer.
            m_state = TheSession().LoadAccount().Terms == ConsentAnswer::Yes ? State::Accepted : State::NotAccepted;
            OnInitialized(success, m_state);
        };
        Later(work, Failing(OnError, failure, Error::Other));
    }

    void Show(Cookie dismissed) {
        // Does not need Initialize first. The state is updated before OnDismissed, so the handler
        // and GetTosState agree.
        Runtime::Get().Show({"TERMS OF SERVICE", TERMS_TEXT, {"ACCEPT", "DECLINE"}}, Self(), [=, this](int button) {
            Keep(button == ACCEPT);
            OnDismissed(dismissed, m_state);
        });
    }

    State GetTosState() const { return m_state; }

    Director<void(State)> OnInitialized;
    Director<void(State)> OnDismissed;
    Director<void(Error, std::string)> OnError;

private:
    // Index of "ACCEPT" in the button list that Show passes. Any other number is taken as a
    // refusal, so the two must change together.
    static constexpr int ACCEPT = 0;

    void Keep(bool accepted) {
        // Set before saving, so the answer holds for this object even if the save throws. A later
        // Initialize reads the account again and may then bring back the older answer.
        m_state = accepted ? State::Accepted : State::NotAccepted;
        try {
            SaveAnswer(TheSession(), accepted ? ConsentAnswer::Yes : ConsentAnswer::No);
        } catch (const std::exception& error) {
            // The player has answered all the same, and asking again would not mend the disk.
            Runtime::Get().Trace(std::string("The answer to the terms was not saved: ") + error.what());
        }
    }

    // Stays Unknown until Initialize has read the account or the player has answered the dialog.
    State m_state = State::Unknown;
};

} // namespace

QEN_NEW(Consents, Identity);
QEN_DELETE(Consents);
QEN_DIRECTORS(Consents, &Consents::OnUpdated, &Consents::OnConsents, &Consents::OnError);
QEN_METHOD(Consents, GetConsents);
QEN_METHOD(Consents, UpdateAnswer);

QEN_NEW_N(Consents_Consent, 0, std::string, std::string, ConsentAnswer, ConsentSections, TextMap, TextList,
          std::int64_t);
QEN_NEW_N(Consents_Consent, 1, Consents_Consent);
QEN_DELETE(Consents_Consent);
QEN_PROPERTY(Consents_Consent, Id);
QEN_PROPERTY(Consents_Consent, Version);
QEN_PROPERTY(Consents_Consent, Answer);
QEN_PROPERTY(Consents_Consent, Sections);
QEN_PROPERTY(Consents_Consent, Properties);
QEN_PROPERTY(Consents_Consent, Grants);
QEN_PROPERTY(Consents_Consent, Modified);
QEN_LIST(ConsentItems);

QEN_NEW_N(Consents_Section, 0, std::string, std::string, std::string, std::string);
QEN_NEW_N(Consents_Section, 1, Consents_Section);
QEN_DELETE(Consents_Section);
QEN_PROPERTY(Consents_Section, Id);
QEN_PROPERTY(Consents_Section, Text);
QEN_PROPERTY(Consents_Section, Locale);
QEN_PROPERTY(Consents_Section, Url);
QEN_LIST(ConsentSections);

// The extra argument of this constructor, and of the one that takes a consent, is dropped: the
// dialog shows the built-in terms in each case.
QEN_FUNCTION(new_TosDialog_0, [](const Identity& session, const std::string&) { return new TosDialog(session); });
QEN_NEW_N(TosDialog, 1, Identity);
QEN_FUNCTION(new_TosDialog_2, [](const Identity& session, const Consents_Consent&) { return new TosDialog(session); });
QEN_DELETE(TosDialog);
QEN_DIRECTORS(TosDialog, &TosDialog::OnInitialized, &TosDialog::OnDismissed, &TosDialog::OnError);
QEN_METHOD(TosDialog, Initialize);
QEN_METHOD(TosDialog, Show);
QEN_METHOD(TosDialog, GetTosState);
// The same id that GetConsents reports and UpdateAnswer expects.
QEN_FUNCTION(TosDialog_TosConsentIdentifier, [] { return std::string(TERMS_ID); });
QEN_FUNCTION(TosDialog_IsSupported, [] { return Runtime::Get().HasHost(); });

} // namespace tussel::publisher
