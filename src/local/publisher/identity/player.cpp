#include "local/publisher/identity/player.h"

#include "local/publisher/abi/containers.h"

#include <fmt/core.h>

#include <chrono>

namespace tussel::publisher {
namespace {

template <TextMap PlayerData::*Part> bool SetAll(PlayerData& data, const TextMap& values) {
    data.*Part = values;
    return true;
}

template <TextMap PlayerData::*Part> bool SetOne(PlayerData& data, const std::string& key, const std::string& value) {
    (data.*Part)[key] = value;
    return true;
}

void SetBirthdayFromAge(PlayerData& data, std::uint32_t age) {
    using namespace std::chrono;
    const year_month_day today(sys_days(days(Now() / MILLISECONDS_A_DAY)));
    data.Birthday = fmt::format("{:04}-01-01", std::max<std::int64_t>(0, int(today.year()) - std::int64_t{age}));
}

std::int64_t ExpiresInMillis(const AccessToken& token) {
    const std::int64_t now = Now();
    return std::max(token.Expiry, now) - now;
}

} // namespace

const NetworkProviderDict& Player::GetNetworks() {
    m_networks = m_session.FindAccount().value_or(Account{}).NetworkIds();
    return m_networks;
}

void Player::ChangeLater(Cookie success, Cookie failure, const std::function<std::optional<Error>(Account&)>& change) {
    const auto work = [=, this] {
        auto account = m_session.FindAccount();
        if (const auto error = account ? change(*account) : Error::InvalidAccessToken) {
            return OnFailure(failure, *error);
        }
        account->Save();
        OnSuccess(success);
    };
    Later(work, [=, this](const std::string&) { OnFailure(failure, Error::OtherReason); });
}

void Player::AddNetwork(const NetworkCredentials& credentials, Cookie success, Cookie failure) {
    ChangeLater(success, failure, [credentials](Account& account) -> std::optional<Error> {
        const std::string network = NetworkName(credentials.Provider);
        if (!credentials.IsValid()) {
            return Error::InvalidParameters;
        }
        if (account.Networks.contains(network)) {
            return Error::DuplicateNetwork;
        }
        if (Account::FindBy(credentials)) {
            return Error::Conflict;
        }
        account.Networks[network] = account.Digest(credentials.Credentials);
        return std::nullopt;
    });
}

void Player::RemoveNetwork(NetworkProvider provider, Cookie success, Cookie failure) {
    ChangeLater(success, failure, [provider](Account& account) {
        return account.Networks.erase(NetworkName(provider)) > 0 ? std::nullopt
                                                                 : std::optional(Error::InvalidParameters);
    });
}

void Player::SetData(const PlayerData& data, Cookie success, Cookie failure) {
    ChangeLater(success, failure, [data](Account& account) {
        account.Data = data;
        return std::nullopt;
    });
}

QEN_NEW_N(Player, 0, Identity);
QEN_NEW_N(Player, 1, const Player&);
QEN_DELETE(Player);
QEN_DIRECTORS(Player, &Player::OnFailure, &Player::OnSuccess);
QEN_METHOD(Player, GetPlayerId);
QEN_METHOD(Player, GetCustomerId);
QEN_METHOD(Player, GetNetworks);
QEN_METHOD(Player, GetData);
QEN_METHOD(Player, AddNetwork);
QEN_METHOD(Player, RemoveNetwork);
QEN_METHOD(Player, SetData);
QEN_FUNCTION(Player_IsMigrated, [](const Player&) { return false; });

QEN_NEW_N(PlayerData, 0);
QEN_NEW_N(PlayerData, 1, PlayerData);
QEN_DELETE(PlayerData);
QEN_GETTER(PlayerData, GetPublic, Public);
QEN_GETTER(PlayerData, GetPrivate, Private);
QEN_FUNCTION(PlayerData_SetPublic_0, &SetAll<&PlayerData::Public>);
QEN_FUNCTION(PlayerData_SetPublic_1, &SetOne<&PlayerData::Public>);
QEN_FUNCTION(PlayerData_SetPrivate_0, &SetAll<&PlayerData::Private>);
QEN_FUNCTION(PlayerData_SetPrivate_1, &SetOne<&PlayerData::Private>);
QEN_GETTER(PlayerData, GetBirthday, Birthday);
QEN_SETTER(PlayerData, SetBirthday, Birthday);
QEN_FUNCTION(PlayerData_SetBirthdayFromAge, &SetBirthdayFromAge);
QEN_GETTER(PlayerData, GetGender, Gender);
QEN_SETTER(PlayerData, SetGender, Gender);

QEN_NEW_N(OtherPlayer, 1, OtherPlayer);
QEN_DELETE(OtherPlayer);
QEN_GETTER(OtherPlayer, GetPlayerId, PlayerId);
QEN_GETTER(OtherPlayer, GetNetworks, Networks);
QEN_FUNCTION(OtherPlayer_GetData, [](const OtherPlayer& player) { return player.Data; });

QEN_FUNCTION(new_OtherPlayerData_0, [](const PlayerData& data) { return OtherPlayerData{data.Public}; });
QEN_NEW_N(OtherPlayerData, 1, OtherPlayerData);
QEN_DELETE(OtherPlayerData);
QEN_GETTER(OtherPlayerData, GetPublic, Public);

QEN_NEW_N(AccessToken, 0, std::string, std::int64_t);
QEN_NEW_N(AccessToken, 1, AccessToken);
QEN_DELETE(AccessToken);
QEN_GETTER(AccessToken, GetToken, Token);
QEN_FUNCTION(AccessToken_IsExpired, [](const AccessToken& token) { return ExpiresInMillis(token) == 0; });
QEN_FUNCTION(AccessToken_ExpiresInMillis, &ExpiresInMillis);

QEN_MAP(NetworkProviderDict);
QEN_MAP(OtherPlayerDict);

} // namespace tussel::publisher
