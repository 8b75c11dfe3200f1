// The tool offer panel's layout: every element the panel draws into, each on its own object.

#include "economy/offers/tools/ToolOfferPanel.h"
#include "platform/engine/AssetSystem.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TemplateParts.h"
#include "ui/elements/AWidget.h"
#include "ui/elements/widgets/ButtonWidgets.h"
#include "ui/elements/widgets/IconWidgets.h"
#include "ui/elements/widgets/LocalizedWidgets.h"
#include "ui/elements/widgets/VisibilityWidgets.h"

#include <string>
#include <vector>

namespace Ui::Offers {

namespace {

using Platform::Engine::SceneObject;
using Platform::Ui::TemplateParts::ChildRect;
using Platform::Ui::TemplateParts::RefTo;

// A widget on a new child object, named after it.
template <typename TWidget>
TWidget& Widget(SceneObject& parent, const std::string& object) {
    // The object and the widget get the same name.
    SceneObject& child = ChildRect(parent, object).Owner();
    auto& widget = child.AddBehaviour<TWidget>();
    widget.SetName(object);
    return widget;
}

// Also lists the widget in the view's Elements. Widget alone does not, so a caller that uses it
// directly must hand the result on itself.
template <typename TWidget>
TWidget& Element(Tarvesk::Windows::PanelView& view, SceneObject& parent, const std::string& object) {
    auto& widget = Widget<TWidget>(parent, object);
    view.Elements.push_back(RefTo<Dudero::AUiElementBehaviour>(widget));
    return widget;
}

// Left out of view.Elements on purpose of its two uses: the panel's own icon is listed by the
// builder, while the row icons go to RowsWidget, which needs to be their parent.
Ecs::Duderos::IconWidget& Icon(SceneObject& parent, const std::string& object) {
    auto& widget = Widget<Ecs::Duderos::IconWidget>(parent, object);
    widget.SetIcon(widget.Owner().AddBehaviour<Platform::Ui::Image>());
    return widget;
}

// The label sits on the widget's own object, so one object carries both the text and the element
// that drives it.
void Localized(Tarvesk::Windows::PanelView& view, SceneObject& parent, const std::string& object) {
    auto& widget = Element<Ecs::Duderos::LocalizedWidget>(view, parent, object);
    widget.SetLabel(widget.Owner().AddBehaviour<Platform::Ui::Label>());
}

// The selling points' holder: its own element, with the rows built under it, so they are its
// children in the element tree.
class RowsWidget final : public Dudero::AWidget {
public:
    Ecs::Duderos::EUiType Type() const override { return Ecs::Duderos::EUiType::Container; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override {
        // The holder's element has to exist first, because it is passed to each row as the parent.
        // ToolOfferPanelModel::OnChangeElements later finds the rows by that parent link.
        DuderoEntity* element = AWidget::BuildHierarchy(context, parent);
        for (const Platform::Engine::Ref<Dudero::AUiElementBehaviour>& row : _rows) {
            // A row whose object is gone yields null here and is skipped.
            if (Dudero::AUiElementBehaviour* live = row.Get()) live->BuildHierarchy(context, element);
        }
        return element;
    }
    // Rows are built in the order they were added.
    void AddRow(Dudero::AUiElementBehaviour& row) { _rows.push_back(RefTo<Dudero::AUiElementBehaviour>(row)); }

private:
    std::vector<Platform::Engine::Ref<Dudero::AUiElementBehaviour>> _rows;
};

} // namespace

ToolOfferPanelView& BuildToolOfferPanelView(SceneObject& object, Platform::Tween::TweenManager& tweens,
                                            Platform::Tasks::MainThreadScheduler& scheduler) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& view = object.AddBehaviour<ToolOfferPanelView>(tweens, scheduler);
    Localized(view, object, "Header");
    Localized(view, object, "Description");
    view.Elements.push_back(RefTo<Dudero::AUiElementBehaviour>(Icon(object, "Icon")));
    auto& buy = Element<Dudero::LabelButtonWidget>(view, object, "UiButton");
    buy.Owner().AddBehaviour<Platform::Ui::Image>();
    buy.SetButton(buy.Owner().AddBehaviour<Platform::Ui::Button>());
    // The price label is on a child object, but it belongs to the button's widget, so the click
    // and the price text share the single element "UiButton".
    buy.SetLabel(ChildRect(buy.Owner(), "Price").Owner().AddBehaviour<Platform::Ui::Label>());
    auto& close = Element<Dudero::ButtonWidget>(view, object, "OuterCloseButton");
    close.Owner().AddBehaviour<Platform::Ui::Image>();
    close.SetButton(close.Owner().AddBehaviour<Platform::Ui::Button>());
    // The level, as the element's Level.
    Element<Dudero::VisibleWidget>(view, object, "Stars");
    // The row objects are created under the holder's object and reach the element tree only
    // through AddRow. They are named from zero: "Row0", "Row1" and so on, up to
    // ToolOfferPanel::Rows.
    auto& rows = Element<RowsWidget>(view, object, "Elements");
    for (std::int32_t row = 0; row < ToolOfferPanel::Rows; ++row)
        rows.AddRow(Icon(rows.Owner(), "Row" + std::to_string(row)));
    return view;
}

// The template's lambda keeps references to the tween manager and the scheduler, not copies, so
// both must outlive every use of the registered template.
void RegisterToolOfferPanel(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                            Platform::Tasks::MainThreadScheduler& scheduler) {
    assets.RegisterTemplate(std::string(ToolOfferPanelAddress), [&tweens, &scheduler](SceneObject& object) {
        BuildToolOfferPanelView(object, tweens, scheduler);
    });
}

} // namespace Ui::Offers
