/*
 * Turns state flags of structures into operate bits, and operate bits into the availability of
 * actions. LockedSystem, BlockedSystem and BuildSystem write bits through
 * StructureContextExtension::SetOperate, while OperateSystem and OperateGameSystem watch the
 * operate component and look up the affected actions by their target's id. The two halves never
 * call each other and share only that component. ShowAllOperateSystem just displays the bits.
 */
#include "world/structures/operate/OperateSystems.h"

#include "ecs/Actions/ActionsContext.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Game/GameMatcher.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Structure/StructureMatcher.h"
#include "platform/ecs/EntityIndex.h"
#include "platform/engine/DebugRecorders.h"
#include "services/logging/D.h"
#include "world/structures/actions/ActionsContextExtensions.h"
#include "world/structures/plan/StructureContextExtension.h"

namespace Ecs::Structures {

namespace {

// The flag is the inverse of the answer: an operable action has Inactive cleared, any other has it
// set.
void SetOperable(ActionsEntity& action, bool operable) {
    ActionsContextExtensions::SetVisibilityForce(action, !operable, EActionVisibility::Inactive);
}

} // namespace

OperateSystem::OperateSystem(const OperateSystemNeeds& needs, StructureContext& structures)
    : AReactiveSystem(
          structures.CreateCollector(StructureMatcher::Operate(), Platform::Ecs::GroupEvent::AddedOrRemoved)),
      Keeps(needs) {}

// The collector also reports removals, so an entity may arrive without the component; React reads
// operate() unchecked and relies on this test.
bool OperateSystem::Filter(StructureEntity* entity) { return entity->hasOperate(); }

void OperateSystem::React(std::vector<StructureEntity*>& entities) {
    for (StructureEntity* structure : entities) {
        const EStructureOperate operate = structure->operate().Type;
        for (ActionsEntity* action : GetEntitiesWithActionTarget(_actions, structure->id().Value)) {
            if (action->hasOperateAt()) SetOperable(*action, action->operateAt().Test(operate));
        }
    }
}

OperateGameSystem::OperateGameSystem(const OperateGameSystemNeeds& needs, GameContext& game)
    : AReactiveSystem(game.CreateCollector(GameMatcher::Operate(), Platform::Ecs::GroupEvent::AddedOrRemoved)),
      Keeps(needs) {}

// Entities flagged as structures are left out here, so their actions never reach the rule check
// and its error log below.
bool OperateGameSystem::Filter(GameEntity* entity) { return entity->hasOperate() && !entity->isStructure(); }

void OperateGameSystem::React(std::vector<GameEntity*>& entities) {
    for (GameEntity* creature : entities) {
        const ::Ecs::Games::EGameOperate operate = creature->operate().Type;
        for (ActionsEntity* action : GetEntitiesWithActionTarget(_actions, creature->id().Value)) {
            if (!action->hasOperateAtGame()) {
                D::Error("[OperateSystem]", "DOES NOT HAVE OPERATE", action->ToString());
                // Skips just this action; the creature's remaining actions are still updated.
                continue;
            }
            SetOperable(*action, action->operateAtGame().Test(operate));
        }
    }
}

LockedSystem::LockedSystem(StructureContext& context)
    : AReactiveSystem(context.CreateCollector(StructureMatcher::Locked(), Platform::Ecs::GroupEvent::AddedOrRemoved)) {}

// The collector watches the Locked flag alone, so a flag change made while the structure has no
// operate component is not mirrored when that component arrives later.
bool LockedSystem::Filter(StructureEntity* entity) { return entity->hasOperate(); }

void LockedSystem::React(std::vector<StructureEntity*>& entities) {
    for (StructureEntity* entity : entities) {
        // The flag is read now, not taken from the event: locked and unlocked again before this
        // runs ends as unlocked.
        StructureContextExtension::SetOperate(*entity, entity->isLocked(), EStructureOperate::Locked);
    }
}

BlockedSystem::BlockedSystem(StructureContext& context)
    : AReactiveSystem(context.CreateCollector(StructureMatcher::Blocked(), Platform::Ecs::GroupEvent::AddedOrRemoved)) {
}

bool BlockedSystem::Filter(StructureEntity* entity) { return entity->isEnabled(); }

void BlockedSystem::React(std::vector<StructureEntity*>& entities) {
    for (StructureEntity* entity : entities) {
        StructureContextExtension::SetOperate(*entity, entity->isBlocked(), EStructureOperate::Blocked);
    }
}

BuildSystem::BuildSystem(StructureContext& context)
    : AReactiveSystem(context.CreateCollector(StructureMatcher::Built(), Platform::Ecs::GroupEvent::AddedOrRemoved)) {}

bool BuildSystem::Filter(StructureEntity* entity) { return entity->isEnabled(); }

void BuildSystem::React(std::vector<StructureEntity*>& entities) {
    for (StructureEntity* entity : entities) {
        // Built and intact gives Built alone, built but broken gives both bits, and not built
        // gives Broken alone. The broken flag is only sampled here: the collector watches Built,
        // so a change of isBroken by itself does not run this system.
        StructureContextExtension::SetOperate(*entity, !entity->isBuilt() || entity->isBroken(),
                                              EStructureOperate::Broken);
        StructureContextExtension::SetOperate(*entity, entity->isBuilt(), EStructureOperate::Built);
    }
}

void ShowAllOperateSystem::GuiRender() {
    _gui.BeginVertical();
    for (StructureEntity* station : GetEntitiesWithStructure(_context, EStructureType::Station)) {
        _gui.BeginHorizontal();
        // Labels only: a click on them does nothing.
        (void)_gui.Button(station->name().Value);
        // A station without operate bits still gets its row, with the name alone.
        if (station->hasOperate()) {
            // A label too (above).
            (void)_gui.Button(
                ::Ecs::Keys::FlagsText(static_cast<std::int64_t>(station->operate().Type), EStructureOperateMembers));
        }
        // Each Begin needs its End, so nothing in the loop may skip this call.
        _gui.EndHorizontal();
    }
    _gui.EndVertical();
}

} // namespace Ecs::Structures
