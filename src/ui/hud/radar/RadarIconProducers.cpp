/*
 * Turns changes in the game, action, structure, quest and storekeeper contexts into radar
 * entities, or into changes of those that exist. In the reactive systems the constructor picks the
 * component to collect, Filter drops entities without the data React needs, and React does the
 * work. Icons are found again by the owner id given at creation, or by the action target
 * ActionsToRadarSystem adds; a change that comes before its icon exists finds nothing to alter.
 * Quest givers' pictures take two steps, joined by the radar-change flag. QuestIconToRadarSystem
 * alone works on every Execute.
 */
#include "ui/hud/radar/RadarIconProducers.h"

#include "creatures/GameContextExtensions.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Actions/ActionsMatcher.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Game/GameMatcher.h"
#include "ecs/Quest/QuestEntity.h"
#include "ecs/Quest/QuestMatcher.h"
#include "ecs/Radar/RadarEntity.h"
#include "ecs/Radar/RadarExtensions.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Storekeeper/StorekeeperMatcher.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Structure/StructureMatcher.h"
#include "platform/ecs/EntityIndex.h"
#include "ui/guidance/keys/EAddressType.h"
#include "world/structures/creatures/Doors.h"

#include <algorithm>

namespace Ui::Hud::Radar {

namespace {

using Ecs::Radar::RadarExtensions;

// Centred across but off the middle in height. The player and the creatures share it, so their
// icons sit on their positions alike.
constexpr Platform::Vector2 CreaturePivot{0.5f, 0.37f};

// Copies the index's answer, so callers can replace components on the icons without walking the
// index's own collection at the same time.
std::vector<RadarEntity*> IconsOf(RadarContext& radar, const InstanceId& owner) {
    std::vector<RadarEntity*> icons;
    for (RadarEntity* icon : GetEntitiesWithOwner(radar, owner)) icons.push_back(icon);
    return icons;
}

// The signal is narrowed to float before the test, so a value a hair under one, such as
// 0.99999999, rounds to 1.0f and counts as active, while 0.99 does not. A structure without a
// signal counts as 0 and gets the inactive picture. The result refers into the structure's own
// component, so use it before that component changes.
const Ecs::Radar::RadarIconId& BySignal(const StructureEntity& structure) {
    const auto& icons = structure.radarIconsBySignal();
    const double signal = structure.hasSignal() ? structure.signal().Value : 0.0;
    return static_cast<float>(signal) >= 1.0f ? icons.ActiveId : icons.InactiveId;
}

// A structure without a position yet gets a default vector, so its icon is still made.
Platform::Vector3 PlaceOf(const StructureEntity& structure) {
    return structure.hasPosition() ? structure.position().Vector : Platform::Vector3{};
}

} // namespace

bool IsHostileToPlayer(const GameEntity& creature) {
    if (!creature.hasHostileTeams()) return false;
    const auto& teams = creature.hostileTeams().List;
    return std::find(teams.begin(), teams.end(), Ecs::Umpire::ETeam::Player) != teams.end();
}

// The player.

PlayerToRadarSystem::PlayerToRadarSystem(const GameToRadarNeeds& needs, GameContext& game)
    : AReactiveSystem(game.CreateCollector(GameMatcher::Behaviour())), Keeps(needs) {}

// The collector reports any game entity that gains a behaviour, so the player is picked out here.
// The id is required because it becomes the icon's owner.
bool PlayerToRadarSystem::Filter(GameEntity* entity) { return entity->isPlayer() && entity->hasId(); }

void PlayerToRadarSystem::React(std::vector<GameEntity*>& entities) {
    for (GameEntity* player : entities) {
        const Platform::Vector3 at = player->hasPosition() ? player->position().Vector : Platform::Vector3{};
        RadarEntity& icon = RadarExtensions::Create(
            _radar, at, player->id().Value, _icons.Find(std::string(RadarPictures::Player)), player->isVisible());
        // A quarter larger than a creature's icon, which NpcToRadarSystem scales to 1.
        icon.AddScale(Platform::Vector2(1.25f, 1.25f));
        icon.AddPivot(CreaturePivot);
        icon.isGameIcon(true);
        icon.isRotatable(true);
        // The other makers here name no layer; this one does so to keep the player in front.
        icon.AddRadarLayer("Foreground");
    }
}

// Creatures.

NpcToRadarSystem::NpcToRadarSystem(const GameToRadarNeeds& needs, GameContext& game)
    : AReactiveSystem(game.CreateCollector(GameMatcher::Npc())), Keeps(needs) {}

// Game entities that are also structures get no creature icon.
bool NpcToRadarSystem::Filter(GameEntity* entity) { return !entity->isStructure() && entity->hasId(); }

void NpcToRadarSystem::React(std::vector<GameEntity*>& entities) {
    for (GameEntity* creature : entities) {
        // Hostility is read once, at creation; NpcUpdateRadarIconSystem carries later changes to
        // the icon.
        const bool hostile = IsHostileToPlayer(*creature);
        const Platform::Vector3 at = creature->hasPosition() ? creature->position().Vector : Platform::Vector3{};
        RadarEntity& icon = RadarExtensions::Create(
            _radar, at, creature->id().Value,
            _icons.Find(Ecs::Games::GameContextExtensions::GetNpcRadarIcon(*creature, hostile)), creature->isVisible());
        icon.AddScale(Platform::Vector2(1.0f, 1.0f));
        icon.AddPivot(CreaturePivot);
        icon.isGameIcon(true);
        icon.isRotatable(hostile);
    }
}

// Actions.

ActionsToRadarSystem::ActionsToRadarSystem(const GameToRadarNeeds& needs, ActionsContext& actions)
    : AReactiveSystem(actions.CreateCollector(ActionsMatcher::RadarIcon())), Keeps(needs) {}

// React reads the picture name and the id without checking, so both must be present here.
bool ActionsToRadarSystem::Filter(ActionsEntity* entity) { return entity->hasRadarIcon() && entity->hasId(); }

void ActionsToRadarSystem::React(std::vector<ActionsEntity*>& entities) {
    for (ActionsEntity* action : entities) {
        const std::string& name = action->radarIcon().Id;
        const std::string picture = _icons.Has(name) ? name : std::string(RadarPictures::Holder);
        const Platform::Vector3 at = action->hasPosition() ? action->position().Vector : Platform::Vector3{};
        RadarEntity& icon = RadarExtensions::Create(_radar, at, action->id().Value, _icons.Find(picture), true);
        // Added even when the action has no target, with a default id, so every action icon
        // carries the component that the quest and opened-container systems search by.
        icon.AddActionTarget(action->hasActionTarget() ? action->actionTarget().Id : InstanceId{});
    }
}

// Structures.

CreateStructureIconsToRadarSystem::CreateStructureIconsToRadarSystem(const GameToRadarNeeds& needs,
                                                                     StructureContext& structures)
    : AReactiveSystem(structures.CreateCollector(StructureMatcher::RadarIconsBySignal())), Keeps(needs) {}

// The signal is not asked for, since BySignal has an answer without one; a structure that has not
// signalled yet still gets its icon.
bool CreateStructureIconsToRadarSystem::Filter(StructureEntity* entity) {
    return entity->hasRadarIconsBySignal() && entity->hasId();
}

void CreateStructureIconsToRadarSystem::React(std::vector<StructureEntity*>& entities) {
    for (StructureEntity* structure : entities) {
        RadarEntity& icon =
            RadarExtensions::Create(_radar, PlaceOf(*structure), structure->id().Value,
                                    _icons.Find(static_cast<const std::string&>(BySignal(*structure))), true);
        // The level is copied only when the structure has one; otherwise the icon has no level
        // component at all.
        if (structure->hasLevel()) icon.AddLevel(structure->level().Index);
    }
}

StructureIconsNoActionToRadarSystem::StructureIconsNoActionToRadarSystem(const GameToRadarNeeds& needs,
                                                                         StructureContext& structures)
    : AReactiveSystem(structures.CreateCollector(StructureMatcher::RadarIconNoAction())), Keeps(needs) {}

bool StructureIconsNoActionToRadarSystem::Filter(StructureEntity* entity) {
    return entity->hasRadarIconNoAction() && entity->hasId();
}

void StructureIconsNoActionToRadarSystem::React(std::vector<StructureEntity*>& entities) {
    for (StructureEntity* structure : entities) {
        const std::string& name = structure->radarIconNoAction().Id;
        RadarEntity& icon =
            RadarExtensions::Create(_radar, PlaceOf(*structure), structure->id().Value, _icons.Find(name), true);
        // The structure's visibility at this moment sets the active flag. The icons made by signal
        // above do not look at it.
        icon.isActive(structure->isVisible());
    }
}

CreatePassageIconsToRadarSystem::CreatePassageIconsToRadarSystem(const CreatePassageIconsToRadarSystemNeeds& needs)
    : AReactiveSystem(needs._structures.CreateCollector(StructureMatcher::RadarPassageIcons())), Keeps(needs) {}

// The order matters: the type is read only after hasStructure has confirmed the component. The
// behaviour is needed because React takes the connection from it.
bool CreatePassageIconsToRadarSystem::Filter(StructureEntity* entity) {
    return entity->hasRadarPassageIcons() && entity->hasBehaviour() && entity->hasStructure() &&
           entity->structure().Type == Ecs::Structures::EStructureType::Passage && entity->hasId();
}

void CreatePassageIconsToRadarSystem::React(std::vector<StructureEntity*>& entities) {
    for (StructureEntity* passage : entities) {
        // The behaviour may be something other than a room connection, or empty; the cast then
        // gives null and the passage gets no icons.
        auto* connection = dynamic_cast<Ecs::Structures::IRoomConnection*>(passage->behaviour().Component.Get());
        if (connection == nullptr) continue;
        // Positions, rooms and pictures are matched by order: the first of each makes one side,
        // the second the other.
        const auto [first, second] = connection->Positions();
        const auto [firstRoom, secondRoom] = connection->Rooms();
        // The icon is created before the room is looked up, so a side whose room has no object, no
        // entity or no level still gets its icon, just without a level. Both sides pass the
        // passage's id, so a search by that owner returns two icons.
        const auto side = [&](const Platform::Vector3& at, const Ecs::Radar::RadarIconId& picture,
                              const Ecs::Structures::SceneObjectRef& room) {
            RadarEntity& icon = RadarExtensions::Create(_radar, at, passage->id().Value,
                                                        _icons.Find(static_cast<const std::string&>(picture)), true);
            const Platform::Engine::SceneObject* object = room.Get();
            if (object == nullptr) return;
            const StructureEntity* roomEntity = GetEntityWithInstanceId(_structures, object->InstanceId());
            if (roomEntity != nullptr && roomEntity->hasLevel()) icon.AddLevel(roomEntity->level().Index);
        };
        side(first, passage->radarPassageIcons().FirstRoom, firstRoom);
        side(second, passage->radarPassageIcons().SecondRoom, secondRoom);
    }
}

// Picture changes.

NpcUpdateRadarIconSystem::NpcUpdateRadarIconSystem(const GameToRadarNeeds& needs, GameContext& game)
    : AReactiveSystem(game.CreateCollector(GameMatcher::HostileTeams())), Keeps(needs) {}

// The player is left out so that its icon keeps its own picture and goes on turning.
bool NpcUpdateRadarIconSystem::Filter(GameEntity* entity) {
    return entity->hasHostileTeams() && !entity->isStructure() && !entity->isPlayer() && entity->hasId();
}

void NpcUpdateRadarIconSystem::React(std::vector<GameEntity*>& entities) {
    for (GameEntity* creature : entities) {
        const bool hostile = IsHostileToPlayer(*creature);
        const Ui::IconSprite picture =
            _icons.Find(Ecs::Games::GameContextExtensions::GetNpcRadarIcon(*creature, hostile));
        for (RadarEntity* icon : IconsOf(_radar, creature->id().Value)) {
            icon->ReplaceIcon(picture);
            icon->isRotatable(hostile);
            // Ending the turning would by itself leave the last angle in place: an icon stopped at
            // 90 degrees would stay on its side.
            if (!hostile) icon->ReplaceRotation(0.0f);
        }
    }
}

// Either component triggers it, so the giver's picture is chosen again both when a quest becomes
// ready and when it is completed.
QuestUpdateNpcStatusSystem::QuestUpdateNpcStatusSystem(const QuestUpdateNpcStatusSystemNeeds& needs,
                                                       Ecs::Quests::QuestContextProvider& quests)
    : AReactiveSystem(quests.Context().CreateCollector(
          QuestMatcher::AnyOf({QuestComponentsLookup::ReadyToComplete, QuestComponentsLookup::Complete}))),
      Keeps(needs) {}

// Without a claimer there is no creature to look up, and React reads the claimer unchecked.
bool QuestUpdateNpcStatusSystem::Filter(QuestEntity* entity) { return entity->hasQuestClaimer(); }

void QuestUpdateNpcStatusSystem::React(std::vector<QuestEntity*>& entities) {
    for (QuestEntity* quest : entities) {
        // The creatures are gathered first, so no flag is changed while the index is being walked.
        // Several creatures can share one NPC id, and each gets the flag.
        std::vector<GameEntity*> givers;
        for (GameEntity* giver : GetEntitiesWithNpc(_game, Ecs::Npc::NpcId(quest->questClaimer().Value)))
            givers.push_back(giver);
        for (GameEntity* giver : givers) giver->isRadarChangeIcon(true);
    }
}

NpcChangeRadarIconSystem::NpcChangeRadarIconSystem(const NpcChangeRadarIconSystemNeeds& needs, GameContext& game)
    : AReactiveSystem(
          game.CreateCollector(GameMatcher::AllOf({GameComponentsLookup::Npc, GameComponentsLookup::RadarChangeIcon}))),
      Keeps(needs) {}

// The flag is checked again because it may have been cleared between collecting and reacting.
bool NpcChangeRadarIconSystem::Filter(GameEntity* entity) { return entity->isRadarChangeIcon(); }

void NpcChangeRadarIconSystem::React(std::vector<GameEntity*>& entities) {
    for (GameEntity* creature : entities) {
        // One ready quest is enough: with three quests of which only the second is ready, the
        // result is true. With no quests it stays false and the plain NPC picture is used.
        bool ready = false;
        if (creature->hasNpc()) {
            for (QuestEntity* quest : GetEntitiesWithQuestClaimer(_quests.Context(), creature->npc().Id.ToString()))
                ready = ready || quest->isReadyToComplete();
        }
        if (creature->hasId()) {
            const Ui::IconSprite picture =
                _icons.Find(std::string(ready ? RadarPictures::OldQuest : RadarPictures::Npc));
            for (RadarEntity* icon : IconsOf(_radar, creature->id().Value)) icon->ReplaceIcon(picture);
        }
        // Outside the id check, so a creature without an id, whose icons cannot be found, still
        // has its request taken away.
        creature->isRadarChangeIcon(false);
    }
}

RadarIconBySignalSystem::RadarIconBySignalSystem(const GameToRadarNeeds& needs, StructureContext& structures)
    : AReactiveSystem(structures.CreateCollector(StructureMatcher::Signal())), Keeps(needs) {}

// Here the signal is required, unlike at creation: a structure that loses its signal keeps the
// picture it last had.
bool RadarIconBySignalSystem::Filter(StructureEntity* entity) {
    return entity->hasRadarIconsBySignal() && entity->hasSignal() && entity->hasId();
}

void RadarIconBySignalSystem::React(std::vector<StructureEntity*>& entities) {
    for (StructureEntity* structure : entities) {
        const Ui::IconSprite picture = _icons.Find(static_cast<const std::string&>(BySignal(*structure)));
        // The index is walked directly, without the copy IconsOf makes, because only the sprite
        // inside an existing component is written and the owner stays as it is.
        for (RadarEntity* icon : GetEntitiesWithOwner(_radar, structure->id().Value)) {
            if (icon->hasIcon()) icon->icon().Sprite = picture; // in place: the radar reads it every frame
        }
    }
}

// The two names differ by the last underscore: _quests is the provider kept by the base, _quests_
// the group of quests with a condition. The base is initialised before the member, so the provider
// can already be used here.
QuestIconToRadarSystem::QuestIconToRadarSystem(const QuestIconToRadarSystemNeeds& needs)
    : Keeps(needs), _quests_(_quests.Context().GetGroup(QuestMatcher::Condition())) {}

void QuestIconToRadarSystem::Execute() {
    Ui::IconSprite marked;
    for (QuestEntity* quest : _quests_.GetEntities(_buffer)) {
        // Completed quests and those without a destination mark nothing. This system only sets
        // marks and does not take them away.
        if (!quest->hasDestinationAddress() || quest->isComplete()) continue;
        const auto& address = quest->destinationAddress();
        // The target is read as an action's name, which holds for this address type only.
        if (address.Type != Ecs::Shared::EAddressType::Action) continue;
        ActionsEntity* action = GetEntityWithName(_actions, address.Target);
        if (action == nullptr || !action->hasActionTarget()) continue;
        // Looked up on the first match and reused for the rest of the pass, so a frame without a
        // quest target asks the icon table for nothing.
        if (!marked) marked = _icons.Find(std::string(RadarPictures::NewQuest));
        // The search is by the action's target and not by the action, so the icons of other
        // actions on the same target are marked too.
        for (RadarEntity* icon : GetEntitiesWithActionTarget(_radar, action->actionTarget().Id)) {
            // The flag is set once, but the sprite below is written on every pass, so a picture
            // put there by another system is replaced again while the quest runs.
            if (!icon->isQuestArrow()) icon->isQuestArrow(true);
            if (icon->hasIcon()) icon->icon().Sprite = marked;
        }
    }
}

TransparencyIconToRadarSystem::TransparencyIconToRadarSystem(const TransparencyIconToRadarSystemNeeds& needs,
                                                             StorekeeperContext& storekeeper)
    : AReactiveSystem(storekeeper.CreateCollector(StorekeeperMatcher::Opened())), Keeps(needs) {}

// Only an open container passes, so closing one does not bring its icons back to full opacity.
bool TransparencyIconToRadarSystem::Filter(StorekeeperEntity* entity) {
    return entity->isOpened() && entity->hasOwner();
}

void TransparencyIconToRadarSystem::React(std::vector<StorekeeperEntity*>& entities) {
    for (StorekeeperEntity* container : entities) {
        // The container's owner id is compared with the icons' action target, not with their
        // owner: the icon belongs to the action that points at the container.
        for (RadarEntity* icon : GetEntitiesWithActionTarget(_radar, container->owner().Id)) {
            // An icon may already have the component, for instance when its container is opened a
            // second time; its value is then overwritten, and the component is added only where
            // there is none.
            if (icon->hasTransparency()) {
                icon->transparency().Value = OpenedTransparency;
            } else {
                icon->AddTransparency(OpenedTransparency);
            }
        }
    }
}

} // namespace Ui::Hud::Radar
