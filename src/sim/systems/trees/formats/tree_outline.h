#pragma once

/// The short way to write a tree by hand. An outline compiles to the stored JSON form, which is what assets and
/// replays carry; the compiler supplies the IDs, node data, namespaces and typed keys.
///
///     {"Variables": {"Distance": "SharedFP", "Limit": {"SharedInt": 3}},
///      "Root": {"Task": "Repeater", "repeatForever": true, "Children": [
///          {"Task": "Sequence", "Name": "Chase", "abortType": "Self", "Children": [
///              {"Task": "FindClosestEnemy", "Distance": "$Distance"},
///              "Idle"]}]}}
///
/// A task is its type alone, or an object with "Task", its fields by name, and any of "Name", "Comment", "Instant",
/// "Disabled" and "Children". A variable field takes a constant, or "$" and the name of a tree variable; one that is
/// left out reads zero. A Fixed is a decimal, a FixedVector2 is [x, y], and links list the "Name"s of other tasks.

#include "sim/systems/trees/formats/tree_serialization_data.h"

namespace tussel {

class Json;
class TreeTypeRegistry;

/// Throws TreeError, naming the place, for an unknown task, field or variable and for a value that does not fit.
TreeSerializationData CompileTreeOutline(const Json& outline, const TreeTypeRegistry& types);

} // namespace tussel
