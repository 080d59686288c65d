/*
 * Draws an entry from a JSON list that is loaded once, on the first call, then shortens and
 * capitalises it.
 */
#include "backend/bot_namer.h"

#include "base/json_file.h"
#include "base/text.h"
#include "engine/scene/world.h"

namespace tussel {
namespace {

constexpr std::size_t LONGEST_NAME = 14;

} // namespace

std::string BotNamer::GetRandomName() {
    static const auto names = LoadJsonFile<std::vector<std::string>>(ContentDirectory() / "backend/bot_names.json");
    // Cut in decoded characters, not bytes, so a multi-byte letter is never split.
    std::u32string name = DecodeUtf8(World::Current().GetRandom().Pick(names)).substr(0, LONGEST_NAME);
    for (char32_t& letter : name) {
        if (letter >= 'a' && letter <= 'z') {
            letter -= 'a' - 'A';
        }
    }
    return EncodeUtf8(name);
}

} // namespace tussel
