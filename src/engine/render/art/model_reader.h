#pragma once

#include "base/json_reader.h"
#include "engine/render/model.h"

namespace tussel::art {

/// Builds the rig, then merges every part, and the parts of every included model, into one mesh.
Model ReadModel(const JsonReader& definition);

} // namespace tussel::art
