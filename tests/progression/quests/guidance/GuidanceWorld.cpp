/*
 * Builds the entities the guidance tests need and reads the result back. The maker methods put
 * players, locations, incidents, characters and quests straight into the contexts that the handler
 * and systems under test read through their providers, and return references so a test can go on
 * changing flags. Destination() and SetDestination() work on the address held by the player
 * entity, so a test arranges, runs a system and compares one value.
 */
#include "GuidanceWorld.h"

#include "progression/quests/QuestContextExtensions.h"

namespace GuidanceTests {

SharedEntity& GuidanceWorld::Player(const std::string& location, bool withMapEntity) {
    shared.isPlayer(true);
    // The flag has to be set first: the pointer is dereferenced unchecked, and Destination() shows
    // it is null while there is no player.
    SharedEntity& player = *shared.playerEntity();
    player.ReplaceCurrentLocation(Plan::LocationId(location));
    // Looked up first so that a location made earlier by the test does not get a second entity of
    // the same name.
    if (withMapEntity && GetEntityWithName(map, location) == nullptr) Location(location);
    return player;
}

MapEntity& GuidanceWorld::Location(const std::string& name) {
    MapEntity& entity = *map.CreateEntity();
    entity.AddName(name);
    return entity;
}

IncidentEntity& GuidanceWorld::Incident(const std::string& location, EIncidentState state, EIncidentType type) {
    IncidentEntity& incident = *incidents.CreateEntity();
    incident.AddIncidentType(type);
    incident.AddLocation(Plan::LocationId(location));
    incident.AddIncidentState(EIncidentState::None, state);
    // The flags the lifecycle gives the state: a running incident is active, a cooling one has
    // its cooldown; the look-ups read those, not the state.
    incident.isActive(incident.incidentState().IsActive());
    if (state == EIncidentState::Cooldown) incident.AddCooldown(0);
    return incident;
}

NpcEntity& GuidanceWorld::Npc(const std::string& name, const std::string& location) {
    NpcEntity& npc = *npcs.CreateEntity();
    npc.AddName(name);
    npc.AddWhereabouts(Plan::LocationId(location), "Point");
    return npc;
}

QuestEntity& GuidanceWorld::Quest(const std::string& id, EQuestType type, const std::string& claimer) {
    return Ecs::Quests::QuestContextExtensions::CreateQuest(*quests.CreateEntity(), Ecs::Quests::QuestId(id), "Icon",
                                                            type, claimer);
}

// Sets the three flags by hand, so a quest counts as shown without running the on-screen and
// visibility systems.
QuestEntity& GuidanceWorld::Shown(const std::string& id, EQuestType type, const std::string& claimer) {
    QuestEntity& quest = Quest(id, type, claimer);
    quest.isActive(true);
    quest.isTracked(true);
    quest.isOnScreen(true);
    return quest;
}

QuestEntity& GuidanceWorld::Condition(const QuestEntity& quest, const std::string& key) {
    return Ecs::Quests::QuestContextExtensions::CreateCondition(quests, quest, key, 1,
                                                                Ecs::Quests::EQuestCondition::Inventory);
}

QuestEntity& GuidanceWorld::Condition(const QuestEntity& quest, const Address& address) {
    // The address's target doubles as the condition key: for {"Location.City", "Crate", Structure}
    // the key is "Crate".
    QuestEntity& condition = Condition(quest, std::get<1>(address));
    condition.AddDestinationAddress(Plan::LocationId(std::get<0>(address)), std::get<1>(address), std::get<2>(address));
    return condition;
}

QuestEntity* GuidanceWorld::Find(const std::string& id) {
    return GetEntityWithQuestId(quests, Ecs::Quests::QuestId(id));
}

std::optional<Address> GuidanceWorld::Destination() {
    SharedEntity* player = shared.playerEntity();
    // A missing player and a player without an address both read as nullopt, so tests can compare
    // either with std::nullopt.
    if (player == nullptr || !player->hasDestinationAddress()) return std::nullopt;
    const auto& address = player->destinationAddress();
    return Address{address.Location.Value(), address.Target, address.Type};
}

void GuidanceWorld::SetDestination(const Address& address) {
    // Needs a prior Player() call, since the player pointer is not checked here.
    shared.playerEntity()->ReplaceDestinationAddress(Plan::LocationId(std::get<0>(address)), std::get<1>(address),
                                                     std::get<2>(address));
}

} // namespace GuidanceTests
