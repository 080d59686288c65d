#pragma once

namespace tussel {

class SceneObject;
struct GameModeData;

/// What follows the end of a match: the flow, the results collector and the chain of results, statistics and
/// rewards pages, on a canvas of their own with a camera for the characters.
void BuildEndGamePages(SceneObject& scene, const GameModeData& mode);

} // namespace tussel
