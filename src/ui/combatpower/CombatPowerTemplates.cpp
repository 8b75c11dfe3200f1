/*
 * Builds the combat power panel's object tree in code and registers it with the asset system under
 * the panel's address. The builder puts a view on the root, then a widget on each named child, and
 * each widget is also listed in that view's elements. The view therefore has to exist before the
 * first widget is made.
 */
#include "ui/combatpower/CombatPowerTemplates.h"

#include "platform/engine/AssetSystem.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TemplateParts.h"
#include "ui/elements/widgets/ButtonWidgets.h"
#include "ui/elements/widgets/LayoutWidgets.h"
#include "ui/elements/widgets/TextWidgets.h"
#include "ui/framework/windows/panels/APanelView.h"

#include <string>

namespace Ui::CombatPowerPanel {

namespace CombatPowerTemplates {

using Platform::Engine::SceneObject;
using Platform::Ui::TemplateParts::ChildRect;

// Adds the widget to the named child and records a reference in the view's elements; a widget
// added without this step would be missing from that list.
template <typename TWidget>
TWidget& Widget(Tarvesk::Windows::PanelView& view, SceneObject& parent, const std::string& object) {
    SceneObject& child = ChildRect(parent, object).Owner();
    auto& widget = child.AddBehaviour<TWidget>();
    view.Elements.push_back(Platform::Ui::TemplateParts::RefTo<Dudero::AUiElementBehaviour>(widget));
    return widget;
}

// The label sits on the same object as its text widget and ignores raycasts, so it takes no
// touches meant for controls.
void Text(Tarvesk::Windows::PanelView& view, SceneObject& parent, const std::string& object) {
    auto& widget = Widget<Dudero::TextWidget>(view, parent, object);
    auto& label = widget.Owner().AddBehaviour<Platform::Ui::Label>();
    label.RaycastTarget(false);
    widget.SetLabel(label);
}

} // namespace CombatPowerTemplates

Tarvesk::Windows::PanelView& BuildCombatPowerPanelView(Platform::Engine::SceneObject& object,
                                                       Platform::Tween::TweenManager& tweens,
                                                       Platform::Tasks::MainThreadScheduler& scheduler) {
    using namespace CombatPowerTemplates;
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& view = object.AddBehaviour<Tarvesk::Windows::PanelView>(tweens, scheduler);
    auto& close = Widget<Dudero::ButtonWidget>(view, object, "CloseButton");
    close.Owner().AddBehaviour<Platform::Ui::Image>();
    close.SetButton(close.Owner().AddBehaviour<Platform::Ui::Button>());
    Text(view, object, "PowerLabel");
    Text(view, object, "PlayerLevelLabel");
    // Stays empty here; it only gives the suggestions a parent.
    Widget<Dudero::RectTransformWidget>(view, object, "Container");
    return view;
}

void RegisterCombatPowerScreens(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                                Platform::Tasks::MainThreadScheduler& scheduler) {
    // The callback holds both services by reference, so they must outlive every build from this
    // template.
    assets.RegisterTemplate(std::string(CombatPowerPanelAddress),
                            [&tweens, &scheduler](Platform::Engine::SceneObject& object) {
                                BuildCombatPowerPanelView(object, tweens, scheduler);
                            });
}

} // namespace Ui::CombatPowerPanel
