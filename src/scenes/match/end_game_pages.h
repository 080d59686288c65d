#pragma once

namespace tussel {

class Camera;
class SceneObject;

/// What follows the end of a match: the flow, the results collector and the chain of results, statistics and
/// rewards pages, on a canvas of their own with a camera for the characters.
/// `arenaCamera` is what the first page freezes, blurred, behind it.
void BuildEndGamePages(SceneObject& scene, Camera& arenaCamera);

} // namespace tussel
