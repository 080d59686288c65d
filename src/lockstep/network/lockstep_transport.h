#pragma once

#include "base/bytes.h"

#include <optional>

namespace tussel {

enum class Delivery {
    /// May be lost, or overtake any other message.
    Unreliable,
    /// Arrives once, and in order with the other reliable messages, for as long as the connection lasts.
    Reliable,
};

/// A session's line to the InputAuthority of its match. It carries whole messages and need not understand them.
class ILockstepTransport {
public:
    virtual ~ILockstepTransport() = default;

    virtual void Send(ByteView message, Delivery delivery) = 0;
    /// The next message that has arrived, if any. Never waits.
    virtual std::optional<Bytes> Receive() = 0;
};

} // namespace tussel
