#pragma once

#include "engine/scene/color.h"
#include "engine/scene/component.h"

#include <functional>
#include <string>

namespace tussel {

class Image;
class Label;

/// One row of the kiosk page's list of recordings. Pressing it hands the row to its action.
class ReplayInstance final : public Component {
public:
    WeakHandle<Label> Text;
    WeakHandle<Image> ButtonImage;
    Color DefaultColor;
    Color SelectedColor;

    std::string ID;

    void Init(std::string id, std::function<void(ReplayInstance&)> action);
    void Press();
    void Selected(bool on);

private:
    std::function<void(ReplayInstance&)> m_action;
};

} // namespace tussel
