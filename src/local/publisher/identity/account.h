#pragma once

/// All that the publisher knows of a player: one file for each under accounts/, and session.json, which names the
/// player of this device. No secret, token or credential is in them.

#include "local/publisher/abi/abi.h"

#include <string_view>

namespace tussel::publisher {

enum class NetworkProvider { SocialNetwork, PlatformGames, Dummy, VelmarAccount, StoreAccount };
using NetworkProviderDict = std::map<NetworkProvider, std::string>;

/// Empty for a number that is no provider.
std::string NetworkName(NetworkProvider provider);

struct NetworkCredentials {
    NetworkProvider Provider;
    std::string Credentials;

    bool IsValid() const { return !Credentials.empty() && !NetworkName(Provider).empty(); }
};

struct PlayerData {
    TextMap Public;
    TextMap Private;
    std::string Birthday;
    int Gender = 0;
};

enum class ConsentAnswer { NotAnswered, Obsolete, Yes, No };
enum class RequestState { NotScheduled, Scheduled, InProgress, Succeeded, Failed };

struct Erasure {
    RequestState State = RequestState::NotScheduled;
    std::int64_t Created = 0;
    std::int64_t LastModified = 0;
    std::int64_t ScheduledErasure = 0;
};

struct StoredValue {
    std::string Value;
    /// Counts the writes.
    std::int64_t Revision = 0;
};

struct Account {
    std::string PlayerId;
    std::string CustomerId;
    std::string Salt;
    /// The salted digest of the credentials, by the name of their network.
    TextMap Networks;
    PlayerData Data;
    ConsentAnswer Terms = ConsentAnswer::NotAnswered;
    std::int64_t TermsModified = 0;
    Erasure ErasureRequest;
    std::map<std::string, StoredValue> Storage;

    /// With new random ids; not yet saved.
    static Account Create();
    /// Empty when the text is no player id, or the file is absent or damaged.
    static std::optional<Account> Load(std::string_view playerId);
    /// Empty when the text is no player id, or the file is absent. Throws FileError, naming the file, when it is there
    /// but cannot be read as that player's account.
    static std::optional<Account> Read(std::string_view playerId);
    static std::optional<Account> FindBy(const NetworkCredentials& credentials);
    /// Throws when the file cannot be written.
    void Save() const;

    std::string Digest(std::string_view secret) const;
    /// The digests stand in for the ids on the networks.
    NetworkProviderDict NetworkIds() const;
    /// Whether a scheduled erasure has come due.
    bool IsErased() const;
    /// As JSON, without what only serves to recognise the player.
    std::string PersonalData() const;
};

/// The player whom this device restores.
namespace StoredSession {
bool Exists();
/// The player that the file names, unless it is damaged.
std::optional<std::string> PlayerId();
/// A damaged file counts for the player whose account was written last, so that the player is not lost with it. Throws
/// FileError when the player's account, or with a damaged file every account, is there but cannot be read: a new
/// player would leave that progress out of reach.
std::optional<Account> Load();
void Save(const Account& account);
void Remove();
} // namespace StoredSession

} // namespace tussel::publisher
