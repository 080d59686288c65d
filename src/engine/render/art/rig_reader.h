#pragma once

#include "base/json_reader.h"
#include "engine/render/model.h"

namespace tussel::art {

/// The bones of a model's "Rig", changed and added to by its "Bones". Parents come before their children.
std::vector<Model::Bone> ReadRig(const JsonReader& model, float scale);

/// -1 when there is none.
int FindBone(const std::vector<Model::Bone>& bones, std::string_view name);

} // namespace tussel::art
