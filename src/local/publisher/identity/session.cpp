#include "local/publisher/identity/session.h"

#include "base/access_token.h"
#include "base/digest.h"
#include "base/json.h"
#include "local/publisher/identity/player.h"

namespace tussel::publisher {
namespace {

constexpr std::int64_t TOKEN_LIFETIME = MILLISECONDS_A_DAY;

std::optional<Account> FindPlayer(Session::IdType type, const std::string& id) {
    switch (type) {
    case Session::IdType::PlayerId: return Account::Load(id);
    case Session::IdType::SocialNetworkId: return Account::FindBy({NetworkProvider::SocialNetwork, id});
    case Session::IdType::PlatformGamesId: return Account::FindBy({NetworkProvider::PlatformGames, id});
    case Session::IdType::DummyId: return Account::FindBy({NetworkProvider::Dummy, id});
    }
    return std::nullopt;
}

std::optional<Session::Error> RefusalOf(const std::optional<Account>& account) {
    if (!account) {
        return Session::Error::PlayerNotFound;
    }
    return account->IsErased() ? std::optional(Session::Error::PlayerDeleted) : std::nullopt;
}

/// The first share of a new session owns it.
Identity Adopt(Session& session) {
    const Identity shared = session.weak_from_this().lock();
    return shared ? shared : Identity(&session);
}

Identity Share(const Identity& session) {
    return session;
}

Session* Peek(const Identity& session) {
    return session.get();
}

} // namespace

Session::Session(IdentitySessionParameters parameters)
    : m_parameters(std::move(parameters)), m_player(std::make_unique<Player>(*this)) {}

Session::~Session() = default;

void Session::Attempt(Cookie failure, std::function<void()> work) {
    Later(std::move(work), [=, this](const std::string&) { OnFailure(failure, Error::NotAvailable); });
}

std::optional<Session::Error> Session::RefusalToOpen() const {
    if (m_playerId) {
        return Error::AlreadyInitialized;
    }
    if (m_parameters.ClientId.empty() || m_parameters.ClientSecret.empty()) {
        return Error::InvalidParameters;
    }
    return std::nullopt;
}

void Session::OpenLater(Cookie success, Cookie failure, const std::function<std::optional<Account>()>& find) {
    Attempt(failure, [=, this] {
        if (const auto refusal = RefusalToOpen()) {
            return OnFailure(failure, *refusal);
        }
        const auto account = find();
        if (const auto refusal = RefusalOf(account)) {
            return OnFailure(failure, *refusal);
        }
        if (StoredSession::PlayerId() != account->PlayerId) {
            StoredSession::Save(*account);
        }
        Open(*account);
        OnOpened(success);
    });
}

void Session::Open(const Account& account) {
    static std::uint64_t lastSessionId = 0;
    m_sessionId = ++lastSessionId;
    m_playerId = account.PlayerId;
    m_customerId = account.CustomerId;
    m_refreshToken = RefreshTokenOf(account);
    IssueToken();
}

void Session::IssueToken() {
    const std::int64_t expiry = Now() + TOKEN_LIFETIME;
    m_token = {SignAccessToken({*m_playerId, expiry}, m_parameters.ClientSecret), expiry};
}

/// Derived, so that it need not be stored.
std::string Session::RefreshTokenOf(const Account& account) const {
    return account.PlayerId + '.' + ToHex(HmacSha256(m_parameters.ClientSecret, "refresh " + account.Salt));
}

void Session::RegisterPlayer(Cookie success, Cookie failure) {
    OpenLater(success, failure, [] {
        Account account = Account::Create();
        account.Save();
        return account;
    });
}

void Session::Login(const NetworkCredentials& credentials, Cookie success, Cookie failure) {
    OpenLater(success, failure, [credentials] { return Account::FindBy(credentials); });
}

void Session::Restore(Cookie success, Cookie failure) {
    OpenLater(success, failure, StoredSession::Load);
}

void Session::RestoreByToken(const std::string& refreshToken, Cookie success, Cookie failure) {
    OpenLater(success, failure, [=, this] {
        const auto account = Account::Load(refreshToken.substr(0, refreshToken.find('.')));
        return account && SecretsEqual(refreshToken, RefreshTokenOf(*account)) ? account : std::nullopt;
    });
}

void Session::Attach(Cookie request, Cookie failure) {
    Attempt(failure, [=, this] {
        if (const auto refusal = RefusalToOpen()) {
            return OnFailure(failure, *refusal);
        }
        const Identity keepAlive = shared_from_this();
        const std::string token = AdoptString(OnTokenRequested(request)).value_or("");
        const auto claims = VerifyAccessToken(token, m_parameters.ClientSecret);
        if (!claims || claims->Expiry <= Now()) {
            return OnFailure(failure, Error::InvalidParameters);
        }
        const auto account = Account::Load(claims->PlayerId);
        if (const auto refusal = RefusalOf(account)) {
            return OnFailure(failure, *refusal);
        }
        Open(*account);
    });
}

void Session::FindPlayers(IdType type, const TextList& ids, Cookie success, Cookie failure) {
    Attempt(failure, [=, this] {
        if (const auto refusal = RefusalOf(FindAccount())) {
            return OnFailure(failure, *refusal);
        }
        OtherPlayerDict found;
        for (const std::string& id : ids) {
            if (const auto account = FindPlayer(type, id); !RefusalOf(account)) {
                found[account->PlayerId] = {account->PlayerId, {account->Data.Public}, account->NetworkIds()};
            }
        }
        OnPlayersFound(success, found);
    });
}

void Session::UpdateAccessToken(Cookie success, Cookie failure) {
    Attempt(failure, [=, this] {
        if (const auto refusal = RefusalOf(FindAccount())) {
            return OnFailure(failure, *refusal);
        }
        IssueToken();
        OnTokenUpdated(success, GetAccessToken());
    });
}

std::string Session::GetEnvironment(const IdentitySessionParameters& parameters) {
    const Json environment = Json::Object{{"clientId", parameters.ClientId},
                                          {"clientVersion", parameters.ClientVersion},
                                          {"buildId", parameters.BuildId},
                                          {"channel", parameters.DistributionChannel},
                                          {"locale", parameters.Locale}};
    return environment.Dump();
}

std::string Session::GetEncodedAppEnv() const {
    return ToHex(AsBytes(GetEnvironment(m_parameters)));
}

void Session::SetProfileFields(const VariantDict& fields) {
    for (const auto& [key, value] : fields) {
        SetProfileField(key, value);
    }
}

std::string Session::GetProfileFieldsAsJson() const {
    Json fields = Json::Object{};
    for (const auto& [key, field] : m_profile) {
        fields[key] = std::visit([](const auto& value) { return Json(value); }, field.Value);
    }
    return fields.Dump();
}

std::optional<Account> Session::FindAccount() const {
    return m_playerId && Runtime::Get().HasHost() ? Account::Load(*m_playerId) : std::nullopt;
}

Account Session::LoadAccount() const {
    auto account = FindAccount();
    if (!account) {
        throw std::runtime_error("The session has no account.");
    }
    return std::move(*account);
}

bool Session::Record(std::string_view kind, std::string_view name, const TextMap& details) const {
    return Runtime::Get().Record(kind, m_playerId.value_or(""), name, details);
}

QEN_NEW(IdentitySessionParameters);
QEN_DELETE(IdentitySessionParameters);
QEN_PROPERTY(IdentitySessionParameters, ServerUrl);
QEN_PROPERTY(IdentitySessionParameters, ClientId);
QEN_PROPERTY(IdentitySessionParameters, ClientVersion);
QEN_PROPERTY(IdentitySessionParameters, ClientSecret);
QEN_PROPERTY(IdentitySessionParameters, Locale);
QEN_PROPERTY(IdentitySessionParameters, DistributionChannel);
QEN_PROPERTY(IdentitySessionParameters, Definition);
QEN_PROPERTY(IdentitySessionParameters, BuildId);

QEN_NEW(Session, IdentitySessionParameters);
QEN_DIRECTORS(Session, &Session::OnFailure, &Session::OnPlayersFound, &Session::OnOpened, &Session::OnTokenUpdated,
              &Session::OnTokenRequested);
QEN_METHOD(Session, RegisterPlayer);
QEN_METHOD(Session, Login);
QEN_METHOD_AS(Session, Restore_0, Restore);
QEN_METHOD_AS(Session, Restore_1, RestoreByToken);
QEN_METHOD(Session, Attach);
QEN_METHOD(Session, FindPlayers);
QEN_METHOD_AS(Session, UpdateAccessToken_0, UpdateAccessToken);
QEN_FUNCTION(Session_UpdateAccessToken_1, [](Session& session) { session.UpdateAccessToken(0, 0); });
QEN_METHOD(Session, GetCurrentPlayer);
QEN_METHOD(Session, GetRefreshToken);
QEN_METHOD(Session, GetAccessToken);
QEN_METHOD(Session, GetAccessTokenString);
QEN_METHOD(Session, GetEncodedAppEnv);
QEN_METHOD(Session, GetEnvironment);
QEN_METHOD(Session, GetSessionId);
QEN_METHOD(Session, GetAccountId);
QEN_METHOD_AS(Session, GetSharedAccountId, GetAccountId);
QEN_METHOD(Session, GetParams);
QEN_FUNCTION(Session_HasRestorableSession, &StoredSession::Exists);
QEN_FUNCTION(RemoveSessionRefreshToken, &StoredSession::Remove);

// There is one kind of session, so it is its own base.
using IdentitySessionBase = Session;
QEN_METHOD(IdentitySessionBase, GetAccountId);
QEN_METHOD_AS(IdentitySessionBase, GetSharedAccountId, GetAccountId);
QEN_METHOD(IdentitySessionBase, GetAccessTokenString);
QEN_METHOD(IdentitySessionBase, GetParams);
QEN_METHOD(IdentitySessionBase, SetProfileField);
QEN_METHOD(IdentitySessionBase, SetProfileFields);
QEN_METHOD(IdentitySessionBase, ClearProfileFields);
QEN_METHOD(IdentitySessionBase, GetProfileFieldsAsJson);

QEN_FUNCTION(SharedPtrTools_MakeSessionSharedPtr, &Adopt);
QEN_FUNCTION(SharedPtrTools_MakeIdentitySharedPtr, &Adopt);
QEN_FUNCTION(SharedPtrTools_CopySessionSharedPtr, &Share);
QEN_FUNCTION(SharedPtrTools_DowncastSessionSharedPtr, &Share);
QEN_FUNCTION(SharedPtrTools_GetSessionPtr, &Peek);
QEN_FUNCTION(SharedPtrTools_GetIdentitySessionBasePtr, &Peek);
QEN_FUNCTION(SharedPtrTools_FreeSessionSharedPtr, &Delete<Identity>);
QEN_FUNCTION(SharedPtrTools_FreeIdentitySharedPtr, &Delete<Identity>);

} // namespace tussel::publisher
