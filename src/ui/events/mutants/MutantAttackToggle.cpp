/*
 * Switches the base between normal play and attack mode with a single flag, applied in turn to
 * structures, characters, the HUD and the dog. Each step looks up its own entities at the time of
 * the call and keeps no record of what it changed, so switching off repeats the same search with
 * the opposite value. The two scratch containers are shared by all calls and must be empty when a
 * step starts.
 */
#include "ui/events/mutants/MutantAttackToggle.h"

#include "ai/npc/entities/NpcContextProvider.h"
#include "ai/npc/keys/NpcIdConstant.h"
#include "core/strategies/OperateFlags.h"
#include "creatures/GameContextExtensions.h"
#include "ecs/Actions/ActionsContext.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Npc/NpcContext.h"
#include "ecs/Npc/NpcEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/ecs/EntityIndex.h"
#include "progression/incidents/IncidentContextExtensions.h"
#include "services/logging/D.h"
#include "startup/scenes/SceneNames.h"
#include "ui/hud/organizer/OrganizerHudPanel.h"

#include <string>

namespace Ui::MutantAttack {

namespace {

using Ecs::Games::EGameOperate;

// Both incident bits at once: the characters stop offering their actions while the base fights.
constexpr auto IncidentBits = static_cast<EGameOperate>(static_cast<std::int32_t>(EGameOperate::Incident) |
                                                        static_cast<std::int32_t>(EGameOperate::IncidentInProgress));

} // namespace

MutantAttackToggle::MutantAttackToggle(const MutantAttackToggleNeeds& needs, Ecs::Npc::NpcContextProvider& npc)
    : Keeps(needs), _npc(npc.Context()) {
    D::Log("[MutantAttackToggle]", "Разобраться с зависимостью на него");
}

void MutantAttackToggle::Toggle(bool isUnderAttack) {
    ToggleStructures(isUnderAttack);
    ToggleGameActions(isUnderAttack);
    ToggleInterface(isUnderAttack);
    TogglePet(isUnderAttack);
}

void MutantAttackToggle::ToggleStructures(bool isUnderAttack) {
    // A snapshot: the flag's listeners may add or change structures while we walk.
    _structures.GetEntities(_snapshot);
    for (StructureEntity* structure : _snapshot)
        if (Ecs::Incidents::IncidentContextExtensions::IsSuitableForMutantAttack(*structure))
            structure->isIncidentBlocked(isUnderAttack);
    // Dropped at once, so no structure pointer outlives the walk.
    _snapshot.clear();
}

void MutantAttackToggle::ToggleGameActions(bool isUnderAttack) {
    // Several actions may point at one character: each is switched once.
    for (ActionsEntity* action : GetEntitiesWithOwnerType(_actions, Ecs::Structures::EOwnerType::Game)) {
        // An action without a target has no character behind it to switch.
        if (!action->hasActionTarget()) continue;
        const InstanceId target = action->actionTarget().Id;
        // The insert reports false for an id already seen: three actions aimed at one character
        // give one SetOperate call.
        if (!_handled.insert(static_cast<std::int32_t>(target)).second) continue;
        if (GameEntity* agent = GetEntityWithId(_game, target))
            Ecs::Games::GameContextExtensions::SetOperate(*agent, IncidentBits, isUnderAttack);
    }
    // Without this clear, the call that ends the attack would find every id already handled and
    // leave those characters blocked.
    _handled.clear();
}

void MutantAttackToggle::ToggleInterface(bool isUnderAttack) {
    // Only the entry changes; the panel applies the whole map the next time it shows.
    Ui::Hud::OrganizerButtonElements buttons = _organizer.Buttons.Value();
    // Points into the local copy, so it must not be used once the copy has been moved back into
    // the panel.
    Ui::Hud::OrganizerButtonElement* building = buttons.Find(Ecs::Shared::EHudOrganizerButton::Building);
    // A map without this button is left as it is, and nothing is written back.
    if (building == nullptr) return;
    building->Visible = !isUnderAttack;
    _organizer.Buttons.SetValueWithoutNotify(std::move(buttons));
}

// The dog changes only while its whereabouts name the base. This holds in both directions: a dog
// that is elsewhere when the attack ends keeps the states it has.
void MutantAttackToggle::TogglePet(bool isUnderAttack) {
    NpcEntity* dog = GetEntityWithNpcId(_npc, Ecs::Npc::NpcIdConstant::Dog());
    if (dog == nullptr || !dog->hasWhereabouts() ||
        dog->whereabouts().Name.ToString() != Ecs::Databases::LocationName::Base)
        return;
    if (isUnderAttack) {
        // The two states are set as a pair, Follow with Helps and Stay with Default; changing one
        // alone would leave the dog's general state at odds with its part in the fight.
        dog->ReplaceNpcState(Ecs::Npc::ENpcState::Follow);
        dog->ReplacePetStateDuringMutantAttack(Ecs::Npc::EPetStateDuringMutantAttack::Helps);
    } else {
        dog->ReplaceNpcState(Ecs::Npc::ENpcState::Stay);
        dog->ReplacePetStateDuringMutantAttack(Ecs::Npc::EPetStateDuringMutantAttack::Default);
    }
}

} // namespace Ui::MutantAttack
