#include "local/publisher/core/service.h"
#include "local/publisher/identity/account.h"

namespace tussel::publisher {
namespace {

using Word = const std::string&;

/// There is no network to ask, so the words that identify a player are the credentials. Each is preceded by its
/// length, so that no two lists give the same text.
template <NetworkProvider Provider, class... Words> struct Credentials {
    static NetworkCredentials Create(Words... words) {
        if constexpr (sizeof...(words) == 1) {
            return {Provider, words...};
        } else {
            return {Provider, ((std::to_string(words.size()) + ':' + words) + ...)};
        }
    }
};

struct PlatformGamesNetworkCredentialsBuilder : Service {
    /// The salt, signature and time differ at each login; only the player's id stays.
    static NetworkCredentials Create(Word playerId, Word, Word, Word, Word, std::uint64_t) {
        return {NetworkProvider::PlatformGames, playerId};
    }
    void Authenticate(Cookie, Cookie failure) {
        Runtime::Get().Queue(Self(), [=, this] { OnFailure(failure, "This device has no platform games service."); });
    }

    Director<void(NetworkCredentials)> OnSuccess;
    Director<void(std::string)> OnFailure;
};

using Builder = PlatformGamesNetworkCredentialsBuilder;
using enum NetworkProvider;

} // namespace

QEN_NEW_N(NetworkCredentials, 0, NetworkProvider, std::string);
QEN_NEW_N(NetworkCredentials, 1, NetworkCredentials);
QEN_DELETE(NetworkCredentials);
QEN_GETTER(NetworkCredentials, GetNetworkProvider, Provider);
QEN_GETTER(NetworkCredentials, GetCredentials, Credentials);
QEN_FUNCTION(NetworkCredentials_GetNetworkName, [](const NetworkCredentials& of) { return NetworkName(of.Provider); });

QEN_FUNCTION(VelmarAccountNetworkCredentialsBuilder_Create, &Credentials<VelmarAccount, Word, Word>::Create);
QEN_FUNCTION(SocialNetworkCredentialsBuilder_Create, &Credentials<SocialNetwork, Word>::Create);
QEN_FUNCTION(StoreAccountNetworkCredentialsBuilder_Create_0,
             &Credentials<StoreAccount, Word, Word, Word, Word>::Create);
QEN_FUNCTION(StoreAccountNetworkCredentialsBuilder_Create_1, &Credentials<StoreAccount, Word, Word>::Create);
QEN_FUNCTION(DummyNetworkCredentialsBuilder_Create, &Credentials<Dummy, Word>::Create);

QEN_NEW(PlatformGamesNetworkCredentialsBuilder);
QEN_DELETE(PlatformGamesNetworkCredentialsBuilder);
QEN_DIRECTORS(PlatformGamesNetworkCredentialsBuilder, &Builder::OnSuccess, &Builder::OnFailure);
QEN_METHOD(PlatformGamesNetworkCredentialsBuilder, Create);
QEN_METHOD(PlatformGamesNetworkCredentialsBuilder, Authenticate);

} // namespace tussel::publisher
