/*
 * Links traps, repellers and damageable structures to their entities, gives the damageable ones a
 * creature body and puts the player back outside repeller circles. The child behaviours just set
 * flags and components on the structure entity, and the systems find them later through matchers.
 * A damagable flag leads InitializeUmpireSystem to the builder, which makes a Game entity and an
 * Umpire entity under the structure's id, so the id, the NPC and any push-force flag must be on
 * the structure by then. ReppelSystem works apart from this and moves the player in the late
 * phase.
 */
#include "world/structures/creatures/Traps.h"

#include "ai/npc/NpcDatabase.h"
#include "character/entities/UmpireContextExtension.h"
#include "core/collections/APooledList.h"
#include "creatures/GameContextExtensions.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Structure/StructureMatcher.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "ecs/views/IGameBehaviour.h"
#include "platform/core/Exception.h"
#include "world/structures/containers/Shelves.h"
#include "world/structures/plan/PersistentExtensions.h"
#include "world/structures/plan/StructureContextExtension.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace Ecs::Structures {

void TrapBehaviour::Link(StructureEntity& entity) {
    _entity = &entity;
    AEcsBehaviour::Link(entity);
    entity.AddActionId(_actionId);
    entity.AddOffset(_position);
    entity.isIgnoreRotation(_ignoreRotation);
    // The configured angle is relative to the owner's heading in the world: 30 on an object that
    // faces 90 gives 120.
    if (!_ignoreRotation) entity.ReplaceRotation(_rotation + WorldHeading(Owner()));
    if (_hasIconPosition) entity.AddActionIconOffset(_iconPosition);
    // With a radius of zero, the default, the component is left off, so readers have to check for
    // it.
    if (_actionRadius > 0.0f) entity.AddActionRadius(_actionRadius);
    entity.AddPointOfView(_pointOfView);
    entity.ReplaceRadius(std::max(_radius, 0.0f));
    entity.isPersistent(true);
    entity.AddBacklightRadius(_backlightRadius);
    entity.AddBacklightOffset(_backlightOffset);
    entity.AddRadarIcon(_radarIcon);
    entity.isVisibleActionIcon(true);
}

void TrapBehaviour::OnSignal(double /*value*/, bool isActive) {
    if (SignalAnimationBehaviour* animation = _animationBehaviour.Get())
        animation->SetSignal(isActive ? 1.0 : 0.0, isActive);
    // An inactive signal resets the animation but does not set Blocked again. The entity is null
    // before Link and after Unlink, when a signal can still reach the animation.
    if (isActive && _entity != nullptr && _entity->isEnabled()) {
        StructureContextExtension::SetOperate(*_entity, false, EStructureOperate::Blocked);
    }
}

void TrapBehaviour::Save(Saves::LocationSave& save) {
    if (_entity != nullptr) PersistentExtensions::SaveStructure(*_entity, save);
}

void TrapBehaviour::Load(const Saves::LocationSave& save) {
    if (_entity != nullptr) PersistentExtensions::LoadStructure(*_entity, save);
}

void TrapBehaviour::Unlink() {
    // Dropped first, so that Save, Load and OnSignal skip the entity from here on.
    _entity = nullptr;
    Owner().SetActive(false);
    UnlinkChildren(_children);
}

void RepellerStructureBehaviour::Link(StructureEntity& entity, StructureContext& /*context*/) {
    entity.AddReppeller(_form, _playerOnly);
    entity.ReplaceRadius(_radius);
}

void DamagableStructureBehaviour::Link(StructureEntity& entity, StructureContext& /*context*/) {
    entity.isDamagable(true);
}

void PushForceStructureBehaviour::Link(StructureEntity& entity, StructureContext& /*context*/) {
    entity.isUsePushForce(true);
}

