/*
 * Builds the object trees of the crate panel and the corpse loot panel in code and registers both
 * builders as templates under their addresses. Each builder adds a rectangle and a view to the
 * object it is given, hangs named children below it and stores references to them in the view, so
 * child names and view fields have to be kept in step. Buttons go through one helper that also
 * enters their elements in the view's list. The tween manager and the scheduler are only passed on
 * to the views.
 */
#include "ui/inventory/crate/CratePanelTemplates.h"

#include "platform/engine/AssetSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TemplateParts.h"
#include "ui/elements/widgets/ButtonWidgets.h"
#include "ui/inventory/crate/CorpseLootPanel.h"
#include "ui/inventory/crate/CratePanel.h"

#include <string>

namespace Ui::Organizers {

namespace {

using Platform::Engine::SceneObject;
using Platform::Ui::TemplateParts::Child;
using Platform::Ui::TemplateParts::ChildRect;
using Platform::Ui::TemplateParts::RefTo;

// For a child that needs nothing but its rectangle; where more is added to the child, the builders
// call ChildRect themselves and go on from its Owner.
Platform::Engine::Ref<Platform::Ui::RectTransform> Place(SceneObject& parent, const std::string& name) {
    return RefTo(ChildRect(parent, name));
}

// A button whose element, named after its object, the panel's view builds with the panel's.
Platform::Engine::Ref<Platform::Ui::Button> MakeButton(Tarvesk::Windows::PanelView& view, SceneObject& parent,
                                                       const std::string& name) {
    SceneObject& object = Child(parent, name);
    auto& button = object.AddBehaviour<Platform::Ui::Button>();
    auto& widget = object.AddBehaviour<Dudero::ButtonWidget>();
    widget.SetButton(button);
    // The list belongs to the view even when the button hangs deeper: FreeButton sits under the
    // controls but joins the same list, after TakeAllButton and PutAll.
    view.Elements.push_back(object.GetBehaviourRef<Dudero::AUiElementBehaviour>());
    Child(object, "Label").AddBehaviour<Platform::Ui::Label>();
    return RefTo(button);
}

} // namespace

void BuildCratePanel(SceneObject& object, Platform::Tween::TweenManager& tweens,
                     Platform::Tasks::MainThreadScheduler& scheduler) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& view = object.AddBehaviour<CratePanelView>(tweens, scheduler);
    view.Container = Place(object, "Container");
    view.TakeAll = MakeButton(view, object, "TakeAllButton");
    view.PutAll = MakeButton(view, object, "PutAll");
    Platform::Ui::RectTransform& titleRect = ChildRect(object, "AdvertiseTitle");
    SceneObject& title = titleRect.Owner();
    view.AdvertiseTitle = RefTo(titleRect);
    view.CanBeFoundText = RefTo(Child(title, "CanBeFound").AddBehaviour<Platform::Ui::Label>());
    view.FoundText = RefTo(Child(title, "Found").AddBehaviour<Platform::Ui::Label>());
    Platform::Ui::RectTransform& controlsRect = ChildRect(object, "AdvertiseControls");
    SceneObject& controls = controlsRect.Owner();
    view.AdvertiseControls = RefTo(controlsRect);
    Platform::Ui::RectTransform& cellsRect = ChildRect(controls, "AdvertiseContainer");
    SceneObject& cells = cellsRect.Owner();
    view.AdvertiseContainer = RefTo(cellsRect);
    // The group is on the cells' own object, so it does not cover FreeButton or AdvertiseIcon,
    // which are the cells' siblings under the controls.
    view.AdvertiseGroup = RefTo(cells.AddBehaviour<Platform::Ui::CanvasGroup>());
    view.FreeButton = MakeButton(view, controls, "FreeButton");
    view.AdvertiseUIElements.push_back(Child(controls, "AdvertiseIcon").GetRef());
    // Hidden until a crate with a bonus shows it.
    title.SetActive(false);
    // Switching off this parent also hides the cells, the free button and the icon below it, while
    // their own active flags stay as they are.
    controls.SetActive(false);
}

// Lays out the same container and two buttons as the crate panel but no bonus block, so nothing
// here starts hidden.
void BuildCorpseLootPanel(SceneObject& object, Platform::Tween::TweenManager& tweens,
                          Platform::Tasks::MainThreadScheduler& scheduler) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& view = object.AddBehaviour<CorpseLootPanelView>(tweens, scheduler);
    view.Container = Place(object, "Container");
    view.TakeAll = MakeButton(view, object, "TakeAll");
    view.PutAll = MakeButton(view, object, "PutAll");
}

void RegisterCratePanels(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                         Platform::Tasks::MainThreadScheduler& scheduler) {
    // Both lambdas keep references to the tween manager and the scheduler, so these have to
    // outlive the registered templates.
    assets.RegisterTemplate(std::string(CratePanelAddress),
                            [&tweens, &scheduler](SceneObject& object) { BuildCratePanel(object, tweens, scheduler); });
    assets.RegisterTemplate(std::string(CorpseLootPanelAddress), [&tweens, &scheduler](SceneObject& object) {
        BuildCorpseLootPanel(object, tweens, scheduler);
    });
}

} // namespace Ui::Organizers
