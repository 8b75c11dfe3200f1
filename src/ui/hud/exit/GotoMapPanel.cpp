/*
 * Builds the map button and carries its press to the exit strategy. An engine click only raises
 * isClicked on the button's entity; OnClicked, subscribed to that entity, decides whether to
 * leave. The selected flag is the latch between presses: OnClicked sets it and OnActiveChanged
 * clears it. Dispose ends the engine subscription and also runs from the destructor.
 */
#include "ui/hud/exit/GotoMapPanel.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/Tutorial/TutorialContext.h"
#include "platform/core/Exception.h"
#include "services/logging/D.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "world/structures/signals/Exits.h"

namespace Ui::Hud {

using Ecs::Duderos::DuderoContextExtensions;

GotoMapPanel::~GotoMapPanel() { Dispose(); }

GotoMapPanelView& GotoMapPanel::RequiredView() const {
    auto* view = GetView<GotoMapPanelView>();
    if (view == nullptr || view->ButtonElement.Get() == nullptr) {
        throw Platform::Exception("[GotoMapPanel] The panel's view is not a loaded GotoMapPanelView with its button "
                                  "element",
                                  "Load the panel first, from an asset whose view is a GotoMapPanelView");
    }
    return *view;
}

DuderoEntity* GotoMapPanel::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    // A repeated call returns the element already built, so the click handlers are not subscribed
    // twice.
    if (DuderoEntity* built = UiElement()) return built;
    GotoMapPanelView& view = RequiredView();
    DuderoEntity* element = CreateOwnElement(context, parent, &view.GetTransform());
    DuderoEntity& button = *view.ButtonElement.Get()->BuildHierarchy(context, element);
    // Built after a change of the leave switch, it starts from the switch as it stands.
    button.isSelectable(_tutorial.Context().isCanExit());
    // The subscriber list is added only when absent, which keeps subscribers that are already
    // there.
    if (!button.hasOnClickedSubscribers()) button.AddOnClickedSubscribers({});
    DuderoContextExtensions::SubscribeOnClick(button, [this](DuderoEntity& clicked) { OnClicked(clicked); });
    button.ReplaceOnActiveChangedListener(this);

    // The engine button is optional: without one the element is still built, and clicks can come
    // only through its entity.
    if (Platform::Ui::Button* engineButton = view.Button.Get()) {
        _button = view.Button;
        _clickToken = engineButton->OnClick().Subscribe([&button] { button.isClicked(true); });
    }
    return element;
}

void GotoMapPanel::OnClicked(DuderoEntity& element) {
    // Not selectable: leaving is not allowed yet, and the press does nothing.
    if (!element.isSelectable() || element.isSelected()) return;
    std::string location;
    // The call also fills in the location name, which the error below reports.
    MapEntity* map = Ecs::Structures::FindCurrentLocationMap(_scene.Context(), _map.Context(), location);
    if (map == nullptr) {
        D::Error("[GotoMapPanel] No map entity for the current location \"" + location + "\"");
        return;
    }
    // Selected before the strategy runs, so a further press is dropped from here on. With no map
    // entity the method has returned earlier and the button can be pressed again.
    element.isSelected(true);
    _strategy.Execute(*map);
}

// Going inactive keeps the selection; becoming active releases it for the next press.
void GotoMapPanel::OnActiveChanged(DuderoEntity& element) {
    if (element.isActive()) element.isSelected(false);
}

void GotoMapPanel::Dispose() {
    // A token already gone is as unsubscribed as it needs to be.
    if (Platform::Ui::Button* engineButton = _button.Get()) (void)engineButton->OnClick().Unsubscribe(_clickToken);
    // With the reference emptied, a second Dispose finds no button and does nothing.
    _button = {};
}

} // namespace Ui::Hud
