/*
 * Answers the game's web requests from a table that maps a path to a handler. Serve finds the
 * handler, takes the lock, sets the request's time and runs the handler inside one transaction; a
 * Refusal or JsonError that reaches it undoes the changes and becomes an error reply. Most game
 * endpoints pass through the Route template, which decodes the body, checks the session, calls a
 * desk function and completes the reply. Login creates the sessions that later requests are
 * checked against. The desks share the database, the rules and the time through one
 * BackendContext.
 */
#include "local/server/backend/game_backend.h"

#include "backend/protocol/wire.h"
#include "base/access_token.h"
#include "local/server/backend/battles.h"
#include "local/server/backend/config_document.h"
#include "local/server/backend/players.h"
#include "local/server/backend/queue.h"
#include "local/server/backend/secure_numbers.h"
#include "local/server/backend/store.h"

#include <fmt/core.h>

#include <mutex>

namespace tussel {

using namespace Protocol;

namespace {

constexpr std::size_t SESSION_KEY_BYTES = 24;
constexpr std::chrono::hours EXPECTED_MAINTENANCE{1};
constexpr const char* UPGRADE_MESSAGE = "A new version of Tussel is out. Please update the game.";

bool IsOn(const Json& flags, std::string_view name) {
    const Json* flag = flags.Find(name);
    return flag && flag->AsBool();
}

/// Only this is stored, so the database alone lets nobody into a session.
std::string DigestOf(std::string_view sessionKey) {
    return ToHex(Sha256(sessionKey));
}

} // namespace

class GameBackend::Service {
public:
    // Members are initialised in the order of their declaration. By the time m_rules is made,
    // setup has been moved from, so everything after m_setup reads m_setup instead. The context
    // has to come after the database and the rules, which it is given.
    Service(BackendSetup setup, const Clock& clock)
        : m_setup(std::move(setup)), m_clock(clock), m_rules(m_setup.ContentFolder), m_database(m_setup.DatabaseFile),
          m_document(MakeConfigDocument(m_rules, clock.UtcNow()).Write()),
          m_context{m_database,
                    m_rules,
                    m_setup.Chance,
                    clock.UtcNow(),
                    IsOn(m_setup.Flags, "DebugMode"),
                    IsOn(m_setup.Flags, "AllowForceStartMatch")} {
        // Done after the document is made, so a flag replaces an entry of the same name.
        for (const JsonMember& flag : m_setup.Flags.AsObject()) {
            m_document[flag.Name] = flag.Value;
        }
        RouteGameApi();
        RouteMatchmaking();
    }

    std::optional<WebReply> Serve(const WebRequest& request) {
        // Looked up before the lock is taken, which works because the table no longer changes once
        // the constructor has returned.
        const auto route = m_routes.find(request.Path);
        if (request.Method != "POST" || route == m_routes.end()) {
            return std::nullopt;
        }
        const std::lock_guard lock(m_mutex);
        // One reading serves the whole request, so all times taken from the context during it
        // agree, also in the reply to a refusal.
        m_context.Now = m_clock.UtcNow();
        try {
            WebReply reply;
            // The body is encoded inside the transaction as well. An exception leaves Transact
            // before it is caught here, so by then the changes are rolled back, and the
            // explanation is written without touching the database.
            m_database.Transact([&] { reply.Body = route->second(request.Body); });
            return reply;
        } catch (const Refusal& refusal) {
            return Explain(refusal);
        } catch (const JsonError& malformed) {
            return Explain({Status::BAD_REQUEST, malformed.what()});
        }
    }

    void SetNotices(BackendNotices notices) {
        // The notices are read while a request is served, so they may change only between
        // requests.
        const std::lock_guard lock(m_mutex);
        m_setup.Notices = std::move(notices);
    }

private:
    using Handler = std::function<std::string(std::string_view body)>;

