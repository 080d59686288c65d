#pragma once

/// What the header of any spec needs. A spec is a SimAsset with a field list, read from content/sim/ and never changed
/// during a match: its hooks are const, and keep their state in the frame.

#include "lockstep/assets/asset_ref.h"
#include "sim/state/records/components.h"

#include <string>
#include <vector>

namespace tussel {

class JsonReader;

} // namespace tussel
