/*
 * Carries the readiness of the rewarded advert to the buttons and widgets that show it. The two
 * reactive systems serve elements as they are built, giving them their first readiness and, for
 * buttons, their click handlers. The controller then polls the advert and passes on a change:
 * buttons are told directly through SetAvailable, widgets through their element's Flag. It skips
 * unchanged values, so an element built between two changes relies on the reactive systems for its
 * first state.
 */
#include "ui/elements/widgets/AdvertiseSystems.h"

#include "core/ui/UiReactiveExtension.h"
#include "economy/store/keys/TradeImplementation/IRewardedAdvertise.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Dudero/DuderoMatcher.h"
#include "platform/ecs/EntityIndex.h"
#include "platform/ui/Controls.h"
#include "ui/elements/GroupSnapshot.h"
#include "ui/elements/widgets/AdvertiseButtonBehaviour.h"

#include <algorithm>
#include <utility>

namespace {

namespace Clicks = Zelk::Extensions::UiReactiveExtension;

using Ecs::Duderos::AdvertiseButtonBehaviour;

// The advert button an element was built by; none when it is another kind of view or is gone.
AdvertiseButtonBehaviour* AdvertButtonOf(const DuderoEntity& entity) {
    if (!entity.hasUiElement()) return nullptr;
    // A view that is gone and a view of another class both end as null here, so callers need only
    // one test.
    return dynamic_cast<AdvertiseButtonBehaviour*>(entity.uiElement().Reference.Get());
}

} // namespace

namespace Ecs::Duderos {

CreateAdButtonSystem::CreateAdButtonSystem(const CreateAdButtonSystemNeeds& needs)
    : AReactiveSystem(needs._dudero.CreateCollector(
          DuderoMatcher::AllOf({DuderoComponentsLookup::UiElement, DuderoComponentsLookup::UiType}))),
      Keeps(needs) {
    _wired.reserve(WiredRoom);
}

bool CreateAdButtonSystem::Filter(DuderoEntity* entity) {
    // Tested again at reaction time, because an element may have lost a component since it was
    // collected; the type test also narrows the match to advert buttons.
    return entity->hasUiElement() && entity->hasUiType() && entity->uiType().Value == EUiType::AdButton;
}

void CreateAdButtonSystem::React(std::vector<DuderoEntity*>& entities) {
    for (DuderoEntity* entity : entities) {
        AdvertiseButtonBehaviour* behaviour = AdvertButtonOf(*entity);
        if (behaviour == nullptr) continue;
        Wire(*behaviour);
        // Outside Wire on purpose: Wire returns early for a button without actions, which must
        // still show its readiness.
        behaviour->SetAvailable(_advertise.IsReady());
    }
}

void CreateAdButtonSystem::Wire(AdvertiseButtonBehaviour& behaviour) {
    Platform::Ui::Button* button = behaviour.Button.Get();
    if (button == nullptr || (!behaviour.AdCallback && !behaviour.DirectCallback)) return;
    // Without this a button whose element is built twice would answer one click twice.
    Clicks::Unsubscribe(*button);
    if (behaviour.AdCallback) {
        // The handler keeps a reference and resolves it at the click, since the behaviour may be
        // gone while the handler is still subscribed.
        Clicks::Subscribe(*button, [advertise = &_advertise, self = behaviour.Owner().GetBehaviourRefTo(behaviour)] {
            // The action of the moment of the click; one cleared since shows the advert for nothing.
            AdvertiseButtonBehaviour::AdAction action;
            if (AdvertiseButtonBehaviour* live = self.Get()) action = live->AdCallback;
            // The result handler owns its copy of the action, so it no longer needs the behaviour
            // once the advert is showing.
            advertise->Show([action = std::move(action)](Advertising::EShowResult result) {
                if (action) action(result);
            });
        });
    }
    if (behaviour.DirectCallback) Clicks::Subscribe(*button, behaviour.DirectCallback);
    // A rebuilt button is already listed and must not be added again, or WiredCount would count it
    // twice. References whose button is gone resolve to null and match nothing.
    const bool known = std::any_of(_wired.begin(), _wired.end(),
                                   [&behaviour](const auto& wired) { return wired.Get() == &behaviour; });
    if (!known) _wired.push_back(behaviour.Owner().GetBehaviourRefTo(behaviour));
}

void CreateAdButtonSystem::Dispose() {
    for (const auto& wired : _wired) {
        AdvertiseButtonBehaviour* behaviour = wired.Get();
        if (behaviour == nullptr) continue;
        if (Platform::Ui::Button* button = behaviour->Button.Get()) Clicks::Unsubscribe(*button);
    }
    _wired.clear();
}

CreateAdButtonWidgetsSystem::CreateAdButtonWidgetsSystem(const CreateAdButtonSystemNeeds& needs)
    : AReactiveSystem(needs._dudero.CreateCollector(
          DuderoMatcher::AllOf({DuderoComponentsLookup::UiElement, DuderoComponentsLookup::AdvertiseElement}))),
      Keeps(needs) {}

bool CreateAdButtonWidgetsSystem::Filter(DuderoEntity* entity) {
    return entity->hasUiElement() && entity->isAdvertiseElement();
}

void CreateAdButtonWidgetsSystem::React(std::vector<DuderoEntity*>& entities) {
    // The advert widgets build their element with Flag true; this replaces it with the real
    // readiness.
    for (DuderoEntity* entity : entities) entity->ReplaceFlag(_advertise.IsReady());
}

} // namespace Ecs::Duderos

namespace Ui::Controls {

void AdvertiseButtonsController::Execute() {
    // Read once, so that buttons and widgets take the same value in one pass. With readings of
    // false, false, true from the start, only the third call goes past the next line.
    const bool ready = _advertise.IsReady();
    if (ready == _lastReady) return;
    // A copy, in a reused buffer: a button shown or hidden may build or end elements.
    _buttons.clear();
    for (DuderoEntity* entity : GetEntitiesWithUiType(_dudero, Ecs::Duderos::EUiType::AdButton))
        _buttons.push_back(entity);
    for (DuderoEntity* entity : _buttons) {
        // Only an element still alive, built by an advert button that is still there: another kind
        // of view under the type is left alone.
        if (!entity->isEnabled()) continue;
        if (AdvertiseButtonBehaviour* behaviour = AdvertButtonOf(*entity)) behaviour->SetAvailable(ready);
    }
    // Emptied at once so that no element pointers are kept until the next change; the capacity
    // stays for reuse.
    _buttons.clear();
    for (DuderoEntity* entity :
         Ecs::Duderos::GroupSnapshot<DuderoEntity>(_dudero.GetGroup(DuderoMatcher::AdvertiseElement()), _buffer))
        entity->ReplaceFlag(ready);
    // Written last: if a step above throws, the old value stays and the next call applies the
    // change again.
    _lastReady = ready;
}

} // namespace Ui::Controls