    void RouteGameApi() {
        for (const std::string_view endpoint : {LoginEndpoint, DebugLoginEndpoint}) {
            Route(GAME_API_PREFIX, endpoint,
                  [this](std::string_view body) { return Encode(Login(Decode<LoginRequest>(body))); });
        }
        // Clients ask for the time during a login and right through maintenance, so this turns nobody away.
        Route(GAME_API_PREFIX, CurrentTimeEndpoint, [this](std::string_view body) {
            return Encode(CurrentTime{{.sessionId = Decode<RequestBase>(body).sessionId}, m_context.Now});
        });

        Route(SetNameEndpoint, PlayerDesk::SetName);
        Route(SetAvatarEndpoint, PlayerDesk::SetAvatar);
        Route(GetDataEndpoint, PlayerDesk::GetData);
        Route(SetDataEndpoint, PlayerDesk::SetData);
        Route(DeleteDataEndpoint, PlayerDesk::DeleteData);
        Route(EventSetSeenEndpoint, PlayerDesk::AcknowledgeEvents);
        Route(GetLeaderboardEndpoint, PlayerDesk::GetLeaderboard);

        Route(PurchaseEndpoint, StoreDesk::Purchase);
        Route(DailyAvailableEndpoint, StoreDesk::DailyAvailable);
        Route(VideoAvailableEndpoint, StoreDesk::VideoAvailable);
        Route(DailyGachaEndpoint, StoreDesk::OpenDailyBox);
        Route(VideoGachaEndpoint, StoreDesk::OpenVideoBox);
        Route(TierGachaEndpoint, StoreDesk::OpenTierBox);
        Route(SetSeenEndpoint, StoreDesk::SetSeen);
        Route(SetUnseenEndpoint, StoreDesk::SetUnseen);
        Route(UnlockAllEndpoint, StoreDesk::UnlockAll);
        Route(ResetTimeoutsEndpoint, StoreDesk::ResetTimeouts);

        Route(BattleJoinEndpoint, QueueDesk::JoinMode);
        Route(BattleStartEndpoint, QueueDesk::PollMode);
        Route(BattleCancelEndpoint, QueueDesk::LeaveMode);
        Route(BattleStoreResultEndpoint, BattleDesk::StoreOutcome);
        Route(BattleQueryResultEndpoint, BattleDesk::ListOutcomes);
        Route(BattleRewardsEndpoint, BattleDesk::FetchRewards);
        Route(BattlePendingRewardsEndpoint, BattleDesk::ListPendingRewards);
        Route(BattleKeycapTimeoutsEndpoint, BattleDesk::ListKeyCapResets);
    }

    void RouteMatchmaking() {
        Route(MATCHMAKING_API_PREFIX, MatchJoinEndpoint, [this](std::string_view body) {
            const auto request = Decode<MMJoinRequest>(body);
            Account account = Authenticate(request);
            return Encode(QueueDesk::JoinRotation(account, request));
        });
        // A poll carries no session key: the session's id and the battle key together are its proof.
        Route(MATCHMAKING_API_PREFIX, MatchStartEndpoint, [this](std::string_view body) {
            const auto request = Decode<MMQueueRequest>(body);
            Account account = Admit(FindSession(request.sessionID));
            return Encode(QueueDesk::PollRotation(account, request));
        });
        // Never fails, since a client whose cancel has failed can never queue again.
        Route(MATCHMAKING_API_PREFIX, MatchCancelEndpoint, [this](std::string_view body) {
            try {
                QueueDesk::LeaveRotation(m_context, Decode<MMCancelRequest>(body));
            } catch (const JsonError&) {
                // It names no entry, so there is none to remove.
            }
            return "{}";
        });
    }

    // Builds the path that Serve looks for: prefix "a" and endpoint "b" give "/a/b". A second
    // route to the same path would replace the first.
    void Route(std::string_view prefix, std::string_view endpoint, Handler handler) {
        m_routes[fmt::format("/{}/{}", prefix, endpoint)] = std::move(handler);
    }

    /// An endpoint of the game API that needs a session.
    template <class Reply, class Request>
    void Route(std::string_view endpoint, Reply (*serve)(Account&, const Request&)) {
        // The order matters: the key counts are reset before the desk function can read them, and
        // the reply is completed after that function has made its changes. A refusal in serve also
        // undoes the reset, which then falls to the next request.
        Route(GAME_API_PREFIX, endpoint, [this, serve](std::string_view body) {
            const auto request = Decode<Request>(body);
            Account account = Authenticate(request);
            BattleDesk::ResetKeyCapsIfDue(account);
            Reply reply = serve(account, request);
            account.Complete(reply);
            return Encode(reply);
        });
    }

    struct Session {
        std::int64_t Id;
        std::int64_t Player;
        std::string Uid;
        std::string KeyDigest;
        std::int64_t ClientVersion;
    };

    // Maintenance is tested before the lookup, so it is reported even for a session that does not
    // exist.
    Session FindSession(SessionID id) {
        RefuseInMaintenance();
        const auto row = m_database.First("SELECT player, uid, key_digest, client_version FROM sessions "
                                          "JOIN players ON players.id = player WHERE sessions.id = ?",
                                          {id.id});
        RefuseUnless(row.has_value(), "The session is not valid.", Status::PRECONDITION_FAILED);
        return {id.id, row->Get(0), row->Text(1), row->Text(2), row->Get(3)};
    }

