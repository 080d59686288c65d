#pragma once

/// Lets outlines (tree_outline.h) name a branch once and use it in many places, with different constants.
///
///     {"Branches": {"Rest": {"Task": "Repeater", "count": "%Ticks", "Children": ["DoNothing"]}},
///      "Root": {"Task": "Sequence", "Children": [{"Use": "Rest", "Ticks": 30}, ...]}}
///
/// Each use becomes a copy with run state of its own. An argument may be any value, a whole task included.

namespace tussel {

class Json;

/// A plain outline, with the "Variables" and "Branches" of `common` as well as its own. Throws TreeError for an
/// unknown branch, a missing argument, or a branch that uses itself.
Json ExpandTreeBranches(const Json& outline, const Json& common);

} // namespace tussel
