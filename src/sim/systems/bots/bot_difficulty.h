/*
 * Names the bot levels; Easy to Hard must stay consecutive, because AITree::Option::TreeFor
 * subtracts Easy to get an index.
 */
#pragma once

#include "base/fields.h"

namespace tussel {

enum class BotDifficulty { Auto, Easy, Medium, Hard };
TUSSEL_ENUM_NAMES(BotDifficulty, Auto, Easy, Medium, Hard)

} // namespace tussel