    // The request has to name the session's own player and hold its key, which is hashed since the
    // table has only digests. An unknown session, a wrong player and a wrong key all give the same
    // message and status.
    Account Authenticate(const RequestBase& request) {
        const Session session = FindSession(request.sessionId);
        const bool valid = session.Uid == request.playerId.id &&
                           SecretsEqual(session.KeyDigest, DigestOf(request.key.key.value_or("")));
        RefuseUnless(valid, "The session is not valid.", Status::PRECONDITION_FAILED);
        return Admit(session);
    }

    // The version is tested on each request, not just at login: once LowestClientVersion goes from
    // 6 to 7, a session opened by version 6 is refused at its next request.
    Account Admit(const Session& session) {
        RefuseOutdated(session.ClientVersion);
        return {m_context, session.Player, session.Id};
    }

    void RefuseInMaintenance() const {
        const std::string& message = m_setup.Notices.MaintenanceMessage;
        RefuseUnless(message.empty(), message.c_str(), Status::IN_MAINTENANCE);
    }

    void RefuseOutdated(std::int64_t clientVersion) const {
        RefuseUnless(clientVersion >= m_setup.Notices.LowestClientVersion, UPGRADE_MESSAGE, Status::UPGRADE_REQUIRED);
    }

    LoginResponse Login(const LoginRequest& request) {
        RefuseInMaintenance();
        RefuseOutdated(request.clientSerialVersion);
        const OrvaneUID uid{request.playerId};
        const auto claims = VerifyAccessToken(request.accessToken, m_setup.ClientSecret);
        // The token has to be for the same player that logs in, and its expiry, in Unix
        // milliseconds, has to lie after the present: one that expires exactly now is refused. The
        // test of claims comes first because the others read through it.
        const bool vouched = claims && claims->PlayerId == uid.id && claims->Expiry > UnixMilliseconds(m_context.Now);
        RefuseUnless(vouched, "The access token is not valid.", Status::PRECONDITION_FAILED);
        RefuseUnless(!uid.id.empty() && !uid.IsBot(), "A player cannot have this id.");

        Account account(m_context, PlayerDesk::FindOrRegister(m_context, uid), SecurePositive<std::int64_t>());
        // The key itself goes out in this reply alone; the sessions table gets its digest. 24
        // random bytes make 48 hex digits.
        const std::string key = ToHex(SecureRandomBytes(SESSION_KEY_BYTES));
        m_database.Insert("INSERT INTO sessions (id, player, key_digest, client_version) VALUES (?, ?, ?, ?)",
                          {account.SessionId, account.Id, DigestOf(key), request.clientSerialVersion});
        // Login does not pass through the Route template, so it resets the key counts and
        // completes the reply itself.
        BattleDesk::ResetKeyCapsIfDue(account);
        account.MentionEverything();

        LoginResponse reply{
            {{}, m_context.Now}, {key}, m_document, account.Profile(), static_cast<std::int32_t>(account.Id)};
        account.Complete(reply);
        return reply;
    }

    // A maintenance reply has a body of its own, with an expected end one hour after the current
    // request: asked at 12:00, it says 13:00, and at 12:30 it says 13:30. Any other refusal gives
    // an object with just the message.
    WebReply Explain(const Refusal& refusal) const {
        if (refusal.Status == Status::IN_MAINTENANCE) {
            return {refusal.Status, Encode(DisabledResponse{refusal.what(), m_context.Now + EXPECTED_MAINTENANCE})};
        }
        return {refusal.Status, Json(Json::Object{{"message", refusal.what()}}).Dump()};
    }

    // Guards the context, the notices and the database, which takes one thread at a time.
    std::mutex m_mutex;
    BackendSetup m_setup;
    const Clock& m_clock;
    Balance m_rules;
    Database m_database;
    Json m_document;
    BackendContext m_context;
    std::map<std::string, Handler> m_routes;
};

GameBackend::GameBackend(BackendSetup setup, const Clock& clock)
    : m_service(std::make_unique<Service>(std::move(setup), clock)) {}

// Defined here, where Service is complete, since unique_ptr needs that to delete it.
GameBackend::~GameBackend() = default;

std::optional<WebReply> GameBackend::Serve(const WebRequest& request) {
    return m_service->Serve(request);
}

void GameBackend::SetNotices(BackendNotices notices) {
    m_service->SetNotices(std::move(notices));
}

} // namespace tussel
