/*
 * Wraps the native library's player objects as C++ records, plus one service that changes the
 * player's networks and data. PlayerData is filled through its setters and sent with
 * Player::SetData, while OtherPlayerData offers nothing but reading. A Player's changes go through
 * Start and report to a success or a failure handler; its plain reads go through Call and return
 * at once. A Player also holds a share of the session it came from, either the session object
 * itself or the native session beneath it.
 */
#pragma once

/// The records that a session hands out: its player, other players, their data and the access token.

#include "services/identity/credentials.h"
#include "services/identity/identity_session_base.h"

namespace tussel::services {

class AccessToken : public Record<"AccessToken"> {
public:
    using Record::Record;
    AccessToken(const Text& token, std::int64_t expiresAtMSecs) : Record(New<"new_0", RAISE>(token, expiresAtMSecs)) {}

    Text GetToken() const { return Call<"GetToken", Text>(); }
    bool IsExpired() const { return Call<"IsExpired", bool>(); }
    std::int64_t ExpiresInMillis() const { return Call<"ExpiresInMillis", std::int64_t>(); }
};

class PlayerData : public Record<"PlayerData"> {
public:
    enum class Gender { GenderUnknown, GenderMale, GenderFemale };

    using Record::Record;
    PlayerData() : Record(New<"new_0">()) {}

    TextMap GetPublic() const { return Call<"GetPublic", TextMap>(); }
    bool SetPublic(const TextMap& all) const { return Call<"SetPublic_0", bool, RAISE>(all); }
    // An entry is chosen by its name alone, so the overloads need separate names: _0 takes the
    // whole map, _1 a single key and value.
    bool SetPublic(const Text& key, const Text& value) const { return Call<"SetPublic_1", bool, RAISE>(key, value); }
    TextMap GetPrivate() const { return Call<"GetPrivate", TextMap>(); }
    bool SetPrivate(const TextMap& all) const { return Call<"SetPrivate_0", bool, RAISE>(all); }
    bool SetPrivate(const Text& key, const Text& value) const { return Call<"SetPrivate_1", bool, RAISE>(key, value); }
    Text GetBirthday() const { return Call<"GetBirthday", Text>(); }
    void SetBirthday(const Text& date) const { Call<"SetBirthday", void, RAISE>(date); }
    void SetBirthdayFromAge(std::uint32_t age) const { Call<"SetBirthdayFromAge">(age); }
    Gender GetGender() const { return Call<"GetGender", Gender>(); }
    void SetGender(Gender gender) const { Call<"SetGender">(gender); }
};

class OtherPlayerData : public Record<"OtherPlayerData"> {
public:
    using Record::Record;
    // Narrows a PlayerData to the view that is given of other players. Private data, birthday and
    // gender have no getter on the result.
    explicit OtherPlayerData(const PlayerData& data) : Record(New<"new_0", RAISE>(data)) {}

    TextMap GetPublic() const { return Call<"GetPublic", TextMap>(); }
};

class OtherPlayer : public Record<"OtherPlayer"> {
public:
    using Map = NativeMap<"OtherPlayerDict", std::string, OtherPlayer>;
    using Record::Record;

    Text GetPlayerId() const { return Call<"GetPlayerId", Text>(); }
    OtherPlayerData GetData() const { return Call<"GetData", OtherPlayerData>(); }
    NetworkIds GetNetworks() const { return Call<"GetNetworks", NetworkIds>(); }
};

using OtherPlayerDict = OtherPlayer::Map;

class Player : public ServiceProxy<"Player"> {
public:
    // Numbered from 0 in this order, so ErrorNetworkFailure is 3 here but 4 in Session::ErrorCode.
    // Convert by name and never by cast, and remember that a code inserted in the middle renumbers
    // those after it.
    enum class ErrorCode {
        ErrorInvalidParameters,
        ErrorConflict,
        ErrorDuplicateNetwork,
        ErrorNetworkFailure,
        ErrorInvalidAccessToken,
        ErrorOtherReason
    };
    using SuccessCallback = Handler<"SuccessCallback", void()>;
    using FailureCallback = Handler<"FailureCallback", void(ErrorCode)>;

    // weak_from_this().lock() is empty when no std::shared_ptr owns the session. The player is
    // made all the same, but then m_identitySession keeps nothing alive and the caller has to.
    explicit Player(const IdentitySessionBase& identity)
        : Player(New<"new_0", RAISE>(identity), identity.weak_from_this().lock()) {}
    // Makes a second native object and shares the same session. Because this constructor is
    // declared, Player has no implicit move constructor, so moving a Player also lands here and
    // makes another native object.
    Player(const Player& other) : Player(New<"new_1", RAISE>(other), other.m_identitySession) {}
    // The other constructors end here, as does Session::GetCurrentPlayer(), which brings a
    // borrowed object and its own share.
    Player(NativeObject object, std::shared_ptr<const void> identitySession)
        : ServiceProxy(std::move(object), Outcomes<FailureCallback, SuccessCallback>()),
          m_identitySession(std::move(identitySession)) {}

    Text GetPlayerId() const { return Call<"GetPlayerId", Text>(); }
    Text GetCustomerId() const { return Call<"GetCustomerId", Text>(); }
    NetworkIds GetNetworks() const { return Call<"GetNetworks", NetworkIds>(); }
    PlayerData GetData() const { return Call<"GetData", PlayerData>(); }
    bool IsMigrated() const { return Call<"IsMigrated", bool>(); }

    void AddNetwork(const NetworkCredentials& network, const SuccessCallback& onSuccess,
                    const FailureCallback& onFailure) const {
        Start<"AddNetwork", RAISE>(network, onSuccess, onFailure);
    }
    void RemoveNetwork(NetworkProvider network, const SuccessCallback& onSuccess,
                       const FailureCallback& onFailure) const {
        Start<"RemoveNetwork">(network, onSuccess, onFailure);
    }
    void SetData(const PlayerData& data, const SuccessCallback& onSuccess, const FailureCallback& onFailure) const {
        Start<"SetData", RAISE>(data, onSuccess, onFailure);
    }

private:
    // The type is erased because two kinds of owner are kept here: an identity session, or a
    // SessionSharedPtr on the heap. std::shared_ptr remembers the right deleter for either. It is
    // held and never read through.
    std::shared_ptr<const void> m_identitySession;
};

} // namespace tussel::services
