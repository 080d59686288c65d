#pragma once

#include "net/relay/packet_host.h"

#include <algorithm>
#include <deque>

namespace tussel::test {

/// A socket from which comes whatever it is handed.
class ScriptedPackets final : public IPacketHost {
public:
    using Queue = std::deque<PacketEvent>;

    explicit ScriptedPackets(Queue& queue) : m_queue(queue) {}

    std::optional<PacketEvent> Poll() override {
        if (m_queue.empty()) {
            return std::nullopt;
        }
        PacketEvent event = std::move(m_queue.front());
        m_queue.pop_front();
        return event;
    }
    void Send(ConnectionId, ByteView, Delivery) override {}
    void Flush() override {}
    void Close(ConnectionId) override {}

private:
    Queue& m_queue;
};

/// Cuts a fuzzer's input into steps: a byte that says what to do, a byte of length, and a packet that long.
template <class Take> void ForEachStep(ByteView input, Take take) {
    while (input.size() >= 2) {
        const ByteView packet = input.subspan(2, std::min<std::size_t>(input[1], input.size() - 2));
        take(input[0], Bytes(packet.begin(), packet.end()));
        input = input.subspan(2 + packet.size());
    }
}

} // namespace tussel::test
