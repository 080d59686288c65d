#pragma once

#include "engine/scene/template.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"

namespace tussel {

/// A button that shows one of several texts and opens a list of them, over everything else on its canvas.
/// A touch outside the list closes it.
class Dropdown final : public Button {
public:
    std::vector<std::string> Options;
    WeakHandle<Label> Caption;
    /// Optional; gives the list, a column as wide as this button, its looks.
    Template ListTemplate;
    /// Builds one line of the list.
    std::function<Button&(SceneObject& root, const std::string& text, bool chosen)> OptionTemplate;
    /// The new index; also when code changes it.
    CallbackList<int> Changed;

    Dropdown();

    int Value() const { return m_value; }
    /// Clamped to the options there are. Refreshes the caption.
    void SetValue(int index);
    bool IsOpen() const { return m_sheet.Get() != nullptr; }

private:
    void OnWake() override { SetValue(m_value); }
    void OnDisable() override { Close(); }

    void Open();
    void Close();
    void BuildList(SceneObject& list);
    void PlaceList(RectTransform& list, const RectTransform& sheet) const;

    int m_value = 0;
    /// Covers the canvas and holds the list.
    WeakHandle<SceneObject> m_sheet;
};

} // namespace tussel
