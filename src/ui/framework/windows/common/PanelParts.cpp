/*
 * Helpers that panels call while building their element hierarchies. One puts a named button
 * element under a panel; the other fills in an element the caller has already made, passing the
 * active state from parent to element to widgets.
 */
#include "ui/framework/windows/common/PanelParts.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/core/CompositeDisposable.h"
#include "platform/ui/Controls.h"
#include "ui/elements/AUiElementBehaviour.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/keys/EUiType.h"

#include <utility>

namespace Ui::Hud::Detail {

void AddButtonElement(DuderoContext& context, DuderoEntity& panel, std::string_view name,
                      const Platform::Engine::Ref<Platform::Ui::Button>& button) {
    // An unset button still gets its element, just with no scene object behind it.
    Platform::Ui::Button* live = button.Get();
    Ecs::Duderos::DuderoContextExtensions::Create(context, panel, name, Ecs::Duderos::EUiType::Button, {},
                                                  live != nullptr ? &live->Owner() : nullptr);
}

void BuildOwnedHierarchy(DuderoContext& context, const DuderoEntity& parent, DuderoEntity& element,
                         Tarvesk::Windows::IElementsPanelView& view,
                         std::shared_ptr<Platform::CompositeDisposable> disposable) {
    // Attached first, so that whatever the view and widgets add below finds the subscriptions
    // already in place.
    element.AddCompositeDisposable(std::move(disposable), true);
    view.BuildHierarchy(element);
    // Set before the loop, which reads it back: under an inactive parent each widget built here
    // starts inactive too.
    element.isActive(parent.isActive());
    for (const Platform::Engine::Ref<Dudero::AUiElementBehaviour>& widget : view.Widgets()) {
        Dudero::AUiElementBehaviour* live = widget.Get();
        if (live == nullptr) continue;
        live->BuildHierarchy(context, &element)->isActive(element.isActive());
    }
}

} // namespace Ui::Hud::Detail
