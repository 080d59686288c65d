#pragma once

#include "engine/scene/singleton.h"
#include "services/core/host.h"

#include <functional>
#include <map>

namespace tussel {

/// The screen that the publisher's library shows its dialogs on. It outlasts scene loads, and while a dialog is open
/// it takes every touch and the back key. It also lends the library the data folder and the clock.
class PublisherDialogHost final : public Singleton<PublisherDialogHost>, public services::DialogHost {
public:
    using Answerer = std::function<void(int button)>;

    /// Active while any dialog is open.
    WeakHandle<SceneObject> Overlay;
    WeakHandle<SceneObject> DialogParent;
    /// Builds one dialog, which must block the whole screen.
    std::function<void(SceneObject& root, const services::HostDialog& dialog, const Answerer& answer)> DialogTemplate;

    void ShowDialog(const services::HostDialog& dialog) override;
    void CloseDialog(int id) override;

private:
    void OnWake() override;
    void OnUpdate() override;
    void OnDestroy() override { m_registration.reset(); }
    int UpdateOrder() const override { return std::numeric_limits<int>::min(); }

    void Dismiss(int id, int button);

    /// Ids grow, so the last is in front.
    std::map<int, WeakHandle<SceneObject>> m_dialogs;
    std::optional<services::HostRegistration> m_registration;
};

} // namespace tussel