std::pair<GameEntity*, UmpireEntity*> DamageableStructureBuilder::Create(StructureEntity& structure) {
    // Both table lookups come before CreateEntity, so a throw from them leaves no half-built body
    // behind.
    const Npc::NpcEntry& entry = _database.GetNpc(structure.npc().Id);
    const std::shared_ptr<Npc::NpcParameters>& parameters = entry.GetParametersToLevel(1);
    // The team first: a missing friendship row throws before anything is made.
    const auto& friendship = _database.GetFriendship(structure.hasTeam() ? structure.team().Value : entry.Team);

    GameEntity& agent = *_game.CreateEntity();
    const InstanceId id = structure.id().Value;
    agent.AddId(id);
    agent.AddNpc(entry.Id);
    agent.AddPosition(structure.hasPosition() ? structure.position().Vector : Platform::Vector3{});
    agent.AddRotation(structure.hasRotation() ? structure.rotation().Angle : 0.0f);
    agent.AddLastCommand(-1);
    agent.AddExitCollisions(0);
    agent.AddExitDestination(Plan::LocationId::None());
    agent.AddMovementParameters(0.0f, 0.0f, 0.0f);
    agent.AddMovementDesire(Platform::Vector2{});
    agent.AddMovementDesireLerp(Platform::Vector3{});
    agent.AddSmoothSpeed(std::make_shared<Zelk::SmoothedValue>(Games::GameContextExtensions::SmoothSpeedSamples));
    agent.isFsm(true);
    Games::GameContextExtensions::CreateSensors(agent, *parameters);
    agent.AddVisibility(1.0f);
    agent.AddTeam(friendship.Id);
    agent.AddHostileTeams(std::vector<Umpire::ETeam>(friendship.Hostile));
    agent.AddCharacterType(entry.Type);
    agent.AddLevel(1);
    // Read once, here: a push-force flag set on the structure after its body exists has no effect
    // on that body.
    if (structure.isUsePushForce()) {
        agent.AddPushForce(entry.PushForce);
        agent.AddPushRadius(PushRadius);
    }
    // The range is stored with its square: 3 goes in as 3 and 9.
    agent.AddAttackSeniorRange(entry.AttackSeniorRange, entry.AttackSeniorRange * entry.AttackSeniorRange);
    agent.isReactOnlyToHostileNoises(entry.ReactOnlyToHostileNoises);
    agent.AddObsoleteAiType(entry.BehaviourTreeType);
    agent.AddNpcDefaultWeapons(std::vector<::Zelk::Storekeeper::ItemId>(parameters->DefaultWeapons));
    // Stays null when the structure has no behaviour, when its scene object is gone or when that
    // object carries no IGameBehaviour. The entry's prefab is then used, and with an empty prefab
    // the body gets no view.
    IGameBehaviour* view = nullptr;
    if (structure.hasBehaviour()) {
        if (Platform::Engine::ABehaviour* behaviour = structure.behaviour().Component.Get())
            view = behaviour->Owner().GetBehaviour<IGameBehaviour>();
    }
    if (view != nullptr) {
        agent.AddBehaviour(view->Handle());
        // The view links before its children, and both see the components added so far. Target
        // points, the operate state and the health bar come after this block, so Link can't read
        // them.
        view->Link(agent);
        for (const auto& child : view->Children()) {
            if (Games::AGameChildBehaviour* part = child.Get()) part->Link(agent);
        }
    } else if (!entry.Prefab.empty()) {
        // A plan's structure carries no creature view of its own: the row's template is the body's
        // view, made as every creature's is.
        agent.AddPrefab(entry.Prefab);
    }
    agent.AddTargetPoints({});
    agent.AddTargetPointType(entry.TargetPointType);
    agent.AddOperate(Games::EGameOperate::Idle);
    agent.AddHealthBar(entry.HealthBarShowType);

    UmpireEntity& umpire = Umpire::UmpireContextExtension::CreateNpc(_umpire, id, entry, parameters);
    umpire.isImmunityToNegativeEffect(entry.IsImmune);
    // The level of the last settings row is the maximum, so the entry needs at least one row:
    // back() on an empty list is undefined.
    umpire.ReplaceMaxLevel(entry.Settings.back()->Level);
    return {&agent, &umpire};
}

InitializeUmpireSystem::InitializeUmpireSystem(const InitializeUmpireSystemNeeds& needs, StructureContext& context)
    : AReactiveSystem(context.CreateCollector(StructureMatcher::Damagable())), Keeps(needs) {}

bool InitializeUmpireSystem::Filter(StructureEntity* entity) { return entity->isDamagable(); }

void InitializeUmpireSystem::React(std::vector<StructureEntity*>& entities) {
    for (StructureEntity* entity : entities) {
        auto [agent, umpire] = _builder.Create(*entity);
        (void)umpire;
        // Set after Create has returned, so the view's Link runs before the body is flagged as a
        // structure.
        agent->isStructure(true);
    }
}

ReppelSystem::ReppelSystem(const ReppelSystemNeeds& needs)
    : Keeps(needs), _repellers(needs._structures.GetGroup(StructureMatcher::Reppeller())) {}

void ReppelSystem::Late() {
    GameEntity* player = _game.playerEntity();
    if (player == nullptr) return;
    Zelk::Extensions::APooledList<StructureEntity*>::Scope repellers(
        Zelk::Extensions::APooledList<StructureEntity*>::Spawn());
    // The group is copied into a pooled list, which the scope holds until the pass ends.
    _repellers.GetEntities(repellers.List());
    for (StructureEntity* repeller : repellers.List()) {
        if (!repeller->reppeller().PlayerOnly) throw Platform::Exception("The method or operation is not implemented.");
        // Repellers act one after another on the position the previous one left, so where circles
        // overlap the last in the list decides.
        Reppel(*player, *repeller);
    }
}

void ReppelSystem::Reppel(GameEntity& creature, const StructureEntity& repeller) {
    // RepellerStructureBehaviour starts with the form Line, so a repeller has to be set to Circle
    // to get past this check.
    if (repeller.reppeller().Form != ERepplerForm::Circle) {
        throw Platform::Exception("The method or operation is not implemented.");
    }
    const Platform::Vector3 centre = repeller.hasPosition() ? repeller.position().Vector : Platform::Vector3{};
    const Platform::Vector3 at = creature.position().Vector;
    const float radius = repeller.hasRadius() ? repeller.radius().Value : 0.0f;
    // From the centre toward the creature, on the ground plane.
    const float dx = at.x - centre.x;
    const float dz = at.z - centre.z;
    const float squared = dx * dx + dz * dz;
    // Comparing squares saves the root for creatures outside. A creature exactly on the edge stays
    // put, and a radius of 0 moves nobody.
    if (squared >= radius * radius) return;
    const float distance = std::sqrt(squared);
    // Exactly on the centre there is no side to be on: out along +x.
    const float ux = distance > 0.0f ? dx / distance : 1.0f;
    const float uz = distance > 0.0f ? dz / distance : 0.0f;
    // Height is kept. With the centre at x 10, z 0, radius 2 and the creature at x 10.6, z 0.8,
    // the distance is 1, the direction (0.6, 0.8) and the new place x 11.2, z 1.6.
    creature.ReplacePosition(Platform::Vector3{centre.x + ux * radius, at.y, centre.z + uz * radius});
}

} // namespace Ecs::Structures
