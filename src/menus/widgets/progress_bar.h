#pragma once

#include "engine/ui/images.h"
#include "engine/ui/label.h"

namespace tussel {

/// A fill bar with an "a/b" caption, and markers that switch when it is complete.
class ProgressBar final : public Component {
public:
    /// Active exactly when EnableWhenComplete matches; at the maximum level, only with EnableOnMaxLevel.
    struct CompleteObjectMarker {
        bool EnableWhenComplete = true;
        bool EnableOnMaxLevel = false;
        WeakHandle<SceneObject> TargetObject;
    };
    struct CompleteColorMarker {
        WeakHandle<Image> TargetImage;
        Color CompleteColor;
        Color InProgressColor;
    };
    /// Shows its text when the bar is complete and IsMaxLevel equals EnableOnMaxLevel.
    struct CompleteTextMarker {
        WeakHandle<Label> TargetText;
        std::string CompleteText;
        bool EraseTextWhenInProgress = false;
        bool EnableOnMaxLevel = false;
    };

    /// Its size is that of the full bar.
    WeakHandle<RectTransform> Background;
    /// Resized, so its pivot belongs on its left edge.
    WeakHandle<RectTransform> Fill;
    // Each of the four is optional.
    WeakHandle<Label> CurrentProgressText;
    WeakHandle<Label> ProgressDividerText;
    WeakHandle<Label> TargetProgressText;
    WeakHandle<Label> WholeTextField;
    std::vector<CompleteObjectMarker> ObjectMarkers;
    std::vector<CompleteColorMarker> ColorMarkers;
    std::vector<CompleteTextMarker> TextMarkers;
    float AnimationLength = 1;
    /// When set, shown out of 100 in every frame.
    std::optional<float> DebugFill;

    /// Read by the next fill.
    bool IsMaxLevel = false;

    void SetFill(float currentProgress, int targetProgress);
    /// The bar is empty at `progressStartingPoint`.
    void SetFillWithCustomStartPoint(float currentProgress, int targetProgress, int progressStartingPoint);
    /// Only resizes the fill; 1 is full.
    void SetFillByPercentages(float fill) const;
    void IncreaseByOne();
    /// Runs from `oldProgress` on by `extensionProgress`.
    void StartFillAnimation(int oldProgress, int targetProgress, int extensionProgress);
    bool Completed() const { return m_completed; }

private:
    struct Animation {
        float CountPerSecond;
        float Remaining;
        int EndsOn;
    };

    void OnUpdate() override;
    void ShowCaptions() const;
    void ApplyMarkers() const;

    std::optional<Animation> m_animation;
    float m_currentProgress = 0;
    int m_targetProgress = 0;
    int m_progressStartingPoint = 0;
    bool m_completed = false;
};

} // namespace tussel
