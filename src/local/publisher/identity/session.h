#pragma once

/// An identity session, which the client and every service made from it share.

#include "local/publisher/abi/variant.h"
#include "local/publisher/core/service.h"
#include "local/publisher/identity/account.h"

namespace tussel::publisher {

class Player;

struct IdentitySessionParameters {
    std::string ServerUrl;
    std::string ClientId;
    std::string ClientVersion;
    std::string ClientSecret;
    std::string Locale;
    std::string DistributionChannel;
    std::string Definition;
    std::string BuildId;
};

struct AccessToken {
    Text Token;
    std::int64_t Expiry = 0;
};

struct OtherPlayerData {
    TextMap Public;
};

struct OtherPlayer {
    std::string PlayerId;
    OtherPlayerData Data;
    NetworkProviderDict Networks;
};

using OtherPlayerDict = std::map<std::string, OtherPlayer>;

class Session : public Service, public std::enable_shared_from_this<Session> {
public:
    enum class Error {
        InvalidParameters,
        PlayerNotFound,
        PlayerDeleted,
        NotAvailable,
        NetworkFailure,
        AlreadyInitialized
    };
    enum class IdType { PlayerId, SocialNetworkId, PlatformGamesId, DummyId };

    explicit Session(IdentitySessionParameters parameters);
    ~Session();

    void RegisterPlayer(Cookie success, Cookie failure);
    void Login(const NetworkCredentials& credentials, Cookie success, Cookie failure);
    void Restore(Cookie success, Cookie failure);
    void RestoreByToken(const std::string& refreshToken, Cookie success, Cookie failure);
    void Attach(Cookie request, Cookie failure);
    void FindPlayers(IdType type, const TextList& ids, Cookie success, Cookie failure);
    void UpdateAccessToken(Cookie success, Cookie failure);

    Player& GetCurrentPlayer() { return *m_player; }
    AccessToken GetAccessToken() const { return m_token; }
    Text GetAccessTokenString() const { return m_token.Token; }
    Text GetRefreshToken() const { return m_refreshToken; }
    Text GetAccountId() const { return m_playerId; }
    Text GetCustomerId() const { return m_customerId; }
    std::uint64_t GetSessionId() const { return m_sessionId; }
    const IdentitySessionParameters& GetParams() const { return m_parameters; }
    std::string GetEncodedAppEnv() const;
    static std::string GetEnvironment(const IdentitySessionParameters& parameters);

    void SetProfileField(const std::string& key, const Variant& value) { m_profile[key] = value; }
    void SetProfileFields(const VariantDict& fields);
    void ClearProfileFields() { m_profile.clear(); }
    std::string GetProfileFieldsAsJson() const;

    /// Read anew each time, since other sessions may share it. Empty unless the session is open.
    std::optional<Account> FindAccount() const;
    /// Throws where FindAccount is empty.
    Account LoadAccount() const;
    bool Record(std::string_view kind, std::string_view name, const TextMap& details = {}) const;

    Director<void(Error)> OnFailure;
    Director<void(OtherPlayerDict)> OnPlayersFound;
    Director<void()> OnOpened;
    Director<void(AccessToken)> OnTokenUpdated;
    Director<Text()> OnTokenRequested;

private:
    void Attempt(Cookie failure, std::function<void()> work);
    /// Opens the session for the account that `find` gives, and has the device remember it.
    void OpenLater(Cookie success, Cookie failure, const std::function<std::optional<Account>()>& find);
    std::optional<Error> RefusalToOpen() const;
    void Open(const Account& account);
    void IssueToken();
    std::string RefreshTokenOf(const Account& account) const;

    IdentitySessionParameters m_parameters;
    std::unique_ptr<Player> m_player;
    Text m_playerId;
    Text m_customerId;
    Text m_refreshToken;
    AccessToken m_token;
    std::uint64_t m_sessionId = 0;
    VariantDict m_profile;
};

using Identity = std::shared_ptr<Session>;

/// A service that is made from a session, and keeps it alive.
class SessionService : public Service {
public:
    explicit SessionService(Identity session) : m_session(std::move(session)) {}

protected:
    const Session& TheSession() const { return *m_session; }

private:
    Identity m_session;
};

} // namespace tussel::publisher
