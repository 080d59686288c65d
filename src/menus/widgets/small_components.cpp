/*
 * Small chores run from the objects' start, late update and disable events, with no state shared
 * between them.
 */
#include "menus/widgets/small_components.h"

#include "engine/tween/tween.h"
#include "engine/ui/label.h"

namespace tussel {

void CopyTextToChildren::OnLateUpdate() {
    // Compares with the text last copied, not with the children's labels: a child's text changed
    // elsewhere stays until this label changes.
    if (RefreshEveryFrame && Owner().Get<Label>().Text != m_previousText) {
        Copy();
    }
}

void CopyTextToChildren::Copy() {
    m_previousText = Owner().Get<Label>().Text;
    for (const auto& child : Owner().Children()) {
        if (auto* label = child->Find<Label>()) {
            label->Text = m_previousText;
        }
    }
}

void CopyTextToParent::OnStart() {
    // Needs a parent, and a label on both objects.
    Owner().Parent()->Get<Label>().Text = Owner().Get<Label>().Text;
}

void CopyTextToParent::OnLateUpdate() {
    if (RefreshEveryFrame) {
        // Copies without comparing, so anything else written to the parent's label is replaced.
        OnStart();
    }
}

void SelfDestruct::OnStart() {
    if (SelfDestructIn != 0) {
        Tweens::CallAfter(Owner(), SelfDestructIn, [object = WeakHandle<SceneObject>(Owner())] { object->Destroy(); });
    }
}

void UnparentOnDisable::OnDisable() {
    for (const WeakHandle<SceneObject>& target : UnparentTargets) {
        // A target may have been destroyed before this object is disabled.
        if (target) {
            target->Detach();
        }
    }
}

void ChangeParentOnStart::OnStart() {
    if (MoveTarget->Parent() != NewParent.Get()) {
        MoveTarget->SetParent(*NewParent, KeepPose::World);
    }
}

} // namespace tussel
