/*
 * Offers a game three services bound to its session: a key-value store with conflict detection, a
 * configuration read from a local file, and a clock. Storage, fetch and sync calls run as tasks
 * and answer through a Director, handing back the cookie given for that outcome. Stored values
 * live in the account, while a Storage object remembers just the revisions it has seen, so the
 * result of Set depends on what the same object read or wrote before.
 */
#include "base/digest.h"
#include "local/publisher/identity/session.h"

namespace tussel::publisher {
namespace {

using Key = const std::string&;

class Storage : public SessionService {
public:
    enum class Scope { RawKeys, ClientWide };
    enum class Error { MalformedRequest, NoSuchKey, Conflict, ServiceNotAvailable };

    // ClientWide puts the client id and a slash before the key, so "slot" for client "abc" is
    // stored as "abc/slot". Callbacks still receive the bare key.
    explicit Storage(const Identity& session, Scope scope = Scope::RawKeys)
        : SessionService(session), m_prefix(scope == Scope::ClientWide ? session->GetParams().ClientId + '/' : "") {}

    void Set(Key key, const std::string& value, Cookie success, Cookie failure, Cookie conflict) {
        Attempt(key, OnSetFailed, failure, [=, this] {
            // Taken before the conflict handler runs, because the handler may delete this Storage.
            // After that no member may be touched, not even to report a failure.
            const Owner self = Self();
            const StoredValue remote = TheSession().LoadAccount().Storage[m_prefix + key];
            // Both sides start at 0, so a key new to the account is written without a conflict. If
            // the account holds revision 3 and this object has not read the key, 3 differs from 0
            // and OnConflict picks the value.
            const bool changed = remote.Revision != m_seenRevisions[key];
            const Text kept = changed ? AdoptString(OnConflict(conflict, key, value, remote.Value)) : value;
            if (self.expired()) {
                return;
            }
            // The seen revision stays as it was, so repeating the Set conflicts again until a Get
            // catches up.
            if (!kept) {
                return OnSetFailed(failure, key, Error::Conflict);
            }
            Write(key, *kept);
            OnSet(success, key);
        });
    }
    /// Nothing is uploaded, so there is nothing to compress.
    void SetInMode(Key key, const std::string& value, Cookie success, Cookie failure, Cookie conflict, int) {
        Set(key, value, success, failure, conflict);
    }

    void Get(Key key, Cookie success, Cookie failure) {
        Attempt(key, OnGetFailed, failure, [=, this] {
            const StoredValue stored = TheSession().LoadAccount().Storage[m_prefix + key];
            // Recorded before the check for a missing key, so a later Set of it succeeds unless
            // the key has appeared meanwhile.
            m_seenRevisions[key] = stored.Revision;
            if (stored.Revision == 0) {
                return OnGetFailed(failure, key, Error::NoSuchKey);
            }
            OnGot(success, key, stored.Value);
        });
    }

    /// Leaves out the accounts that do not exist or lack the key.
    void GetOfAccounts(const TextList& accountIds, Key key, Cookie success, Cookie failure) {
        // Seen revisions are left alone here, so reading the player's own key this way does not
        // spare a later Set its conflict.
        Attempt(key, OnGetFailed, failure, [=, this] {
            if (!TheSession().FindAccount()) {
                return OnGetFailed(failure, key, Error::ServiceNotAvailable);
            }
            TextMap values;
            for (const std::string& id : accountIds) {
                const auto account = Account::Load(id);
                if (account && !account->IsErased() && account->Storage.contains(m_prefix + key)) {
                    values[id] = account->Storage.at(m_prefix + key).Value;
                }
            }
            OnGotOfAccounts(success, key, values);
        });
    }

