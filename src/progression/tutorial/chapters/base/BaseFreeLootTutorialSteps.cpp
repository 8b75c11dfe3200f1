/*
 * Runs the free loot of the Base chapter as a chain: a pile is built, the player is led to it by
 * arrow or joystick, then picks it up. The steps hand each other no object; they meet through
 * entity names worked out from the loot number and look the entities up afresh whenever they run.
 * The create step must therefore have finished before the others can find anything. Enter sets up
 * names and guidance, Execute is polled for the result, and Exit takes the guidance down. The
 * building is a coroutine whose outcome reaches Execute through the create step's fields.
 */
#include "progression/tutorial/chapters/base/BaseFreeLootTutorialSteps.h"

#include "ecs/Actions/ActionsContext.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/ecs/EntityIndex.h"
#include "platform/math/Vector3.h"
#include "progression/tutorial/chapters/base/BaseStructureQueries.h"
#include "progression/tutorial/families/GoingGuidance.h"
#include "services/logging/D.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "world/structures/keys/EStructureType.h"
#include "world/structures/plan/StructureBuilder.h"

#include <exception>
#include <memory>
#include <utility>

namespace Ecs::Duderos::Tutorial {

namespace {

using Extensions = DuderoContextExtensions;
namespace Base = Ecs::Tutorial::Base;

constexpr const char* CreateTag = "[BaseCreateFreeLootTutorialStep]";
// LootId returns a reference, so the fallback needs an object that outlives the call. The numbered
// steps override LootId with their own static strings.
const std::string NoLootId;

} // namespace

// --- BaseCreateFreeLootTutorialStep ---

const std::string& BaseCreateFreeLootTutorialStep::LootId() const { return NoLootId; }

void BaseCreateFreeLootTutorialStep::Enter() {
    // A making still under way, a loot already made or one that cannot be made starts nothing: a
    // second making would give a second structure of the same name.
    if (!_lootStructure.empty() || _creating || _refused) return;
    // Set before Create is called: should Create reach its end without suspending, it clears the
    // flag itself, and setting it afterwards would leave it stuck at true.
    _creating = true;
    Platform::Tasks::CancellationToken token = _lifetime.Token();
    // The token is copied into the handler so that it can be asked first, without touching the
    // step; only when it is not cancelled may Refuse be called through this.
    Create(token).Own(token).OnFailed([this, token](std::exception_ptr failure) {
        // A step whose scene has gone is not there to hear of it.
        if (token.IsCancelled()) return;
        Refuse("the loot was not made: " + Platform::Tasks::DescribeException(failure));
    });
}

// Finds the template and the outdoor area, has the builder make the structure, fills it and only
// then publishes its name. The token is taken by value and so lives in the coroutine's own frame,
// where it can still be read after the step is gone.
Platform::Tasks::Task<> BaseCreateFreeLootTutorialStep::Create(Platform::Tasks::CancellationToken token) {
    const std::string& lootId = LootId();
    // For loot "1" the template sought is "Outdoor.FreeLoot_resource_branch_Tutorial_01". It
    // supplies only the position.
    const StructureEntity* placeholder = GetEntityWithName(_structures, FreeLootNames::Template(lootId));
    if (placeholder == nullptr) {
        Refuse("no template [" + FreeLootNames::Template(lootId) + "]");
        co_return;
    }
    // The first outdoor structure found serves as the parent; its id is needed for the builder, so
    // one without an id counts as missing.
    const auto& outdoors = GetEntitiesWithStructure(_structures, Structures::EStructureType::Outdoor);
    const StructureEntity* outdoor = outdoors.Empty() ? nullptr : *outdoors.begin();
    if (outdoor == nullptr || !outdoor->hasId()) {
        Refuse("no outdoor structure for [" + FreeLootNames::Loot(lootId) + "]");
        co_return;
    }
    // A template without a position is no refusal: the loot is then made at a default Vector3.
    const Platform::Vector3 position =
        placeholder->hasPosition() ? placeholder->position().Vector : Platform::Vector3{};
    // Loot "1" is asked for as "Outdoor.Branch_01" with the scene object "FreeLootDynamicBranch",
    // which gives the name "Outdoor.Branch_01.FreeLootDynamicBranch" that the later steps look up.
    StructureEntity* made = co_await _builder.Instantiate(outdoor->id().Value, FreeLootNames::Loot(lootId),
                                                          FreeLootNames::SceneObject, position);
    // The scene, and this step with it, may have gone while the loot was being made.
    if (token.IsCancelled()) co_return;
    // A nameless structure is refused too, since Execute could never find it by name.
    if (made == nullptr || !made->hasName()) {
        Refuse("the builder made no structure for [" + FreeLootNames::Loot(lootId) + "]");
        co_return;
    }
    // Each making gets a vector of its own, so no two loots share one content list.
    auto content = std::make_shared<std::vector<Blueprints::Ingredient>>();
    content->push_back(_ingredient);
    made->ReplaceContent(std::move(content));
    // Execute takes a filled name as the sign that the loot is made, so the name is set after the
    // content; the other way round the step could pass with the log not yet in it.
    _lootStructure = made->name().Value;
    _creating = false;
}

// Ends a making without a loot. Once _refused is set, Enter starts no further try and
// _lootStructure stays empty, which keeps Execute at InProgress.
void BaseCreateFreeLootTutorialStep::Refuse(const std::string& why) {
    _creating = false;
    if (_refused) return;
    _refused = true;
    D::Error(CreateTag, Id(), why);
}

// A name alone does not pass the step: the structure must also be found under it at this moment.
EPathProcessResult BaseCreateFreeLootTutorialStep::Execute() {
    if (_lootStructure.empty()) return EPathProcessResult::InProgress;
    return GetEntityWithName(_structures, _lootStructure) != nullptr ? EPathProcessResult::Success
                                                                     : EPathProcessResult::InProgress;
}

// --- BaseGoToFreeLootTutorialStep ---

const std::string& BaseGoToFreeLootTutorialStep::LootId() const { return NoLootId; }

// Only the names are prepared here; the arrow is left to Execute, which looks the loot up on each
// call.
void BaseGoToFreeLootTutorialStep::Enter() {
    Going::ShowHud(_dudero);
    _lootStructure = FreeLootNames::Structure(LootId());
    _lootAction = FreeLootNames::Action(LootId());
}

void BaseGoToFreeLootTutorialStep::Exit() { Extensions::ResetUiPath(_dudero); }

EPathProcessResult BaseGoToFreeLootTutorialStep::Execute() {
    StructureEntity* loot = GetEntityWithName(_structures, _lootStructure);
    if (loot == nullptr) return EPathProcessResult::Failed;
    // Besides a loot used or signalled, its pick-up action on screen is enough: the player is then
    // close enough for the pick-up step to take over.
    if (Base::IsUsed(loot) || Base::IsSignalled(loot) || Base::IsOnScreen(GetEntityWithName(_actions, _lootAction)))
        return EPathProcessResult::Success;
    Base::KeepArrowOn(_dudero, loot);
    return EPathProcessResult::InProgress;
}

// --- BasePickupFreeLootTutorialStep ---

const std::string& BasePickupFreeLootTutorialStep::LootId() const { return NoLootId; }

void BasePickupFreeLootTutorialStep::Enter() {
    _lootStructure = FreeLootNames::Structure(LootId());
    _lootAction = FreeLootNames::Action(LootId());
    Going::ShowHud(_dudero);
    Extensions::StartPointAt(_dudero, FreeLootPrimaryButton);
    // The arrow goes to the pick-up action, not to the structure as in the go-to step. With no
    // such action yet, no arrow is laid here.
    if (ActionsEntity* pickUp = GetEntityWithName(_actions, _lootAction)) Going::AimAt(_dudero, pickUp);
}

void BasePickupFreeLootTutorialStep::Exit() {
    Extensions::StopPointAt(_dudero, FreeLootPrimaryButton);
    Going::ClearGuidance(_dudero);
}

// Success is tested first: a loot just taken may no longer show its action, and would otherwise be
// reported as Failed.
EPathProcessResult BasePickupFreeLootTutorialStep::Execute() {
    const StructureEntity* loot = GetEntityWithName(_structures, _lootStructure);
    if (Base::IsSignalled(loot) || Base::IsUsed(loot)) return EPathProcessResult::Success;
    return Base::IsShownOnScreen(GetEntityWithName(_actions, _lootAction)) ? EPathProcessResult::InProgress
                                                                           : EPathProcessResult::Failed;
}

// --- ABaseHoldJoystickToFreeLootTutorialStep ---

void ABaseHoldJoystickToFreeLootTutorialStep::Enter() {
    AHoldJoystickToMoveTutorialStep::Enter();
    if (StructureEntity* loot = GetEntityWithName(_structures, LootStructure())) Going::AimAt(_dudero, loot);
}

EPathProcessResult ABaseHoldJoystickToFreeLootTutorialStep::Execute() {
    // Tested before the loot is looked up, so an action on screen passes even when the structure
    // is not found. Of the three hold-joystick steps only the third names an action; the null test
    // keeps the others from dereferencing it.
    if (const std::string* action = LootAction();
        action != nullptr && Base::IsOnScreen(GetEntityWithName(_actions, *action)))
        return EPathProcessResult::Success;
    const StructureEntity* loot = GetEntityWithName(_structures, LootStructure());
    if (loot == nullptr) return EPathProcessResult::Failed;
    // The loot's own state goes before the joystick rule of the base class, which decides only
    // while the loot is there and unused.
    if (Base::IsUsed(loot)) return EPathProcessResult::Success;
    return AHoldJoystickToMoveTutorialStep::Execute();
}

} // namespace Ecs::Duderos::Tutorial
