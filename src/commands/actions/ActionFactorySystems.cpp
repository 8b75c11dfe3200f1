/*
 * Turns newly built structures and creatures into action entities that agents can be sent to. Each
 * reactive system collects entities when a component appears, narrows them in Filter and, in
 * React, looks up an action set in the database and creates one action per entry. Doors and stairs
 * get actions on each open side and, like passages, a record of the two rooms they join, so those
 * rooms must already exist as structures. Two further systems work on the actions themselves: one
 * clears the used flag when an animation command ends, the other hands new action ids to the icon
 * presenter.
 */
#include "commands/actions/ActionFactorySystems.h"

#include "ai/navigation/NavGraphPathExtensions.h"
#include "commands/keys/Ecs/Humans/Enums/EHumanState.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Actions/ActionsMatcher.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/Command/CommandMatcher.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Game/GameMatcher.h"
#include "ecs/Npc/NpcEntity.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Structure/StructureMatcher.h"
#include "platform/core/Exception.h"
#include "platform/ecs/EntityIndex.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/WorldPose.h"
#include "platform/tasks/Scheduler.h"
#include "world/structures/actions/ActionsDatabase.h"
#include "world/structures/creatures/Doors.h"
#include "world/structures/destruction/WorldIconsPanelPresenter.h"
#include "world/structures/plan/StructureTransforms.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <utility>

