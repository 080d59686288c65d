#pragma once

/// The player of a session, whose account it reads and changes.

#include "local/publisher/identity/session.h"

namespace tussel::publisher {

class Player : public Service {
public:
    enum class Error { InvalidParameters, Conflict, DuplicateNetwork, NetworkFailure, InvalidAccessToken, OtherReason };

    /// The session's own player, which cannot hold a share of it.
    explicit Player(Session& session) : m_session(session) {}
    explicit Player(const Identity& session) : m_session(*session), m_share(session) {}
    Player(const Player& other) : Player(other.m_session.shared_from_this()) {}

    Text GetPlayerId() const { return m_session.GetAccountId(); }
    Text GetCustomerId() const { return m_session.GetCustomerId(); }
    const NetworkProviderDict& GetNetworks();
    PlayerData GetData() const { return m_session.FindAccount().value_or(Account{}).Data; }

    void AddNetwork(const NetworkCredentials& credentials, Cookie success, Cookie failure);
    void RemoveNetwork(NetworkProvider provider, Cookie success, Cookie failure);
    void SetData(const PlayerData& data, Cookie success, Cookie failure);

    Director<void(Error)> OnFailure;
    Director<void()> OnSuccess;

private:
    /// Saves the account unless `change` gives an error.
    void ChangeLater(Cookie success, Cookie failure, const std::function<std::optional<Error>(Account&)>& change);

    Session& m_session;
    Identity m_share;
    NetworkProviderDict m_networks;
};

} // namespace tussel::publisher
