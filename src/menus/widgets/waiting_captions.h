#pragma once

#include "engine/ui/label.h"

namespace tussel {

/// Rolls full stops after the text that the label on its object starts with.
class RollingDots final : public Component {
public:
    /// Steps a second.
    float DotSpeed = 2;
    int DotCount = 3;

private:
    void OnStart() override { m_base = Owner().Get<Label>().Text; }
    void OnUpdate() override;

    std::string m_base;
};

/// Shows "LOADING" with none to three full stops.
class LoadingTextAnimation final : public Component {
public:
    static constexpr std::string_view LOADING = "LOADING";
    static constexpr int MAX_DOTS = 3;

    float AnimationInterval = 0.4f;
    WeakHandle<Label> LoadingText;

private:
    void OnStart() override;
    void OnUpdate() override;

    float m_timer = 0;
    int m_dotCount = 0;
};

} // namespace tussel
