/*
 * A click covers the canvas with a touchable sheet and hangs a column of options on it under the
 * button. Choosing an option closes the sheet and then sets the value; a click on the sheet itself
 * only closes it. The sheet belongs to the canvas, so its listeners hold the dropdown weakly.
 */
#include "engine/ui/controls/dropdown.h"

#include "engine/ui/canvas.h"
#include "engine/ui/row_layout.h"

namespace tussel {

Dropdown::Dropdown() {
    Clicked.Listen([this] { Open(); });
}

void Dropdown::SetValue(int index) {
    // With 3 options, 7 becomes 2 and -1 becomes 0. Without options the upper bound is -1, and the
    // outer max still gives 0.
    const int before = std::exchange(m_value, std::max(0, std::min(index, static_cast<int>(Options.size()) - 1)));
    if (Caption) {
        Caption->Text = Options.empty() ? "" : Options[static_cast<std::size_t>(m_value)];
    }
    if (m_value != before) {
        Changed.Invoke(m_value);
    }
}

void Dropdown::Open() {
    Close();
    const auto build = [this](SceneObject& sheet) {
        RectTransform& area = sheet.Add<TouchArea>().Area();
        area.SetAnchors({0, 0}, {1, 1});
        area.SetInsets({});
        sheet.Add<Button>().Clicked.Listen([self = WeakHandle<Dropdown>(this)] { self->Close(); });
        SceneObject& list = sheet.AddChild("List");
        BuildList(list);
        PlaceList(list.Get<RectTransform>(), area);
    };
    m_sheet = Canvas::Of(Owner()).Owner().Instantiate(build, "DropdownSheet");
}

void Dropdown::Close() {
    if (SceneObject* sheet = std::exchange(m_sheet, nullptr).Get()) {
        sheet->SetActive(false);
        sheet->Destroy();
    }
}

void Dropdown::BuildList(SceneObject& list) {
    auto& column = list.Add<RowLayout>();
    column.Flow = {.Vertical = true, .FitHeight = true};
    column.Area().SetWidth(Area().Width());
    if (ListTemplate) {
        ListTemplate(list);
    }
    for (int index = 0; const std::string& text : Options) {
        Button& option = OptionTemplate(list.AddChild(text), text, index == m_value);
        option.Clicked.Listen([self = WeakHandle<Dropdown>(this), index] {
            self->Close();
            self->SetValue(index);
        });
        ++index;
    }
    // PlaceList needs the column's final height within this same call.
    column.Settle();
}

void Dropdown::PlaceList(RectTransform& list, const RectTransform& sheet) const {
    const Rect button = Area().ScreenRect();
    const Vector2 below = sheet.ScreenToLocal({button.Center().x, button.Min.y});
    // The list hangs from the button's lower edge unless it would stick out below the sheet. With
    // the sheet's bottom at -540, a height of 300 and the button's edge at -400, the top goes to
    // -240 and the centre to -390.
    list.SetAnchoredPosition({below.x, std::max(below.y, sheet.LocalRect().Min.y + list.Height()) - list.Height() / 2});
}

} // namespace tussel
