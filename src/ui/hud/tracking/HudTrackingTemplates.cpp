/*
 * Builds the scene objects of the quest column in code and registers them as a template under the
 * panel's address. Building runs from the outside in: the column makes its cards, and each card
 * makes its buttons, fixed parts, condition rows and resource items. The views collect references
 * to what was made, and the names given here are the ones the condition drawers later look up, so
 * both sides must agree on them.
 */
#include "ui/hud/tracking/HudTrackingTemplates.h"

#include "platform/engine/AssetSystem.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TemplateParts.h"
#include "ui/elements/widgets/ButtonWidgets.h"
#include "ui/elements/widgets/VisibilityWidgets.h"
#include "ui/hud/tracking/HudTrackingPanel.h"
#include "ui/hud/tracking/TrackedQuestConditionDrawers.h"

#include <string>

namespace Ui::Hud::Tracking {

namespace {

using Platform::Engine::SceneObject;
using Platform::Ui::TemplateParts::RefTo;

// A part named by its path under the card; its object sits directly under the card.
void AddPart(SceneObject& card, TrackedQuestPanelView& view, const std::string& name) {
    SceneObject& part = card.CreateChild(name);
    part.AddBehaviour<Platform::Ui::RectTransform>();
    auto& widget = part.AddBehaviour<Dudero::VisibleWidget>();
    widget.SetName(name);
    // Kept as the base type, so that buttons and plain parts fit into one list.
    view.Elements.push_back(RefTo<Dudero::AUiElementBehaviour>(widget));
}

} // namespace

TrackedQuestPanelView& BuildTrackedQuestPanelView(SceneObject& object, Platform::Tween::TweenManager& tweens,
                                                  Platform::Tasks::MainThreadScheduler& scheduler) {
    auto& rect = object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& view = object.AddBehaviour<TrackedQuestPanelView>(tweens, scheduler);
    view.Container.push_back(RefTo(rect));
    // Buttons get a ButtonWidget joined to a Button control in place of the VisibleWidget that
    // AddPart gives.
    for (std::string_view name : TrackedQuestCardButtons) {
        SceneObject& part = object.CreateChild(std::string(name));
        part.AddBehaviour<Platform::Ui::RectTransform>();
        auto& widget = part.AddBehaviour<Dudero::ButtonWidget>();
        widget.SetButton(part.AddBehaviour<Platform::Ui::Button>());
        view.Elements.push_back(RefTo<Dudero::AUiElementBehaviour>(widget));
    }
    for (std::string_view name : TrackedQuestCardParts) AddPart(object, view, std::string(name));
    // Row 0 becomes four siblings under the card: Condition.0, Condition.0.Caption,
    // Condition.0.Progress and Condition.0.CompleteMark. The dots are part of the names and make
    // no deeper nesting. The row count comes from the drawer, so it never asks for a row beyond
    // those built here.
    for (int row = 0; row < DefaultTrackedQuestConditionDrawer::TotalCondtionLinesInPrefab; ++row) {
        const std::string line = "Condition." + std::to_string(row);
        AddPart(object, view, line);
        for (const char* child : {".Caption", ".Progress", ".CompleteMark"}) AddPart(object, view, line + child);
    }
    // Items take one object each, named Item.0, Item.1 and so on, with the count again taken from
    // their drawer.
    for (int item = 0; item < ResourceTrackedQuestConditionDrawer::TotalCondtionLinesInPrefab; ++item)
        AddPart(object, view, "Item." + std::to_string(item));
    return view;
}

void BuildHudTrackingPanel(SceneObject& object, Platform::Tween::TweenManager& tweens,
                           Platform::Tasks::MainThreadScheduler& scheduler) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& view = object.AddBehaviour<HudTrackingPanelView>(tweens, scheduler);
    for (int card = 0; card < HudTrackingCardCount; ++card) {
        SceneObject& cardObject = object.CreateChild("TrackedQuestPanel" + std::to_string(card));
        // The order of this list is the order in which HudTrackingPanel creates its cards:
        // TrackedQuestPanel0, then 1, then 2.
        view.TrackingPanels.push_back(RefTo(BuildTrackedQuestPanelView(cardObject, tweens, scheduler)));
    }
}

void RegisterHudTrackingPanel(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                              Platform::Tasks::MainThreadScheduler& scheduler) {
    // The builder captures both services by reference and runs later, so they must outlive the
    // registered template.
    assets.RegisterTemplate(std::string(HudTrackingPanelAddress), [&tweens, &scheduler](SceneObject& object) {
        BuildHudTrackingPanel(object, tweens, scheduler);
    });
}

} // namespace Ui::Hud::Tracking
