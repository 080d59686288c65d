#pragma once

/// A bot keeps its level for the whole match, yet its trees test the level on every pass (a branch for each level, a
/// breather only for the weaker ones). Deciding those tests once, when the tree is loaded for a level, gives a tree
/// that plays exactly as the one that tests, in fewer steps.
///
/// What is decided: a level test that is a plain leaf. A plain Sequence (no abort type, name or flags) drops the tests
/// that pass and, when it starts with one that fails, fails at once; a plain Selector drops the children that fail at
/// once. A plain Sequence or Selector that keeps one child becomes that child, and one that is the child of a plain
/// chain of its own kind gives that chain its children. Anything else is kept as it stands, and so is a whole tree
/// that names a task or has a parent with an abort type.

#include "sim/systems/bots/bot_difficulty.h"

namespace tussel {

class Json;
class TreeTypeRegistry;

/// Takes and gives a plain outline (tree_outline.h), with its branches expanded (tree_branches.h).
Json DecideLevelTests(const Json& outline, BotDifficulty level, const TreeTypeRegistry& types);

} // namespace tussel
