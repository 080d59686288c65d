/*
 * Lets a test act as a player towards the backend, with calls that block. The requests go through
 * Await, which keeps updating the client until the callback has fired. Construction registers the
 * listeners and logs in, which fills Config with the server's document and items; the helpers that
 * look up names, levels and prices depend on that.
 */
#pragma once

#include "backend/api/tussel_api_client.h"
#include "backend/backend_log.h"
#include "backend/config/tussel_game_config.h"
#include "support/pump.h"
#include "support/test_server.h"

namespace tussel::test {

/// One player's endpoint client and item store. Unlike the facade there can be several, and each call waits for its
/// reply.
class BackendPlayer {
public:
    BackendPlayer(const ConnectSettings& settings, std::string id, const Clock& clock)
        : Api(*ServerDefinition::ForServer(Server::Development, settings), {settings.TrustedCa}, clock),
          m_id(std::move(id)), m_token(SignAccessToken({m_id, UnixMilliseconds(clock.UtcNow() + std::chrono::days(30))},
                                                       settings.ClientSecret)) {
        EngineLog::InitLogger();
        // Both listeners are in place before LogIn, so nothing that arrives during the login goes
        // unheard. They hold `this`, so the player must stay where it was constructed.
        Api.OnItemChanges.Listen([this](const auto& changes) { Config.Inventory.Update(Config, changes); });
        Api.OnEventsReceived.Listen(
            [this](const auto& events) { Events.insert(Events.end(), events.begin(), events.end()); });
        LogIn();
    }

    TusselApiClient Api;
    TusselGameConfig Config;
    std::vector<EventInfo> Events;

    /// Calls `send` with a callback, and returns the first thing that the callback is told.
    template <class Result, class Send> Result Await(Send send) {
        // Empty means no answer yet, which keeps an answer of false, or an empty optional, apart
        // from still waiting. The callback writes to this local, so it must not be called after
        // Await has returned.
        std::optional<Result> result;
        send([&](const Result& first, auto&&...) { result.emplace(first); });
        PumpUntil([&] {
            Api.Update();
            return result.has_value();
        });
        return *result;
    }

    void LogIn() {
        Await<bool>([&](auto done) {
            Api.AsyncLogin(m_token, m_id, "test", 1,
                           [this, done](const std::string& config, const auto& items, auto...) {
                               // The items are read with the help of Config, so the document is
                               // parsed first. `done` comes last, so that Await returns only when
                               // both are in place.
                               Config.Parse(config);
                               Config.Inventory.Update(Config, items);
                               done(true);
                           });
        });
    }

    /// Any body to any endpoint of the game API; returns the status.
    template <class Request> int Send(std::string_view endpoint, const Request& request) {
        return Await<int>(
            [&](auto done) { Api.SendRequest(endpoint, request, [done](auto, int status) { done(status); }); });
    }
    int Send(std::string_view endpoint) { return Send(endpoint, Api.Credentials()); }

    bool Join(BattleType type = BattleType::Zoduvadiz, int character = 2) {
        return Await<bool>([&](auto done) { Api.ActiveMatchmaking->AsyncBeginMatchmaking(type, character, done); });
    }
    bool Poll(bool forced = false) {
        return Await<bool>([&](auto done) { Api.ActiveMatchmaking->AsyncTryStartMatch(done, forced); });
    }
    bool Post(BattleOutcome outcome) {
        return Await<bool>([&](auto done) { Api.AsyncStoreBattleResult(outcome, done); });
    }
    std::optional<ItemList> FetchRewards() {
        return Await<std::optional<ItemList>>([&](auto done) { Api.AsyncQueryBattleRewards(done); });
    }
    /// A whole battle against bots.
    ItemList Play(BattleOutcome outcome) {
        // The answers of these three calls are not looked at. If the rewards cannot be had in the
        // end, value() throws.
        Join();
        Poll(true);
        Post(outcome);
        return FetchRewards().value();
    }

    std::int64_t Count(std::string_view name) const { return Config.GetItemCount(name); }
    Item Some(const std::string& name, std::int64_t amount) const {
        return {.type = Config.Ids().at(name), .value = amount};
    }
    std::optional<ItemList> Buy(const Item& item, const ItemList& payments) {
        return Await<std::optional<ItemList>>([&](auto done) { Api.AsyncPurchase({item}, payments, done); });
    }
    /// Of the next level, by this client's idea of the current one.
    ItemList PriceOf(const std::string& name) const {
        // The points for an item have its type with the category one higher: category 3 becomes 4
        // and the rest stays. Coins come first in the list, and callers rely on that place. An
        // unknown name throws from at().
        const auto cost = Config.GetUpgradeCost(name, Config.GetItemLevel(name));
        ItemType points = Config.Ids().at(name);
        ++points.categoryId;
        return {Some("Coin", cost.CoinPrice), {.type = points, .value = cost.PowerPointPrice}};
    }

    /// Every total, as the server has it now.
    std::map<std::string, std::int64_t> Holdings() {
        LogIn();
        // Keys are counted apart from the named items, so they get a label of their own, which
        // callers must use to find them.
        std::map<std::string, std::int64_t> totals{{"box keys", Config.Inventory.GachaKeyCount()}};
        for (const auto& [name, item] : Config.Inventory.AllItems()) {
            totals[name] = item.Count;
        }
        return totals;
    }

private:
    // Must stay declared before m_token, which is signed from it; the constructor's parameter has
    // been moved from by then.
    std::string m_id;
    std::string m_token;
};

} // namespace tussel::test
