#pragma once

/// The names by which code finds its way about a character's template.

#include <string_view>

namespace tussel::CharacterRig {

/// With the view's name behind it, the name of the template.
inline constexpr std::string_view TEMPLATE_FOLDER = "PREFABS/";

/// The object with the body's one renderer.
inline constexpr std::string_view BODY_TAG = "BodyMesh";
/// The object between the root and the model. It rests at zero, and is moved to shake the character.
inline constexpr std::string_view MESH_BASE_TAG = "CharacterMeshBase";

inline constexpr std::string_view WEAPON_BONE = "Skeleton_RightHandAttachment";
inline constexpr std::string_view HAT_BONE = "Skeleton_HeadAttachment";
inline constexpr std::string_view CHEST_BONE = "Skeleton_Chest";
inline constexpr std::string_view REFERENCE_BONE = "Skeleton_Reference";
/// Its local y is the number of the face to show.
inline constexpr std::string_view FACE_BONE = "Skeleton_FaceExpression";

} // namespace tussel::CharacterRig
