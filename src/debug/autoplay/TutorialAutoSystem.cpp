/*
 * Reacts to a changed Tutorial component by starting a delayed coroutine for each entity, bound to
 * a token of the system's own cancellation source. After the wait the coroutine makes sure the
 * step is still the same, then tries the dialogue, the walk and the click in turn. Each attempt
 * looks up its target only then and does nothing when it finds none. Dispose cancels the source,
 * so a coroutine still waiting does not go on to act.
 */
#include "debug/autoplay/TutorialAutoSystem.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Shared/SharedMatcher.h"
#include "ecs/Tutorial/TutorialContext.h"
#include "ecs/Tutorial/TutorialEntity.h"
#include "platform/ecs/EntityRef.h"
#include "platform/tasks/Scheduler.h"
#include "progression/dialogues/runtime/window/DialoguePanelPresenter.h"
#include "progression/dialogues/runtime/window/DialoguePanelView.h"
#include "services/logging/D.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/guidance/LocationAddressDereferencer.h"
#include "ui/guidance/keys/LocationAddress.h"
#include "ui/hud/exit/PlayerGotoModel.h"

#include <exception>
#include <utility>

namespace Ui::Cheats {

namespace {

constexpr const char* Tag = "[TutorialAutoSystem]";
constexpr const char* OnClicked = "OnClicked";

} // namespace

TutorialAutoSystem::TutorialAutoSystem(::Shared::SharedContextProvider& shared, DuderoContext& dudero,
                                       Hud::PlayerGotoModel& gotoModel,
                                       Guidance::ILocationAddressDereferencer& addresses,
                                       ::Shared::TutorialContextProvider& tutorial,
                                       Dialogs::DialoguePanelPresenter& dialogue,
                                       Platform::Tasks::MainThreadScheduler& scheduler)
    : AReactiveSystem(shared.Context().CreateCollector(SharedMatcher::Tutorial())), _shared(shared), _dudero(dudero),
      _gotoModel(gotoModel), _addresses(addresses), _tutorial(tutorial), _dialogue(dialogue), _scheduler(scheduler) {}

bool TutorialAutoSystem::Filter(SharedEntity* entity) { return entity->hasTutorial(); }

bool TutorialAutoSystem::IsOn() {
    // The switch is a tutorial entity found by name; a missing entity counts as off.
    const TutorialEntity* autoTutor = GetEntityWithName(_tutorial.Context(), Key);
    return autoTutor != nullptr && autoTutor->isCurrent();
}

void TutorialAutoSystem::React(std::vector<SharedEntity*>& entities) {
    // Asked only when the change arrives. Step does not ask again, so switching off during the
    // wait does not stop a routine already started.
    if (!IsOn()) return;
    for (SharedEntity* entity : entities) {
        Platform::Tasks::CancellationToken token = _lifetime.Token();
        // Nothing awaits this task, so the handler is where a failure gets reported.
        Step(*entity, token).Own(token).OnFailed([](std::exception_ptr failure) {
            D::Exception(Tag, Platform::Tasks::DescribeException(failure));
        });
    }
}

Platform::Tasks::Task<> TutorialAutoSystem::Step(SharedEntity& tutorial, Platform::Tasks::CancellationToken token) {
    // Held across the wait: an entity destroyed meanwhile reads as gone, never as another one.
    Platform::Ecs::EntityRef<SharedEntity> held{"TutorialAutoSystem", &tutorial, Platform::Ecs::EOnDestroyed::LetGo};
    // A copy, not a reference, since the component may be replaced during the wait. If the step
    // was "A" and is "B" afterwards, the comparison fails and this routine leaves "B" to the one
    // started for it.
    const std::string step = tutorial.tutorial().Step;
    co_await _scheduler.WaitMilliseconds(WaitMilliseconds, Platform::Tasks::ETimeKind::Real, token);
    // The scene that owns what the routine touches may have gone during the wait.
    if (token.IsCancelled() || !held || !held->hasTutorial() || held->tutorial().Step != step) co_return;
    // No attempt depends on the result of another: all three are made even if the first found
    // something to click. An exception in one skips those after it.
    TryClickDialog();
    TryGoToPosition();
    TryClick();
}

void TutorialAutoSystem::TryClickDialog() {
    const DuderoEntity* dialogue = Ecs::Duderos::DuderoContextExtensions::Find(_dudero, DialogueWindow);
    if (dialogue == nullptr || !dialogue->isActive()) return;
    const auto& options = _dialogue.Options.Value();
    // Checked before front(), which is undefined on an empty list.
    if (options.empty()) return;
    if (Dialogs::OptionBehaviour* first = options.front().Get()) CallMethod(*first, OnClicked);
}

void TutorialAutoSystem::CallMethod(Dialogs::IClickableView& view, const std::string& methodName) {
    // Names are matched by hand, as C++ cannot look up a method by its name; a new name needs its
    // own branch here.
    if (methodName == OnClicked) {
        view.OnClicked();
        return;
    }
    D::Warning(Tag, "no method [" + methodName + "] to call");
}

void TutorialAutoSystem::TryClick() {
    // The click is made by setting the flag on the entity, not by calling a view as the dialogue
    // attempt does.
    if (DuderoEntity* button = GetButton()) button->isClicked(true);
}

DuderoEntity* TutorialAutoSystem::GetButton() {
    for (DuderoEntity* element : _dudero.GetEntities())
        if (element->isPointAt()) return element;
    return nullptr;
}

void TutorialAutoSystem::TryGoToPosition() {
    const Platform::Vector3 point = GetPoint();
    // The zero vector stands for "no target", so a point exactly at the origin is not walked to
    // either.
    if (point != Platform::Vector3{}) _gotoModel.GoToPoint(point);
}

Platform::Vector3 TutorialAutoSystem::GetPoint() {
    // An enabled arrow with a fixed position wins over one that follows a target; a disabled one
    // falls through to the target.
    if (_dudero.hasSceneArrow() && _dudero.sceneArrow().IsEnabled) return _dudero.sceneArrow().Position;
    if (_dudero.hasSceneArrowTarget() && _dudero.sceneArrowTarget().IsEnabled) {
        const SharedEntity* player = _shared.Context().playerEntity();
        // Without a player or a current location the address is built with a default LocationId.
        Plan::LocationId location =
            player != nullptr && player->hasCurrentLocation() ? player->currentLocation().Name : Plan::LocationId();
        const auto& target = _dudero.sceneArrowTarget();
        return _addresses.GetTargetPosition(
            Ecs::Structures::LocationAddress(target.Target, std::move(location), target.Type));
    }
    return {};
}

} // namespace Ui::Cheats