namespace Ecs::Structures {

namespace {

using Ecs::Humans::Enums::EHumanState;

// Used for a door that has no action id of its own; stairs choose their fallback by direction
// instead.
const ActionId DoorDefaultAction("Unblock.LockpickDoor");
// AddSide applies this to stairs as well, so a change moves the icons of both.
const Platform::Vector3 DoorIconOffset{0.0f, 2.0f, 0.0f};

// Serves the error messages below; a structure without a name is reported by its id.
std::string NameOf(const StructureEntity& structure) {
    return structure.hasName() ? structure.name().Value : structure.id().Value.ToString();
}

// Three cases end in the same exception: no behaviour component, an empty component reference, and
// a behaviour of another type. The dynamic_cast yields null for the last two, so the returned
// reference is always bound to a real connection.
const IRoomConnection& ConnectionOf(const StructureEntity& structure) {
    const IRoomConnection* connection =
        structure.hasBehaviour() ? dynamic_cast<const IRoomConnection*>(structure.behaviour().Component.Get())
                                 : nullptr;
    if (connection == nullptr) {
        throw Platform::Exception("[ActionFactory] Structure \"" + NameOf(structure) +
                                  "\" joins two rooms but its behaviour is no room connection!");
    }
    return *connection;
}

// The room's structure, null when the side has no room.
StructureEntity* RoomOf(StructureContext& structures, const StructureEntity& connection, const SceneObjectRef& room) {
    // An unset room is a legal side and gives null, while a room object with no structure entity
    // is an error. A room must therefore be registered before the door, stairs or passage that
    // names it is handled.
    const Platform::Engine::SceneObject* object = room.Get();
    if (object == nullptr) return nullptr;
    StructureEntity* found = GetEntityWithInstanceId(structures, object->InstanceId());
    if (found == nullptr) {
        throw Platform::Exception("[ActionFactory] Room \"" + object->Name() + "\" of \"" + NameOf(connection) +
                                  "\" was not built as a structure!");
    }
    return found;
}

// A side without a room is stored as the None id, so a passage record can be written with one or
// both sides missing.
InstanceId IdOf(const StructureEntity* room) { return room != nullptr ? room->id().Value : InstanceId::None(); }

// Replace is used so that a structure handled a second time overwrites its record.
void RecordPassage(StructureEntity& structure, const StructureEntity* first, const StructureEntity* second,
                   const IRoomConnection& connection) {
    const auto [from, to] = connection.Positions();
    structure.ReplacePassage(IdOf(first), IdOf(second));
    structure.ReplacePassagePositions(from, to);
}

// One side of a door or stair: the actions of the set at that side's point, leading to the far one.
struct Side {
    // Must not be null: AddSide reads its id without a check, and the callers test it first.
    const StructureEntity* room;
    // Holds the side and the room's name, which tells apart the actions that one set yields on the
    // two sides.
    std::string suffix;
    // 1 for the first room's side and -1 for the second's; it only turns the facing.
    float sign;
    // Where the agent stands to act, before it is snapped to the navmesh.
    Platform::Vector3 near;
    // The point on the other side, stored as the action's offset exactly as given.
    Platform::Vector3 far;
};

// Called at most once per side, so a door open on both sides gets the whole set twice, with
// different suffixes, parents and facings.
void AddSide(ActionsContext& actions, const ActionsDatabase& database, const StructureEntity& structure,
             const ActionId& set, const Side& side, float yaw, const NavmeshSnap& snap) {
    for (const ActionEntry& entry : database.GetAction(set, EOwnerType::Structure).Actions) {
        ActionsEntity& action = ActionsContextExtensions::CreateAction(actions, structure, entry,
                                                                       database.GetActionType(entry.Type), side.suffix);
        // The parent is the room on this side, not the door or stairs, so a lookup by parent finds
        // the action under that room.
        action.ReplaceParent(side.room->id().Value);
        const Platform::Vector3 position = snap(side.near);
        // The two sides face opposite ways: with a yaw of 30 the first side gets -60 and the
        // second 120.
        ActionsContextExtensions::SetPosition(action, position, yaw - side.sign * 90.0f);
        action.AddOffset(side.far);
        action.AddActionIconOffset(DoorIconOffset);
        // The icon starts from the snapped position, so it stays above the point where the agent
        // will stand.
        action.ReplaceActionIconPosition(position + DoorIconOffset);
    }
}

// The room reference is read without a null check, so call this only after RoomOf has returned a
// structure for the same room.
std::string SideSuffix(const char* side, const SceneObjectRef& room) { return std::string(side) + room.Get()->Name(); }

// Needs a behaviour that is present and set. The door and stairs systems ensure this by calling
// ConnectionOf first, which throws otherwise.
Platform::Engine::WorldPose PoseOfStructure(const StructureEntity& structure) {
    return Platform::Engine::PoseOf(structure.behaviour().Component.Get()->Owner());
}

// Shared by the general, station and stash systems. It only adds actions and does not look for
// ones made earlier for the same structure.
void CreateSetActions(ActionsContext& actions, const ActionsDatabase& database, const StructureEntity& structure,
                      const NavmeshSnap& snap) {
    // A structure made at run time without a set offers nothing.
    if (!structure.hasActionId()) return;
    for (const ActionEntry& entry : database.GetAction(structure.actionId().Value, EOwnerType::Structure).Actions) {
        ActionsContextExtensions::CreateActionWithOffset(actions, structure, entry, database.GetActionType(entry.Type),
                                                         snap);
    }
}

// The component is tested before its type is read, so an entity that has lost Structure since it
// was collected is simply refused.
bool IsOfType(const StructureEntity* entity, EStructureType type) {
    return entity->hasStructure() && entity->structure().Type == type;
}

} // namespace

// TMore passes extra base interfaces through to the reactive system, so a derived factory can also
// be disposable without inheriting twice. The navigation pair is bundled into _snap, which places
// new actions.
template <typename... TMore>
AStructureActionsFactory<TMore...>::AStructureActionsFactory(StructureContext& structures,
                                                             const Platform::Ecs::Matcher& trigger,
                                                             ActionsContext& actions, ActionsDatabase& database,
                                                             Extensions::NavGraphPathExtensions& navigation,
                                                             Platform::Nav::ActiveNavigation& active)
    : Ecs::AReactiveSystem<StructureEntity, TMore...>(structures.CreateCollector(trigger)), _structures(structures),
      _actions(actions), _database(database), _snap(navigation, active) {}

// The constructor is defined in this source file, so each base list in use needs its own
// instantiation here; a factory with another list would fail to link without one.
template class AStructureActionsFactory<>;
template class AStructureActionsFactory<Platform::Di::IDisposable>;

ResetActionSystem::ResetActionSystem(const ResetActionSystemNeeds& needs, CommandContext& commands)
    : AReactiveSystem(commands.CreateCollector(CommandMatcher::Destroyed())), Keeps(needs) {}

// Every destroyed command reaches this point, but only one with an owner, a target and an
// animation type passes. React reads the owner and target without checking, so those tests must
// stay.
bool ResetActionSystem::Filter(CommandEntity* entity) {
    static constexpr std::array Animations{EHumanState::Animation,           EHumanState::AnimationNoPause,
                                           EHumanState::LongAnimation,       EHumanState::PlayLongAnimation,
                                           EHumanState::PlayLoopedAnimation, EHumanState::LongAnimationPlain,
                                           EHumanState::WaitAnimation};
    // The flag is tested again because it may have changed between collection and this call.
    return entity->isDestroyed() && entity->hasOwner() && entity->hasTarget() && entity->hasAction() &&
           std::find(Animations.begin(), Animations.end(), entity->action().Type) != Animations.end();
}

void ResetActionSystem::React(std::vector<CommandEntity*>& entities) {
    for (const CommandEntity* command : entities) {
        // The action is released only while the command's owner still exists in the game context;
        // a target that is already gone is skipped as well.
        if (GetEntityWithId(_game, command->owner().Id) == nullptr) continue;
        if (ActionsEntity* action = GetEntityWithId(_actions, command->target().Id)) action->isUsed(false);
    }
}

PassageFactorySystem::PassageFactorySystem(const PassageFactorySystemNeeds& needs)
    : AReactiveSystem(needs._structures.CreateCollector(StructureMatcher::Structure())), Keeps(needs) {}

// The collector reacts to any structure, so the type has to be narrowed here.
bool PassageFactorySystem::Filter(StructureEntity* entity) { return IsOfType(entity, EStructureType::Passage); }

void PassageFactorySystem::React(std::vector<StructureEntity*>& entities) {
    for (StructureEntity* passage : entities) {
        // A plain passage offers no actions and only gets its room ids and positions. An exception
        // for one passage also stops the rest of the list.
        const IRoomConnection& connection = ConnectionOf(*passage);
        const auto [first, second] = connection.Rooms();
        RecordPassage(*passage, RoomOf(_structures, *passage, first), RoomOf(_structures, *passage, second),
                      connection);
    }
}

DoorActionsFactorySystem::DoorActionsFactorySystem(StructureContext& structures, ActionsContext& actions,
                                                   ActionsDatabase& database,
                                                   Extensions::NavGraphPathExtensions& navigation,
                                                   Platform::Nav::ActiveNavigation& active)
    : AStructureActionsFactory(structures, StructureMatcher::Structure(), actions, database, navigation, active) {}

bool DoorActionsFactorySystem::Filter(StructureEntity* entity) { return IsOfType(entity, EStructureType::Door); }

void DoorActionsFactorySystem::React(std::vector<StructureEntity*>& entities) {
    for (StructureEntity* door : entities) {
        // The connection is resolved before anything is created, so a door with a wrong behaviour
        // or an unbuilt room throws without leaving half of its actions behind.
        const IRoomConnection& connection = ConnectionOf(*door);
        const auto [firstObject, secondObject] = connection.Rooms();
        const auto [addFirst, addSecond] = connection.AddActions();
        const StructureEntity* first = RoomOf(_structures, *door, firstObject);
        const StructureEntity* second = RoomOf(_structures, *door, secondObject);
        // One set serves both sides of a door; only the suffix, parent, points and facing differ.
        const ActionId set = door->hasActionId() ? door->actionId().Value : DoorDefaultAction;
        const Platform::Engine::WorldPose pose = PoseOfStructure(*door);
        // The door's own right axis after rotation; the first room is taken to lie on this side.
        const Platform::Vector3 right = pose.rotation * Platform::Vector3::Right();
        const float yaw = YawDegrees(pose.rotation);
        // A side needs both a room and the connection's permission. For a door at x = 5 whose
        // right axis is (1, 0, 0), this side acts at x = 6 and leads to x = 4.
        if (first != nullptr && addFirst) {
            AddSide(_actions, _database, *door, set,
                    {first, SideSuffix("Enter", firstObject), 1.0f, pose.position + right, pose.position - right}, yaw,
                    _snap);
        }
        // The mirror of the first side: the near and far points are swapped and the sign is
        // negative.
        if (second != nullptr && addSecond) {
            AddSide(_actions, _database, *door, set,
                    {second, SideSuffix("Exit", secondObject), -1.0f, pose.position - right, pose.position + right},
                    yaw, _snap);
        }
        // Recorded even when neither side received actions, so the link between the rooms does not
        // depend on AddActions.
        RecordPassage(*door, first, second, connection);
    }
}

StairsActionsFactorySystem::StairsActionsFactorySystem(StructureContext& structures, ActionsContext& actions,
                                                       ActionsDatabase& database,
                                                       Extensions::NavGraphPathExtensions& navigation,
                                                       Platform::Nav::ActiveNavigation& active)
    : AStructureActionsFactory(structures, StructureMatcher::Structure(), actions, database, navigation, active) {}

bool StairsActionsFactorySystem::Filter(StructureEntity* entity) { return IsOfType(entity, EStructureType::Stairs); }

void StairsActionsFactorySystem::React(std::vector<StructureEntity*>& entities) {
    for (StructureEntity* stairs : entities) {
        const IRoomConnection& connection = ConnectionOf(*stairs);
        const auto [firstObject, secondObject] = connection.Rooms();
        const auto [addFirst, addSecond] = connection.AddActions();
        // The first position belongs to the first room and is treated as the bottom. Unlike doors,
        // stairs take their points from the connection and use the pose only for the yaw.
        const auto [lower, upper] = connection.Positions();
        const StructureEntity* first = RoomOf(_structures, *stairs, firstObject);
        const StructureEntity* second = RoomOf(_structures, *stairs, secondObject);
        const float yaw = YawDegrees(PoseOfStructure(*stairs).rotation);
        if (first != nullptr && addFirst) {
            // Without an id of its own, the side at the lower point offers the upward set and the
            // side at the upper point the downward one; an own id replaces both.
            const ActionId set = stairs->hasActionId() ? stairs->actionId().Value : ActionId("Stairs.Upward");
            AddSide(_actions, _database, *stairs, set, {first, SideSuffix("Enter", firstObject), 1.0f, lower, upper},
                    yaw, _snap);
        }
        if (second != nullptr && addSecond) {
            const ActionId set = stairs->hasActionId() ? stairs->actionId().Value : ActionId("Stairs.Downward");
            AddSide(_actions, _database, *stairs, set, {second, SideSuffix("Exit", secondObject), -1.0f, upper, lower},
                    yaw, _snap);
        }
        RecordPassage(*stairs, first, second, connection);
    }
}

ActionsFactorySystem::ActionsFactorySystem(const ActionsFactorySystemNeeds& needs, StructureContext& structures,
                                           ActionsContext& actions, ActionsDatabase& database,
                                           Extensions::NavGraphPathExtensions& navigation,
                                           Platform::Nav::ActiveNavigation& active)
    : AStructureActionsFactory(structures, StructureMatcher::Structure(), actions, database, navigation, active),
      Keeps(needs) {}

// Doors, stairs, stations, stashes and passages are left out because other systems here handle
// them; listing one of them would create its actions twice. A type added to the enum gets no
// actions from this system until it is listed.
bool ActionsFactorySystem::Filter(StructureEntity* entity) {
    if (!entity->hasStructure()) return false;
    switch (entity->structure().Type) {
    case EStructureType::Dummy:
    case EStructureType::Item:
    case EStructureType::Container:
    case EStructureType::Barricade:
    case EStructureType::Dialogue:
    case EStructureType::Trap:
    case EStructureType::Gate:
    case EStructureType::BlockerDialog:
    case EStructureType::DailyDrop:
    case EStructureType::Resource:
    case EStructureType::Npc:
    case EStructureType::Corpse:
    case EStructureType::LootboxChest:
    case EStructureType::Loot:
    case EStructureType::RaidDoor:
        return true;
    default:
        return false;
    }
}

void ActionsFactorySystem::React(std::vector<StructureEntity*>& entities) {
    for (const StructureEntity* structure : entities) {
        CreateSetActions(_actions, _database, *structure, _snap);
        // The id is passed rather than the pointer, since the structure may be destroyed before
        // the wait ends.
        Platform::Tasks::Task<> activation = ActivateLater(structure->id().Value);
        // It runs on its own, tied to the system's lifetime; nothing waits for it.
        (void)activation;
    }
}

Platform::Tasks::Task<> ActionsFactorySystem::ActivateLater(InstanceId id) {
    // The wait runs in real time, so game time scaling does not stretch it, and the lifetime's
    // token ties it to this system.
    co_await _scheduler.WaitMilliseconds(ActivationDelayMilliseconds, Platform::Tasks::ETimeKind::Real,
                                         _lifetime.Token());
    // Everything is looked up afresh after the wait. A structure that is gone, has no parent or
    // whose parent is gone keeps its active state as it is.
    StructureEntity* structure = GetEntityWithId(_structures, id);
    if (structure == nullptr || !structure->hasParent()) co_return;
    const StructureEntity* parent = GetEntityWithId(_structures, structure->parent().Id);
    if (parent == nullptr) co_return;
    // The parent's state is read once, so the structure and its actions all receive the same value
    // even if a listener changes the parent meanwhile.
    const bool active = parent->isActive();
    structure->isActive(active);
    // A copy: an Active listener may add or remove actions.
    _buffer.clear();
    // No suspension point follows, so several of these tasks can share _buffer without one
    // clearing it while another is walking it.
    for (ActionsEntity* action : GetEntitiesWithActionTarget(_actions, id)) _buffer.push_back(action);
    for (ActionsEntity* action : _buffer) action->isActive(active);
}

StationActionFactorySystem::StationActionFactorySystem(StructureContext& structures, ActionsContext& actions,
                                                       ActionsDatabase& database,
                                                       Extensions::NavGraphPathExtensions& navigation,
                                                       Platform::Nav::ActiveNavigation& active)
    : AStructureActionsFactory(structures, StructureMatcher::Structure(), actions, database, navigation, active) {}

// Stations get their set without the delayed activation that ActionsFactorySystem adds.
bool StationActionFactorySystem::Filter(StructureEntity* entity) { return IsOfType(entity, EStructureType::Station); }

void StationActionFactorySystem::React(std::vector<StructureEntity*>& entities) {
    for (const StructureEntity* station : entities) CreateSetActions(_actions, _database, *station, _snap);
}

StashActionFactorySystem::StashActionFactorySystem(StructureContext& structures, ActionsContext& actions,
                                                   ActionsDatabase& database,
                                                   Extensions::NavGraphPathExtensions& navigation,
                                                   Platform::Nav::ActiveNavigation& active)
    : AStructureActionsFactory(structures, StructureMatcher::Stash(), actions, database, navigation, active) {}

// The collector watches the Stash component here, not Structure, so the structure type must
// already be set when this filter runs.
bool StashActionFactorySystem::Filter(StructureEntity* entity) {
    return entity->hasStash() &&
           (IsOfType(entity, EStructureType::Stash) || IsOfType(entity, EStructureType::StashSlots));
}

void StashActionFactorySystem::React(std::vector<StructureEntity*>& entities) {
    for (const StructureEntity* stash : entities) CreateSetActions(_actions, _database, *stash, _snap);
}

GameActionsFactorySystem::GameActionsFactorySystem(const GameActionsFactorySystemNeeds& needs, GameContext& game)
    : AReactiveSystem(game.CreateCollector(GameMatcher::Action())), Keeps(needs), _npcs(needs._records.Context()) {}

// React reads both components without a check, so both must be present.
bool GameActionsFactorySystem::Filter(GameEntity* entity) { return entity->hasAction() && entity->hasId(); }

// Rebuilds a creature's whole set whenever its Action component triggers: the old actions are
// retired first, then the new ones are created under the same parent id.
void GameActionsFactorySystem::React(std::vector<GameEntity*>& entities) {
    for (const GameEntity* creature : entities) {
        const InstanceId id = creature->id().Value;
        // Destroying an action changes the parent index's set: walk a copy.
        _buffer.clear();
        for (ActionsEntity* old : GetEntitiesWithParent(_actions, id)) _buffer.push_back(old);
        for (ActionsEntity* old : _buffer) {
            // The old action is only flagged and may outlive this call, so its name is removed to
            // keep it from standing beside a new action of the same name.
            if (old->hasName()) old->RemoveName();
            old->isDestroyed(true);
        }
        const StructureAction& set = _database.GetGameAction(creature->action().Id);
        // Null both for a creature that is no npc and for one whose record is not found; either
        // way its actions keep the state they were created with.
        const NpcEntity* npc = creature->hasNpc() ? GetEntityWithNpcId(_npcs, creature->npc().Id) : nullptr;
        // An npc without a state counts as active, and only the state None makes it inactive.
        const bool active = npc == nullptr || !npc->hasNpcState() || npc->npcState().Value != Npc::ENpcState::None;
        for (const ActionEntry& entry : set.Actions) {
            ActionsEntity& action = ActionsContextExtensions::CreateActionWithOffset(
                _actions, *creature, entry, _database.GetGameActionType(entry.Type));
            // Makes the action findable by parent, which is how the next rebuild finds what it has
            // to retire.
            action.AddParent(id);
            if (npc != nullptr) {
                action.isActive(active);
                // Visibility is forced in the opposite sense: an inactive npc passes true with the
                // Inactive reason, an active one passes false.
                ActionsContextExtensions::SetVisibilityForce(action, !active, EActionVisibility::Inactive);
            }
        }
    }
}

ActionIconFactorySystem::ActionIconFactorySystem(const ActionIconFactorySystemNeeds& needs, ActionsContext& actions)
    : AReactiveSystem(actions.CreateCollector(ActionsMatcher::Action())), Keeps(needs) {}

// The id is required because React copies it into the presenter's list.
bool ActionIconFactorySystem::Filter(ActionsEntity* entity) { return entity->hasAction() && entity->hasId(); }

void ActionIconFactorySystem::React(std::vector<ActionsEntity*>& entities) {
    // A list already held by the presenter is extended, so ids put there earlier are kept; a new
    // one is made only when none is set.
    Ui::WorldIcons::ActionIds ids = _presenter.CreateActions.Value();
    if (!ids) ids = std::make_shared<std::vector<InstanceId>>();
    for (ActionsEntity* action : entities) ids->push_back(action->id().Value);
    // The list is assigned once after all ids are in, so the presenter is handed the whole group
    // together.
    _presenter.CreateActions.Value(ids);
}

} // namespace Ecs::Structures
