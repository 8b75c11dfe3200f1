/*
 * Follows one pressed element at a time and turns the press into a hint request. React consumes
 * the PointerUp and PointerDown components, letting Release and Press reset or set the target;
 * Tick then raises ShowHint on it, with _showed keeping that to once per press. A window change
 * ends the press as a lift does.
 */
#include "ui/guidance/hints/HintInputInputSystem.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Dudero/DuderoMatcher.h"

namespace Ui::Hints {

using Ecs::Duderos::EUiType;

HintInputInputSystem::HintInputInputSystem(const HintInputInputSystemNeeds& needs)
    : AReactiveSystem(needs._dudero.CreateCollector(
          DuderoMatcher::AnyOf({DuderoComponentsLookup::PointerUp, DuderoComponentsLookup::PointerDown}),
          Platform::Ecs::GroupEvent::AddedOrRemoved)),
      Keeps(needs) {}

// The collector also reports the removals React makes itself; the first test drops elements that
// hold neither component any more.
bool HintInputInputSystem::Filter(DuderoEntity* entity) {
    if (!entity->hasPointerUp() && !entity->hasPointerDown()) return false;
    return !entity->hasUiType() || entity->uiType().Value != EUiType::Task;
}

void HintInputInputSystem::React(std::vector<DuderoEntity*>& entities) {
    for (DuderoEntity* element : entities) {
        // When both components are present the release goes first and the press is kept. Removing
        // PointerUp is itself a collected event, which brings the element back for its press.
        if (element->hasPointerUp()) {
            Release(element);
            element->RemovePointerUp();
        } else if (element->hasPointerDown()) {
            Press(*element);
            element->RemovePointerDown();
        }
    }
}

DuderoEntity* HintInputInputSystem::Target() const {
    if (!_target) return nullptr;
    return GetEntityWithId(_dudero, *_target);
}

void HintInputInputSystem::Press(DuderoEntity& element) {
    if (DuderoEntity* previous = Target()) previous->isShowHint(false);
    // An element without an id can't be followed safely: it asks for no hint.
    _target = element.hasId() ? std::optional<InstanceId>(element.id().Value) : std::nullopt;
    _showed = false;
}

// The argument is null when OnWindowChange finds the target gone; the state is reset all the same.
void HintInputInputSystem::Release(DuderoEntity* released) {
    if (DuderoEntity* target = Target()) target->isHint(false);
    _target.reset();
    if (_showed) {
        if (released != nullptr) released->isShowHint(false);
        _showed = false;
    }
}

void HintInputInputSystem::Tick() {
    if (!_target || _showed) return;
    DuderoEntity* target = Target();
    if (target == nullptr) {
        // Gone before its first frame: nothing to ask for.
        _target.reset();
        return;
    }
    target->isShowHint(true);
    _showed = true;
}

void HintInputInputSystem::OnWindowChange(Tarvesk::Windows::IWindow*) {
    if (!_target) return;
    Release(Target());
}

} // namespace Ui::Hints
