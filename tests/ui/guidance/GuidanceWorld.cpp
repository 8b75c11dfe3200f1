/*
 * Creates the entities of a test location: nodes, passages between them, and creatures standing in
 * them. Passage, Creature and Player take the ids of nodes made earlier, so rooms come first and
 * whatever refers to them follows. Structures and creatures draw their ids from one counter, so a
 * number names one entity across both contexts.
 */
#include "GuidanceWorld.h"

#include "ecs/Shared/SharedEntity.h"

namespace Support::Guidance {

GuidanceWorld::GuidanceWorld() {
    SharedEntity& sharedPlayer = *contexts.shared().CreateEntity();
    sharedPlayer.isPlayer(true);
    // Location and CurrentLocation get the same id, which Address uses too, so an address made
    // there lies where the player is.
    sharedPlayer.AddLocation(Plan::LocationId(std::string(LocationName)));
    sharedPlayer.AddCurrentLocation(Plan::LocationId(std::string(LocationName)));
}

InstanceId GuidanceWorld::NextId() { return InstanceId(nextId++); }

void GuidanceWorld::Ready() { heuristics.Build(); }

StructureEntity& GuidanceWorld::Node(const Vector3& at, EStructureType type) {
    StructureEntity& node = *structures.CreateEntity();
    node.AddId(NextId());
    node.AddStructure(type);
    node.AddPosition(at);
    return node;
}

StructureEntity& GuidanceWorld::Passage(StructureEntity* from, StructureEntity* to, const Vector3& at, Door state) {
    StructureEntity& passage = *structures.CreateEntity();
    passage.AddId(NextId());
    passage.AddStructure(EStructureType::Door);
    passage.AddPassage(from != nullptr ? from->id().Value : InstanceId::None(),
                       to != nullptr ? to->id().Value : InstanceId::None());
    passage.AddPosition(at);
    // The sides lie one unit either way in x: a passage at (5, 0, 0) gets (4, 0, 0) as From and
    // (6, 0, 0) as To.
    passage.AddPassagePositions(at - Vector3{1, 0, 0}, at + Vector3{1, 0, 0});
    // Has to be present before SetState, which replaces Operate.
    passage.AddOperate(EStructureOperate::None);
    SetState(passage, state);
    return passage;
}

void GuidanceWorld::SetState(StructureEntity& passage, Door state) {
    // Dropping the old signal first lets SetState run again on a standing passage: the adds below
    // then meet an entity without one.
    if (passage.hasSignal()) passage.RemoveSignal();
    passage.isLocked(state == Door::Locked || state == Door::LockedBlocked || state == Door::OpenLocked);
    passage.isBlocked(state == Door::Blocked || state == Door::LockedBlocked);
    if (state == Door::SignalOne || state == Door::OpenLocked) passage.AddSignal(1.0);
    // Holds for Closed, Locked, Blocked and LockedBlocked. Open matches neither add and so ends up
    // with no signal component at all.
    if (state != Door::Open && state != Door::SignalOne && state != Door::OpenLocked) passage.AddSignal(0.0);
    // OpenLocked counts as Closed here although its signal is 1.
    passage.ReplaceOperate(state == Door::Open || state == Door::SignalOne ? EStructureOperate::None
                                                                           : EStructureOperate::Closed);
}

GameEntity& GuidanceWorld::Creature(const char* npc, const StructureEntity& room, const Vector3& at) {
    GameEntity& creature = *game.CreateEntity();
    creature.AddId(NextId());
    creature.AddNpc(Ecs::Npc::NpcId(std::string(npc)));
    creature.AddCoordinate(room.id().Value, InstanceId::None(), 0);
    creature.AddPosition(at);
    creature.AddTeam(Ecs::Umpire::ETeam::Neutral);
    creature.AddHostileTeams(std::vector<Ecs::Umpire::ETeam>{});
    return creature;
}

GameEntity& GuidanceWorld::Player(const StructureEntity& room, const Vector3& at) {
    GameEntity& player = Creature("Player", room, at);
    player.isPlayer(true);
    // Creature has already added the Neutral team, so this replaces it.
    player.ReplaceTeam(Ecs::Umpire::ETeam::Player);
    return player;
}

Ecs::Structures::LocationAddress GuidanceWorld::Address(const std::string& target,
                                                        Ecs::Shared::EAddressType type) const {
    return {target, Plan::LocationId(std::string(LocationName)), type};
}

} // namespace Support::Guidance
