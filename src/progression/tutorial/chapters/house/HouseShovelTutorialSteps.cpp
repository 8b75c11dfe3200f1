/*
 * Puts a real shovel where the scene holds a placeholder, leads the player to it, then on to the
 * barricade it is needed for. Making the shovel is asynchronous, so its id serves as the link: it
 * is none until the shovel exists, and both the aiming and the walk's Execute look the entity up
 * by it. The later steps find their targets by name and point at the action button between Enter
 * and Exit. A used barricade also passes both shovel steps, since the shovel is then no longer
 * needed.
 */
#include "progression/tutorial/chapters/house/HouseShovelTutorialSteps.h"

#include "ecs/Actions/ActionsContext.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/math/Vector3.h"
#include "progression/tutorial/chapters/house/HouseStepQueries.h"
#include "progression/tutorial/families/GoingGuidance.h"
#include "services/logging/D.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "world/stations/keys/Ingredient.h"
#include "world/structures/plan/StructureBuilder.h"

#include <exception>
#include <memory>
#include <vector>

namespace Ecs::Tutorial::House {

namespace {

constexpr const char* Tag = "[HouseGoToShovelTutorialStep]";

} // namespace

void HouseGoToShovelTutorialStep::Enter() {
    // On a later entry the shovel already exists, so only the guidance has to be set up again.
    if (_shovel != InstanceId::None()) {
        AimAtShovel();
        return;
    }
    if (_initialized) return;
    // Set before the making starts, so an Enter that comes while the shovel is still being made
    // does not start a second one.
    _initialized = true;
    MakeShovel(_lifetime.Token()).Own(_lifetime.Token()).OnFailed([](std::exception_ptr failure) {
        D::Error(Tag, "the shovel was not made:", Platform::Tasks::DescribeException(failure));
    });
}

// Without a placeholder that has both a parent and a name, this ends quietly: nothing is made,
// nothing is logged and the id stays none.
Platform::Tasks::Task<> HouseGoToShovelTutorialStep::MakeShovel(Platform::Tasks::CancellationToken token) {
    StructureEntity* placeholder = GetEntityWithPlaceholder(_structures, Placeholder);
    if (placeholder == nullptr || !placeholder->hasParent() || !placeholder->hasName()) co_return;
    // Parent, name and position are copied before the co_await, so the placeholder is not touched
    // after the coroutine resumes, when its pointer may no longer hold. A placeholder without a
    // position gives a default vector.
    const InstanceId parent = placeholder->parent().Id;
    std::string name = placeholder->name().Value;
    const Platform::Vector3 position =
        placeholder->hasPosition() ? placeholder->position().Vector : Platform::Vector3{};
    StructureEntity* shovel = co_await _builder.Instantiate(parent, std::move(name), Template, position);
    // The scene, and this step with it, may have gone while the shovel was being made.
    if (token.IsCancelled() || shovel == nullptr || !shovel->hasId()) co_return;
    // The id is kept instead of the pointer, and the entity is looked up anew at each use.
    _shovel = shovel->id().Value;
    // The shovel is a container holding exactly one of the tool.
    auto content = std::make_shared<std::vector<Blueprints::Ingredient>>();
    content->push_back(Blueprints::Ingredient{Zelk::Storekeeper::ItemId(Tool), 1});
    shovel->ReplaceContent(std::move(content));
    shovel->isPersistent(false);
    // The Enter that started the making returned before there was a shovel to aim at, so the
    // aiming is done here.
    AimAtShovel();
}

void HouseGoToShovelTutorialStep::AimAtShovel() {
    Duderos::Tutorial::Going::AimAt(_dudero, GetEntityWithId(_structures, _shovel));
}

EPathProcessResult HouseGoToShovelTutorialStep::Execute() {
    // Without a shovel there is nothing to walk to, and the step passes instead of holding up the
    // tutorial.
    if (_shovel == InstanceId::None()) return EPathProcessResult::Success;
    const StructureEntity* shovel = GetEntityWithId(_structures, _shovel);
    if (IsSignalled(shovel) || IsUsed(_structures, Barricade)) return EPathProcessResult::Success;
    const ActionsEntity* pickUp = GetEntityWithName(_actions, ShovelPickUp);
    // The walk goes on only while the pick-up action exists without a highlight; an action that is
    // absent ends it too.
    if (pickUp != nullptr && !pickUp->isHighlighted()) return EPathProcessResult::InProgress;
    // The player stands at the shovel.
    return EPathProcessResult::Success;
}

void HousePickUpShovelTutorialStep::Enter() { Duderos::DuderoContextExtensions::StartPointAt(_dudero, ActionButton); }

void HousePickUpShovelTutorialStep::Exit() { Duderos::DuderoContextExtensions::StopPointAt(_dudero, ActionButton); }

EPathProcessResult HousePickUpShovelTutorialStep::Execute() {
    const StructureEntity* shovel = GetEntityWithName(_structures, Shovel);
    // These come before the highlight check because a shovel already taken may have no highlighted
    // action, and would then send the player back.
    if (shovel == nullptr || IsUsed(shovel) || IsUsed(_structures, Barricade)) return EPathProcessResult::Success;
    return IsHighlighted(GetEntityWithName(_actions, ShovelPickUp)) ? EPathProcessResult::InProgress
                                                                    : EPathProcessResult::Failed;
}

// A barricade already used or signalled ends the walk before the base step can guide the player to
// it.
EPathProcessResult HouseGoToFirstBarricadeTutorialStep::Execute() {
    const StructureEntity* barricade = GetEntityWithName(_barricades, Barricade);
    if (IsUsed(barricade) || IsSignalled(barricade)) return EPathProcessResult::Success;
    return AGotoTutorialStep::Execute();
}

void HouseDismantleBarricadeTutorialStep::Enter() {
    Duderos::DuderoContextExtensions::StartPointAt(_dudero, ActionButton);
}

void HouseDismantleBarricadeTutorialStep::Exit() {
    Duderos::DuderoContextExtensions::StopPointAt(_dudero, ActionButton);
}

EPathProcessResult HouseDismantleBarricadeTutorialStep::Execute() {
    // Only the signal counts as done here, whereas the walk before it also accepts a used
    // barricade. Without the signal, the action leaving the screen fails the step.
    if (IsSignalled(GetEntityWithName(_structures, Barricade))) return EPathProcessResult::Success;
    return IsShownOnScreen(GetEntityWithName(_actions, BarricadeAction)) ? EPathProcessResult::InProgress
                                                                         : EPathProcessResult::Failed;
}

} // namespace Ecs::Tutorial::House