    using Failure = Director<void(std::string, Error)>;
    Failure OnGetFailed;
    Director<void(std::string, TextMap)> OnGotOfAccounts;
    Director<Text(std::string, std::string, std::string)> OnConflict;
    Director<void(std::string, std::string)> OnGot;
    Director<void(std::string)> OnSet;
    Failure OnSetFailed;

private:
    void Attempt(Key key, const Failure& onFailure, Cookie failure, const std::function<void()>& work) {
        // The key and the work are copied into the task, but onFailure is held by reference and
        // must be a Director that lives as long as this object.
        Later([=, &onFailure] { key.empty() ? onFailure(failure, key, Error::MalformedRequest) : work(); },
              [=, &onFailure](const std::string&) { onFailure(failure, key, Error::ServiceNotAvailable); });
    }

    void Write(Key key, const std::string& value) {
        // Loaded anew, since the conflict handler may have saved other changes after Set read the
        // account.
        Account account = TheSession().LoadAccount();
        StoredValue& stored = account.Storage[m_prefix + key];
        // The old revision is read before the assignment, so a new key gets 1 and revision 3
        // becomes 4.
        stored = {value, stored.Revision + 1};
        account.Save();
        m_seenRevisions[key] = stored.Revision;
    }

    std::string m_prefix;
    std::map<std::string, std::int64_t> m_seenRevisions;
};

struct AppConfiguration : SessionService {
    enum class Error { SignatureMismatch, Other };
    using SessionService::SessionService;

    void Fetch(Cookie success, Cookie failure) {
        const auto work = [=, this] {
            // Without the file the fetch still succeeds, with an empty object.
            const std::string json = TryReadFile(Runtime::Get().Folder() / "app_config.json").value_or("{}");
            // Set before OnSuccess, so the handler can already read the signature of the text it
            // is given.
            Signature = ToHex(Sha256(json));
            OnSuccess(success, json);
        };
        Later(work, Failing(OnError, failure, Error::Other));
    }

    /// Of what was last fetched.
    Text Signature;
    Director<void(std::string)> OnSuccess;
    Director<void(Error, std::string)> OnError;
};

struct NetworkTime : SessionService {
    using SessionService::SessionService;

    void Sync(Cookie success, Cookie) {
        Runtime::Get().Queue(Self(), [=, this] {
            Synchronised = true;
            OnSuccess(success, GetTime());
        });
    }
    // Does not depend on Sync, which merely sets the flag and reports this same time.
    std::uint64_t GetTime() const { return Now(); }

    bool Synchronised = false;
    Director<void(std::uint64_t)> OnSuccess;
    Director<void(int, std::string)> OnError;
};

} // namespace

QEN_NEW_N(Storage, 0, Identity, Storage::Scope);
QEN_NEW_N(Storage, 1, Identity);
QEN_DELETE(Storage);
QEN_DIRECTORS(Storage, &Storage::OnGetFailed, &Storage::OnGotOfAccounts, &Storage::OnConflict, &Storage::OnGot,
              &Storage::OnSet, &Storage::OnSetFailed);
QEN_METHOD_AS(Storage, Set_0, SetInMode);
QEN_METHOD_AS(Storage, Set_1, Set);
QEN_METHOD_AS(Storage, Get_0, Get);
QEN_METHOD_AS(Storage, Get_1, GetOfAccounts);

QEN_NEW(AppConfiguration, Identity);
QEN_DELETE(AppConfiguration);
QEN_DIRECTORS(AppConfiguration, &AppConfiguration::OnSuccess, &AppConfiguration::OnError);
QEN_METHOD(AppConfiguration, Fetch);
QEN_GETTER(AppConfiguration, GetSignature, Signature);

QEN_NEW(NetworkTime, Identity);
QEN_DELETE(NetworkTime);
QEN_DIRECTORS(NetworkTime, &NetworkTime::OnSuccess, &NetworkTime::OnError);
QEN_METHOD(NetworkTime, Sync);
QEN_METHOD(NetworkTime, GetTime);
QEN_GETTER(NetworkTime, IsSync, Synchronised);

} // namespace tussel::publisher
