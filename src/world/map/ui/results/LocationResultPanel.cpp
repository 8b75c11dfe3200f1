/*
 * Runs the result screen's sub-panels against one shared view. BuildHierarchy initializes them
 * before creating the panel's element, OnShowBegin resets the view and lets each sub-panel fill
 * it, and OnHideBegin tells them the screen is closing. The view is fetched through View each
 * time, so the panel must be loaded before it is built or shown.
 */
#include "world/map/ui/results/LocationResultPanel.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedContextExtensions.h"
#include "platform/core/Exception.h"
#include "platform/ui/Controls.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/framework/styles/UiButtonBehaviour.h"
#include "ui/guidance/hints/elements/HintElements.h"
#include "ui/icons/IIconDatabase.h"
#include "world/map/ui/results/LocationResultPanelView.h"

#include <string>

namespace Ui::LocationResult {

using Ecs::Duderos::DuderoContextExtensions;

// Throws instead of returning null, so the callers here use the reference without a check.
LocationResultPanelView& LocationResultPanel::View() const {
    auto* view = GetView<LocationResultPanelView>();
    if (view == nullptr) {
        throw Platform::Exception("[LocationResultPanel] The panel's view is not a LocationResultPanelView",
                                  "Load the panel first, from an asset whose view is a LocationResultPanelView");
    }
    return *view;
}

DuderoEntity* LocationResultPanel::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    // An element already built, or one found under the parent by its child name, is returned at
    // once, before any sub-panel is initialized.
    if (DuderoEntity* built = UiElement()) return built;
    if (parent != nullptr)
        if (DuderoEntity* found =
                DuderoContextExtensions::Find(context, DuderoContextExtensions::ChildName(*parent, PanelName())))
            return found;
    LocationResultPanelView& view = View();
    for (ILocationResultSubPanel* subPanel : _subPanels) subPanel->Initialize(view);
    DuderoEntity* element = CreateOwnElement(context, parent, &view.GetTransform());
    // The element's active flag is copied from the button's own object at build time. A button
    // without an element is skipped.
    for (::Ui::Styles::UiButtonLocalizedBehaviour* button : {view.GoBaseButton.Get(), view.GoMapButton.Get()})
        if (::Ui::Hints::UiButtonElement* buttonElement = ElementOf(button))
            buttonElement->BuildHierarchy(context, element)->isActive(button->Owner().ActiveSelf());
    return element;
}

void LocationResultPanel::OnShowBegin() {
    LocationResultPanelView& view = View();
    // The reset must precede the sub-panels' OnShow, which takes its cells from the view.
    view.ResetCells();
    // The picture's key is the location's name with a suffix: a location named Camp would look for
    // Camp.Preview.
    const std::string preview =
        Ecs::Shared::SharedContextExtensions::GetPlayerLocation(_shared.Context()).ToString() + ".Preview";
    if (Platform::Ui::Image* background = view.PanelBackground.Get()) {
        // Without a picture the background is switched off, so one from an earlier location does
        // not stay visible.
        const bool has = _icons.Has(preview);
        if (has) background->SetSprite(_icons.Find(preview));
        background->Owner().SetActive(has);
    }
    for (ILocationResultSubPanel* subPanel : _subPanels) subPanel->OnShow(view);
}

void LocationResultPanel::OnHideBegin() {
    for (ILocationResultSubPanel* subPanel : _subPanels) subPanel->OnHide();
}

} // namespace Ui::LocationResult
