/*
 * Turns relay messages into packets and back, with one description of each layout for both
 * directions. Encode writes the variant's index as the kind and lets Coder visit the fields;
 * Decode reads the kind, picks a blank message of it and lets the same Coder fill it in. The order
 * of the variants' alternatives and of the Coder calls is therefore the wire format, and both ends
 * must agree on it. Limits hold when writing as well as when reading.
 */
#include "net/relay/relay_messages.h"

#include "lockstep/serialization/sim_bit_stream.h"

#include <limits>

namespace tussel::RelayWire {
namespace {

constexpr int BYTE_BITS = 8;
constexpr std::size_t MAX_ACTOR_NUMBER = std::numeric_limits<int>::max();

// Throws the stream's own exception type, so a caller has a single type to catch for any bad
// message.
void Require(bool condition, const char* problem) {
    if (!condition) {
        throw BitStreamError(problem);
    }
}

/// Writes or reads a message, as its stream does.
class Coder {
public:
    explicit Coder(SimBitStream& stream) : m_stream(stream) {}

    void operator()(Hello& hello) {
        Text(hello.AppId);
        Text(hello.Version);
        Text(hello.PlayerId);
        Text(hello.NickName);
    }
    void operator()(Heartbeat& heartbeat) { m_stream.Serialize(heartbeat.SentAtMilliseconds); }
    void operator()(Join& join) {
        Text(join.RoomName);
        m_stream.Serialize(join.IsRejoin);
        Number(join.Options.MaxPlayers, MAX_PLAYERS);
        // A rejoin passes this check too, with its options left at their defaults.
        Require(join.Options.MaxPlayers > 0, "a room for no players");
        Number(join.Options.PlayerTtlMilliseconds, MAX_TTL_MILLISECONDS);
        Number(join.Options.EmptyRoomTtlMilliseconds, MAX_TTL_MILLISECONDS);
    }
    void operator()(Leave& leave) { m_stream.Serialize(leave.BecomeInactive); }
    void operator()(SetRoomProperties& request) { Properties(request.Changes); }
    void operator()(SetPlayerProperties& request) { Properties(request.Changes); }
    void operator()(RaiseEvent& event) {
        m_stream.Serialize(event.Code);
        Text(event.Content, MAX_EVENT_BYTES);
        for (int& actor : Sized(event.Options.TargetActors, MAX_PLAYERS)) {
            Number(actor, MAX_ACTOR_NUMBER);
        }
    }
    /// It runs to the end of the packet, which saves the length on nearly every packet of a match.
    void operator()(Lockstep& lockstep) {
        // Only a reader has to work out the size. A packet of 101 bytes has 800 bits left after
        // its kind, which makes a message of 100 bytes.
        if (m_stream.IsReading()) {
            lockstep.Message.resize(m_stream.BitsLeft() / BYTE_BITS);
        }
        for (std::uint8_t& byte : lockstep.Message) {
            m_stream.Serialize(byte);
        }
    }

    void operator()(Welcome&) {}
    void operator()(Refused&) {}
    void operator()(Joined& joined) {
        Number(joined.ActorNumber, MAX_ACTOR_NUMBER);
        m_stream.Serialize(joined.Created);
        Room(joined.Room);
    }
    void operator()(JoinFailed& failure) { m_stream.Serialize(failure.Error); }
    void operator()(RoomChanged& change) { Room(change.Room); }
    void operator()(RelayEvent& event) {
        m_stream.Serialize(event.Code);
        Text(event.Content, MAX_EVENT_BYTES);
        Number(event.Sender, MAX_ACTOR_NUMBER);
    }

private:
    // When reading, this makes room for as many blank elements as the packet announces, and the
    // caller's loop fills them. When writing, the list keeps its size.
    template <class List> List& Sized(List& list, std::size_t limit) {
        list.resize(m_stream.SerializeCount(list.size(), limit));
        return list;
    }

