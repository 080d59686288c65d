#pragma once

/// The stand-in relay and its clients on real loopback sockets, all on one thread and on a clock that the test moves.

#include "local/server/relay/relay_service.h"
#include "net/relay/relay_client.h"
#include "support/toy_game.h"

#include <fmt/core.h>

#include <list>

namespace tussel::test {

constexpr const char* LOOPBACK = "127.0.0.1";
constexpr RelayRoomOptions MATCH_ROOM_OPTIONS{4, 3000, 60'000};
constexpr RelayLagSimulation DEAD_LINE{.IsEnabled = true, .IncomingLossPercentage = 100, .OutgoingLossPercentage = 100};
/// What a server would have made at its first start.
inline const RelayAppIds TEST_APP_IDS{.Development = "0e4c7a1d-5b2f-4d8e-9a63-c1f0b7e2d401",
                                      .Staging = "7f2a9c4e-1d6b-4e3a-8c50-d9b4a1e6f402",
                                      .Production = "b3d8e1f6-4a7c-4b29-a1e5-6c0f2d9a8403"};

/// A client that notes what it is told, and may play the toy game.
struct RelayGuest : IRelayCallbacks {
    RelayClient Client;
    std::vector<std::string> Heard;
    std::optional<ToyGame> Game;

    explicit RelayGuest(const Clock& clock) : Client(clock) {
        Client.EventReceived.Listen([this](const RelayEvent& event) {
            Heard.push_back(fmt::format("event {} from {}", static_cast<int>(event.Code), event.Sender));
        });
    }

    std::vector<std::string> TakeHeard() { return std::exchange(Heard, {}); }
    int Actor() const { return Client.LocalPlayer().ActorNumber; }

    /// Goes on from the verified frame of its last game, if there was one.
    ToyGame& Play(std::string clientId, int slots = 1,
                  LockstepSessionConfig config = {.PlayerCount = 4, .ChecksumInterval = 30}) {
        LockstepSessionArguments arguments{.Mode = LockstepMode::Multiplayer,
                                           .Config = config,
                                           .ClientId = std::move(clientId),
                                           .LocalPlayerCount = slots,
                                           .Transport = &Client.OpenTransport()};
        if (Game && Game->Session->HasStarted()) {
            arguments.InitialFrame = Game->VerifiedTick();
            arguments.FrameData = Game->Session->VerifiedFrame()->Serialize();
        }
        return Game.emplace(std::move(arguments));
    }

    void OnConnectedToMaster() override { Heard.emplace_back("connected"); }
    void OnFailedToConnectToRelay(RelayDisconnectCause cause) override {
        Heard.emplace_back(cause == RelayDisconnectCause::UnknownApplication ? "refused hello" : "unreachable");
    }
    void OnConnectionFail(RelayDisconnectCause) override { Heard.emplace_back("lost"); }
    void OnDisconnectedFromRelay() override { Heard.emplace_back("disconnected"); }
    void OnCreatedRoom() override { Heard.emplace_back("created"); }
    void OnJoinedRoom() override { Heard.emplace_back("joined"); }
    void OnLeftRoom() override { Heard.emplace_back("left"); }
    void OnRelayCreateRoomFailed(RelayJoinError) override { Heard.emplace_back("not created"); }
    void OnRelayJoinRoomFailed(RelayJoinError error) override {
        Heard.push_back(fmt::format("refused {}", static_cast<int>(error)));
    }

private:
    Subscription m_callbacks = Client.AddCallbacks(*this);
};

class TestRelay {
public:
    static constexpr Seconds FRAME{1.0 / 60};

    /// What moves the clock by a frame. A test with a world has that run its frame here.
    std::function<void()> AdvanceFrame = [this] { m_clock.Advance(FRAME); };
    /// Empty while the relay is down.
    std::optional<RelayService> Service;
    std::list<RelayGuest> Guests;
    /// What the next Start goes by.
    RelayAdmission Admission{.AppIds = TEST_APP_IDS};
    /// What the next guests say hello with.
    std::string AppId = TEST_APP_IDS.Development;
    std::string Version = "None";

    explicit TestRelay(ManualClock& clock) : m_clock(clock) { Start(); }

    int Port() const { return m_port; }
    /// Afresh, on the port that it had before.
    void Start() {
        Service.reset();
        Service.emplace(ListenForPackets(LOOPBACK, m_port, MAX_CONNECTIONS, Admission.MaxConnectionsPerAddress),
                        m_clock, Admission);
        m_port = Service->Port();
    }

    void Run(Seconds duration) {
        for (Seconds done{}; done < duration - FRAME / 2; done += FRAME) {
            AdvanceFrame();
            for (RelayGuest& guest : Guests) {
                guest.Client.Dispatch();
                if (guest.Game) {
                    guest.Game->Session->Update(FRAME);
                }
            }
            if (Service) {
                Service->Update();
            }
        }
    }
    /// Long enough for any request to be answered.
    void Settle() { Run(6 * FRAME); }

    RelayGuest& Connect() { return Connect(Guests.emplace_back(m_clock)); }
    RelayGuest& Connect(RelayGuest& guest) {
        guest.Client.Connect(LOOPBACK, m_port, AppId, Version);
        Settle();
        return guest;
    }
    /// A new guest in the room, who has heard nothing yet.
    RelayGuest& Enter(const std::string& room = "arena") {
        RelayGuest& guest = Connect();
        guest.Client.JoinOrCreateRoom(room, MATCH_ROOM_OPTIONS);
        Settle();
        guest.Heard.clear();
        return guest;
    }

private:
    /// More than one address may hold, so that an address's share and not the size of the socket turns the rest away.
    static constexpr int MAX_CONNECTIONS = 24;

    ManualClock& m_clock;
    int m_port = 0;
};

} // namespace tussel::test
