#pragma once

/// The JSON form of the records in messages.h and sim_checksum.h.

#include <string>
#include <string_view>

namespace tussel::Protocol {

/// Compact text.
template <class Message> std::string Encode(const Message& message);

/// Throws JsonError unless the text is an object whose members fit. Unknown members are skipped.
template <class Message> Message Decode(std::string_view text);

} // namespace tussel::Protocol