    void Number(int& number, std::size_t limit) {
        // A negative number becomes a huge std::size_t, above every limit used here, so it is
        // refused rather than sent.
        number = static_cast<int>(m_stream.SerializeCount(static_cast<std::size_t>(number), limit));
    }

    void Text(std::string& text, std::size_t limit = MAX_TEXT_BYTES) {
        for (char& letter : Sized(text, limit)) {
            m_stream.Serialize(letter);
        }
    }

    // A flag for the type goes first. std::get throws when the other type is held, so reading a
    // text switches the value to a string first, and reading a bool counts on the blank value that
    // Properties passes in.
    void Value(RelayValue& value) {
        bool isText = std::holds_alternative<std::string>(value);
        m_stream.Serialize(isText);
        if (!isText) {
            m_stream.Serialize(std::get<bool>(value));
        } else {
            Text(m_stream.IsReading() ? value.emplace<std::string>() : std::get<std::string>(value));
        }
    }

    void Properties(RelayProperties& properties) {
        // Copied into a list because the keys inside a map cannot be changed, while Coder needs to
        // write to them when reading.
        std::vector<std::pair<std::string, RelayValue>> entries(properties.begin(), properties.end());
        for (auto& [key, value] : Sized(entries, MAX_PROPERTIES)) {
            Text(key);
            Value(value);
        }
        properties = {entries.begin(), entries.end()};
    }

    void Room(RelayRoom& room) {
        Text(room.Name);
        Number(room.MasterActor, MAX_ACTOR_NUMBER);
        Properties(room.Properties);
        for (RelayPlayer& player : Sized(room.Players, MAX_PLAYERS)) {
            Number(player.ActorNumber, MAX_ACTOR_NUMBER);
            Text(player.NickName);
            m_stream.Serialize(player.IsInactive);
            Properties(player.Properties);
        }
    }

    SimBitStream& m_stream;
};

// Takes a copy, since Coder works on mutable fields even when writing. Requests and replies number
// their kinds separately: Lockstep is 7 as a request and 6 as a reply.
template <class Message> Bytes Encode(Message message) {
    SimBitStream stream;
    stream.WriteBits(message.index(), BYTE_BITS);
    std::visit(Coder(stream), message);
    return std::move(stream).ToBytes();
}

template <class... Bodies> void Decode(ByteView packet, std::variant<Bodies...>& message) {
    // A variant cannot be switched to an alternative chosen by a run-time index, so a blank of
    // each is kept to copy from.
    static const std::variant<Bodies...> BLANKS[] = {Bodies{}...};

    SimBitStream stream(packet);
    const std::uint64_t kind = stream.ReadBits(BYTE_BITS);
    // Must come before the lookup, which would otherwise read past the end of BLANKS.
    Require(kind < sizeof...(Bodies), "an unknown kind of message");
    message = BLANKS[kind];
    std::visit(Coder(stream), message);
    // Up to 7 bits may be left as padding: a message of 9 bits fills 2 bytes and leaves 7. A whole
    // spare byte means that the packet does not match its kind.
    Require(stream.BitsLeft() < BYTE_BITS, "a packet longer than its message");
}

} // namespace

Bytes EncodeRequest(Request request) {
    Bytes packet = Encode(std::move(request));
    // The kind counts too, so a Lockstep request carries at most 4095 bytes of message.
    Require(packet.size() <= MAX_REQUEST_BYTES, "an oversized request");
    return packet;
}

// Not held to the limit for requests, which a full room can exceed: 15 players with 7 properties
// of two 127-byte texts each already take 26,670 bytes.
Bytes EncodeReply(Reply reply) {
    return Encode(std::move(reply));
}

Request DecodeRequest(ByteView packet) {
    Require(packet.size() <= MAX_REQUEST_BYTES, "an oversized request");
    Request request;
    Decode(packet, request);
    return request;
}

Reply DecodeReply(ByteView packet) {
    Reply reply;
    Decode(packet, reply);
    return reply;
}

} // namespace tussel::RelayWire
