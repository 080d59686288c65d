/*
 * Every change of progress ends in SetFillWithCustomStartPoint, which stores the numbers and then
 * updates the bar, the captions and the markers from them. An animation is only a record of what
 * is left to add; OnUpdate feeds it through SetFill step by step. Captions and markers read the
 * stored state, so that has to be written first. SetFillByPercentages stands apart: it resizes the
 * bar and leaves the state alone.
 */
#include "menus/widgets/progress_bar.h"

#include "base/log.h"
#include "engine/scene/frame_time.h"
#include "menus/widgets/authored_divisor.h"

namespace tussel {

void ProgressBar::SetFill(float currentProgress, int targetProgress) {
    // This also sets a custom start point back to 0, whereas IncreaseByOne keeps it.
    SetFillWithCustomStartPoint(currentProgress, targetProgress, 0);
}

void ProgressBar::SetFillWithCustomStartPoint(float currentProgress, int targetProgress, int progressStartingPoint) {
    m_currentProgress = currentProgress;
    m_targetProgress = targetProgress;
    m_progressStartingPoint = progressStartingPoint;
    m_completed = currentProgress >= static_cast<float>(targetProgress);

    // The subtraction is done in 64 bits because the difference of two ints may not fit in an int.
    // Starting at 10 with a target of 30, a progress of 15 fills 5 / 20 = 0.25.
    const auto span = static_cast<float>(std::int64_t{targetProgress} - progressStartingPoint);
    // With the start on the target there is nothing to divide by, so the bar is either full or
    // empty.
    const float whenNoSpan = m_completed ? 1 : 0;
    SetFillByPercentages(span == 0 ? whenNoSpan : (currentProgress - static_cast<float>(progressStartingPoint)) / span);
    ShowCaptions();
    ApplyMarkers();
}

void ProgressBar::SetFillByPercentages(float fill) const {
    if (!Background) {
        Log::Error("m_progressBarBackground == null !!!");
        return;
    }
    // The bar stops at full, though the caption may go on to read "12/10".
    Fill->SetSizeDelta(Background->Size() * Vector2(std::min(fill, 1.0f), 1));
}

void ProgressBar::IncreaseByOne() {
    SetFillWithCustomStartPoint(m_currentProgress + 1, m_targetProgress, m_progressStartingPoint);
}

void ProgressBar::StartFillAnimation(int oldProgress, int targetProgress, int extensionProgress) {
    AuthoredDivisor(AnimationLength, "ProgressBar.AnimationLength");
    SetFill(static_cast<float>(oldProgress), targetProgress);
    const auto extension = static_cast<float>(extensionProgress);
    // From 3 on by 2 in half a second: 4 counts a second, 2 remaining, ending on 5.
    m_animation = Animation{extension / AnimationLength, extension, oldProgress + extensionProgress};
}

void ProgressBar::OnUpdate() {
    if (DebugFill) {
        SetFill(*DebugFill, 100);
    }
    if (!m_animation) {
        return;
    }
    // An extension of 0 or less skips the steps and goes to its end in the next update.
    if (m_animation->Remaining > 0) {
        // The last step is cut to what remains, which brings Remaining to exactly 0 and leads to
        // the other branch a frame later.
        const float step = std::min(Time::Delta() * m_animation->CountPerSecond, m_animation->Remaining);
        m_animation->Remaining -= step;
        SetFill(m_currentProgress + step, m_targetProgress);
    } else {
        // Added-up float steps may stop just short of the whole number, and the caption rounds
        // down, so the end is set from the int.
        SetFill(static_cast<float>(m_animation->EndsOn), m_targetProgress);
        m_animation.reset();
    }
}

void ProgressBar::ShowCaptions() const {
    const auto show = [](WeakHandle<Label> label, const std::string& text) {
        if (label) {
            label->Text = text;
        }
    };
    // Rounded down, so that a count shows only once it is reached: 2.9 reads "2".
    const std::string current = std::to_string(static_cast<std::int64_t>(std::floor(m_currentProgress)));
    const std::string target = std::to_string(m_targetProgress);
    show(CurrentProgressText, current);
    show(ProgressDividerText, "/");
    show(TargetProgressText, target);
    show(WholeTextField, current + "/" + target);
}

void ProgressBar::ApplyMarkers() const {
    for (const CompleteObjectMarker& marker : ObjectMarkers) {
        marker.TargetObject->SetActive(marker.EnableWhenComplete == m_completed &&
                                       (marker.EnableOnMaxLevel || !IsMaxLevel));
    }
    for (const CompleteColorMarker& marker : ColorMarkers) {
        marker.TargetImage->Tint = m_completed ? marker.CompleteColor : marker.InProgressColor;
    }
    // This also erases when the bar is complete but the level does not match. Where markers share
    // a label, the later one in the list has the last word.
    for (const CompleteTextMarker& marker : TextMarkers) {
        if (m_completed && IsMaxLevel == marker.EnableOnMaxLevel) {
            marker.TargetText->Text = marker.CompleteText;
        } else if (marker.EraseTextWhenInProgress) {
            marker.TargetText->Text.clear();
        }
    }
}

} // namespace tussel
