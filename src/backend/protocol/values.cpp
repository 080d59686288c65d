/*
 * Builds the one-line log forms of the protocol values, with the larger ones made from the
 * smaller.
 */
#include "backend/protocol/values.h"

#include <fmt/core.h>

namespace tussel {

std::string ToString(const OrvaneUID& uid) {
    return uid.id;
}

std::string ToString(const ItemType& type) {
    return fmt::format("(c: {}, s: {})", type.categoryId, type.subCategoryId);
}

std::string ToString(const Item& item) {
    // Doubled braces print as single ones: three of item type 500/1 give "{t: (c: 500, s: 1), v:
    // 3}".
    return fmt::format("{{t: {}, v: {}}}", ToString(item.type), item.value);
}

std::string ToString(const BattleQueueInfo& player) {
    return fmt::format("{{u: {}, c: {}, l: {}, t: {}, nu: {}}}", player.user.uid.id, player.character,
                       player.characterLevel, player.team, player.number);
}

std::string ToString(const KeycapTimeout& timeout) {
    return fmt::format("{{type: {}, time: {}}}", NameOrNumber(timeout.type), FormatIso8601(timeout.resetTime));
}

std::string ToString(const EventInfo& event) {
    // An absent message or value prints as nothing, so the log can't tell an absent message from
    // an empty one.
    return fmt::format("{{i: {}, t: {}, m: {}, v: {}, c: {}, p: {}}}", event.eventId, NameOrNumber(event.type),
                       event.maybeMessage.value_or(""), event.maybeValue ? std::to_string(*event.maybeValue) : "",
                       FormatIso8601(event.created), event.persistent);
}

} // namespace tussel
