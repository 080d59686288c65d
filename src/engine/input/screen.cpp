/*
 * Holds the screen's size and safe area as one object in the current world.
 */
#include "engine/input/screen.h"

#include "engine/scene/world.h"

namespace tussel::Screen {
namespace {

struct State {
    Vector2 Size{1920, 1080};
    // Follows `Size`, which must be declared first. `SetSize` relies on this default, so a special
    // safe area has to be set after the size.
    Rect SafeArea{{}, Size};
};

} // namespace

Vector2 Size() {
    return WorldLocal<State>().Size;
}

void SetSize(Vector2 size) {
    WorldLocal<State>() = State{size};
}

Rect SafeArea() {
    return WorldLocal<State>().SafeArea;
}

void SetSafeArea(Rect area) {
    WorldLocal<State>().SafeArea = area;
}

} // namespace tussel::Screen
