/*
 * Fades an image's alpha up, down or both in one routine, with elapsed time as the only state.
 */
#include "menus/widgets/flash.h"

#include "engine/scene/frame_time.h"
#include "menus/widgets/authored_divisor.h"

namespace tussel {

void Flash::Start(bool rises, bool falls) {
    AuthoredDivisor(FlashLength, "Flash.FlashLength");
    StartRoutine(Run(rises, falls));
}

Routine Flash::Run(bool rises, bool falls) {
    const float half = FlashLength / 2;
    // Starting at half skips the rise, so a dim-down begins at full MaxAlpha.
    float elapsed = rises ? 0 : half;
    FlashImage->Owner().SetActive(true);
    while (elapsed < half) {
        elapsed += Time::Delta();
        FlashImage->Tint = Color::WHITE.WithAlpha(MaxAlpha * elapsed / half);
        co_await Wait::EndOfFrame();
    }
    if (!falls) {
        co_return;
    }
    while (elapsed <= FlashLength) {
        elapsed += Time::Delta();
        // With the defaults, 0.3 s in gives 0.8 * (1 - 0.1 / 0.2) = 0.4.
        FlashImage->Tint = Color::WHITE.WithAlpha(MaxAlpha * (1 - (elapsed - half) / half));
        co_await Wait::EndOfFrame();
    }
    Deactivate();
}

} // namespace tussel
