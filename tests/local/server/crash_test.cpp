/*
 * Checks that a server killed in the middle of purchases or of a battle neither loses nor doubles
 * what a player gets. ServerProcess runs the installed program and reads the settings that it
 * writes for clients; the fixture starts it again on the same folder and port, so the player's
 * client carries on unchanged. The tests note the holdings, cut the server off, start it again,
 * repeat requests and compare the holdings.
 */
#include "backend/protocol/endpoints.h"
#include "backend_player.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

namespace tussel::test {
namespace {

/// The program itself, killed without warning at the end of the scope.
class ServerProcess {
public:
    ServerProcess(const Path& dataFolder, int port) {
        const Path clientFile = dataFolder / "client.json";
        // A file left by the run before would end the wait below at once, before the new process
        // has written its own.
        std::filesystem::remove(clientFile);
        std::string program = InstallDirectory() / "bin/tussel-server";
        std::string data = "--data-dir=" + dataFolder.string();
        std::string portOption = "--port=" + std::to_string(port);
        std::string debug = "--debug";
        char* arguments[] = {program.data(), data.data(), portOption.data(), debug.data(), nullptr};
        // posix_spawn returns the error itself, so anything but 0 is a failure. Throwing here
        // leaves the object unconstructed, so the destructor does not run and never signals
        // process 0, which would mean the whole process group.
        if (posix_spawn(&m_process, program.c_str(), nullptr, nullptr, arguments, environ) != 0) {
            throw std::runtime_error("Unable to start " + program);
        }
        PumpUntil([&] { return std::filesystem::exists(clientFile); });
        Settings = ConnectSettings::Load(clientFile);
    }
    // A copy would kill and reap the same process twice. This rules out moving too, so the fixture
    // constructs the object in place inside its optional.
    ServerProcess(const ServerProcess&) = delete;
    ~ServerProcess() {
        // SIGKILL cannot be caught, so the server gets no chance to finish or flush anything.
        // Waiting reaps it and makes sure that it is gone before another takes over its port and
        // data.
        kill(m_process, SIGKILL);
        waitpid(m_process, nullptr, 0);
    }

    ConnectSettings Settings;

private:
    pid_t m_process = 0;
};

/// A server of its own and one player on it; the server can be killed and started again on the same port and data.
class ServerCrash : public testing::Test {
protected:
    void Restart() {
        Server.reset();
        Server.emplace(Data.Root(), Port);
    }

    const LogCapture Logged;
    const TempDir Data;
    std::optional<ServerProcess> Server{std::in_place, Data.Root(), 0};
    // The first start is asked for port 0, and this keeps the one that it then reported. Members
    // are initialized in this order: the folder, the server, its port, the player.
    const int Port = Server->Settings.Backend.Port;
    BackendPlayer Ann{Server->Settings, "ann", SystemClock()};
};

TEST_F(ServerCrash, NoAnsweredPurchaseIsLostAndNoneIsAppliedTwice) {
    ASSERT_EQ(Ann.Send(Protocol::UnlockAllEndpoint), 200);

    for (const std::size_t answersBeforeKill : {1, 4, 8}) {
        auto before = Ann.Holdings();
        std::map<std::string, ItemList> prices;
        std::set<std::string> answered;
        for (const auto& item : Ann.Config.ItemStatsConfig().ItemNames) {
            const std::string name = *Ann.Config.GetItemName({item.CategoryId, item.SubcategoryId});
            prices[name] = Ann.PriceOf(name);
            // Sent without waiting, so that the kill can find some purchases answered and others
            // still under way.
            Ann.Api.AsyncPurchase({Ann.Some(name, 1)}, prices[name], [&answered, name](const auto& bought) {
                if (bought) {
                    answered.insert(name);
                }
            });
        }
        // One update may bring several answers, hence the >=; resetting again does nothing. The
        // server stays down until no request is pending, so none of the old ones reaches the new
        // process, and no callback outlives `answered`.
        PumpUntil([&] {
            Ann.Api.Update();
            if (answered.size() >= answersBeforeKill) {
                Server.reset();
            }
            return !Ann.Api.HasPendingRequests();
        });
        Server.emplace(Data.Root(), Port);

        auto after = Ann.Holdings();
        std::int64_t paid = 0;
        for (const auto& [name, price] : prices) {
            // An answered purchase must have gained its level. An unanswered one may have gained
            // 1, if only the reply was lost, or 0, but then it must not have been paid for either.
            const std::int64_t gained = after[name] - before[name];
            EXPECT_TRUE(gained == 1 || (gained == 0 && !answered.contains(name))) << name << " gained " << gained;
            paid += gained * price[0].value;
            // A client that repeats what it never heard back about gets the one level, not two.
            EXPECT_EQ(Ann.Buy(Ann.Some(name, 1), price).has_value(), gained == 0) << name;
        }
        // Both snapshots were taken before the repeated purchases above, so those do not count
        // here. price[0] is the coin part.
        EXPECT_EQ(before["Coin"] - after["Coin"], paid);
    }
}

TEST_F(ServerCrash, ABattleCutAtAnyStepIsPaidOnce) {
    struct Step {
        const char* Name;
        std::function<bool()> Send;
        /// Sent again after the restart, as by a client that never heard the answer. A client leaves the queue once
        /// a poll has answered, so it asks no more.
        bool Repeated;
    };
    const Step steps[] = {
        {"queue", [&] { return Ann.Join(); }, true},
        {"battle", [&] { return Ann.Poll(true); }, false},
        {"outcome", [&] { return Ann.Post(BattleOutcome::Win); }, true},
        {"rewards", [&] { return Ann.FetchRewards().has_value(); }, true},
    };
    for (std::size_t cut = 0; cut < std::size(steps); ++cut) {
        const auto before = Ann.Holdings();
        for (std::size_t step = 0; step <= cut; ++step) {
            ASSERT_TRUE(steps[step].Send()) << steps[step].Name;
        }
        Restart();
        // With cut 1 the queue and battle steps are done before the kill, and as the poll is not
        // repeated, the outcome comes next. With cut 2 the outcome is sent a second time, then the
        // rewards.
        for (std::size_t step = steps[cut].Repeated ? cut : cut + 1; step < std::size(steps); ++step) {
            ASSERT_TRUE(steps[step].Send()) << steps[step].Name << ", cut after " << steps[cut].Name;
        }
        // The loop has already fetched these once. Asking again must still give them, and the
        // comparison below shows that it adds nothing.
        const ItemList rewards = Ann.FetchRewards().value();
        ASSERT_FALSE(rewards.empty());
        const auto after = Ann.Holdings();
        for (const Item& reward : rewards) {
            const std::string name = reward.type == GACHA_KEY_TYPE ? "box keys" : *Ann.Config.GetItemName(reward.type);
            // A reward may be something that the player did not hold before, so an absent name
            // counts as 0.
            const auto held = [&name](const auto& totals) { return totals.contains(name) ? totals.at(name) : 0; };
            // Compares one entry at a time, so a type may be listed only once: 5 and 3 of the same
            // would give a difference of 8, which matches neither.
            EXPECT_EQ(held(after) - held(before), reward.value) << name << ", cut after " << steps[cut].Name;
        }
        const bool nonePending = Ann.Await<bool>([&](auto done) {
            Ann.Api.AsyncQueryPendingBattleRewards([done](const auto& battles) { done(battles && battles->empty()); });
        });
        EXPECT_TRUE(nonePending) << "cut after " << steps[cut].Name;
    }
}

} // namespace
} // namespace tussel::test
