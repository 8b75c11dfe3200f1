/*
 * Rebuilds the player's destination address from the quests that are active and on screen. Execute
 * copies them into a pooled list, sorts them by priority and drops the old address. Two passes
 * follow, one for an open condition with an address, one for the claimer of a quest that is ready.
 * The first hit writes the address and ends the search.
 */
#include "progression/quests/guidance/QuestArrowChangeDestinationHandler.h"

#include "ecs/Incident/IncidentEntity.h"
#include "ecs/Npc/NpcContext.h"
#include "ecs/Npc/NpcEntity.h"
#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "ecs/Quest/QuestMatcher.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "platform/core/Exception.h"
#include "platform/ecs/EntityIndex.h"
#include "progression/quests/QuestPooledList.h"
#include "progression/quests/QuestPriorityComparer.h"
#include "progression/quests/guidance/QuestGuidancePlace.h"
#include "startup/scenes/SceneNames.h"

#include <cstdint>

namespace Ecs::Quests {

namespace {

// Stable and in place: quests of one kind keep the group's order, and no buffer is taken.
void SortByPriority(std::vector<QuestEntity*>& quests, const QuestPriorityComparer& comparer) {
    // Insertion sort: a quest moves forward only while the comparer puts it before its neighbour,
    // so a tie has to compare false to keep its order. With lower ranks first, 2, 1a, 1b becomes
    // 1a, 2, 1b and then 1a, 1b, 2.
    for (std::size_t i = 1; i < quests.size(); ++i) {
        QuestEntity* quest = quests[i];
        std::size_t at = i;
        for (; at > 0 && comparer(quest, quests[at - 1]); --at) quests[at] = quests[at - 1];
        quests[at] = quest;
    }
}

void SetAddress(SharedEntity& player, const Plan::LocationId& location, const std::string& target,
                Shared::EAddressType type) {
    // Both branches are reached: Execute usually has removed the address by now, but during a
    // mutant attack the old one is still there and is replaced.
    if (player.hasDestinationAddress())
        player.ReplaceDestinationAddress(location, target, type);
    else
        player.AddDestinationAddress(location, target, type);
}

} // namespace

QuestArrowChangeDestinationHandler::QuestArrowChangeDestinationHandler(
    const QuestArrowChangeDestinationHandlerNeeds& needs, QuestContextProvider& quests,
    ::Shared::SharedContextProvider& shared, Npc::NpcContextProvider& npcs,
    ::Shared::IncidentContextProvider& incidents, ::Shared::MapContextProvider& map)
    : Keeps(needs), _quests(quests.Context()), _shared(shared.Context()), _npcs(npcs.Context()),
      _incidents(incidents.Context()), _map(map.Context()),
      _shown(_quests.GetGroup(
          Platform::Ecs::Matcher()
              .AllOf({QuestComponentsLookup::QuestId, QuestComponentsLookup::Active, QuestComponentsLookup::OnScreen})
              .WithComponentNames(&QuestComponentsLookup::componentNames()))),
      _base(std::string(Databases::LocationName::Base)) {}

void QuestArrowChangeDestinationHandler::Execute() {
    SharedEntity* player = _shared.playerEntity();
    if (player == nullptr) return;

    QuestPooledList::Scope quests(QuestPooledList::Spawn());
    for (QuestEntity* quest : _shown) quests.List().push_back(quest);
    SortByPriority(quests.List(), _comparer);

    // Dropped before the search, so that a search without a hit leaves the player with no
    // destination. The incident is looked up only when there is an address to lose.
    if (player->hasDestinationAddress() && !IsMutantAttack()) player->RemoveDestinationAddress();

    // Open conditions of all quests go before any claimer: if the top quest is ready to hand in
    // and a lower one has an open condition with an address, the player is sent to the lower one's
    // condition.
    if (TryFindDestinationToQuest(*player, quests.List())) return;
    TryFindDestinationToQuestClaimer(*player, quests.List());
}

bool QuestArrowChangeDestinationHandler::TryFindDestinationToQuest(SharedEntity& player,
                                                                   const std::vector<QuestEntity*>& quests) {
    for (const QuestEntity* quest : quests) {
        if (quest->isComplete() || quest->isReadyToComplete()) continue;
        // A quest whose open conditions have no address doesn't end the search; the next one in
        // priority gets its turn.
        if (TryFindDestinationToQuestCondition(player, *quest)) return true;
    }
    return false;
}

bool QuestArrowChangeDestinationHandler::TryFindDestinationToQuestCondition(SharedEntity& player,
                                                                            const QuestEntity& quest) {
    // Conditions are entities of the quest context too, found by the id of the quest that owns
    // them.
    for (const QuestEntity* condition : GetEntitiesWithConditionOwner(_quests, quest.questId().Value)) {
        if (condition->isComplete() || !condition->hasDestinationAddress()) continue;
        const auto& address = condition->destinationAddress();
        SetAddress(player, address.Location, address.Target, address.Type);
        return true;
    }
    return false;
}

bool QuestArrowChangeDestinationHandler::TryFindDestinationToQuestClaimer(SharedEntity& player,
                                                                          const std::vector<QuestEntity*>& quests) {
    for (const QuestEntity* quest : quests) {
        if (!quest->hasQuestClaimer() || !quest->isReadyToComplete()) continue;
        // A completed quest that rewards by itself needs no visit to its claimer; one without auto
        // reward still leads there.
        if (quest->isComplete() && quest->isAutoReward()) continue;
        SetAddressTo(player, quest->questType().Type, quest->questClaimer().Value);
        return true;
    }
    return false;
}

void QuestArrowChangeDestinationHandler::SetAddressTo(SharedEntity& player, EQuestType type,
                                                      const std::string& claimer) {
    switch (type) {
    case EQuestType::Radio:
        SetAddress(player, _base, claimer, Shared::EAddressType::Structure);
        return;
    case EQuestType::Regular:
    case EQuestType::Daily:
    case EQuestType::Npc:
    case EQuestType::Blueprint:
    case EQuestType::Incident:
        // The location is looked up before the player is touched, so a claimer that can't be found
        // throws with no new address written.
        SetAddress(player, FindNpcLocation(claimer), claimer, Shared::EAddressType::Game);
        return;
    }
    // The switch has no default, so a type it doesn't list ends up here.
    throw Platform::Exception("Specified argument was out of the range of valid values. (Parameter 'type')\n"
                              "Actual value was " +
                              std::to_string(static_cast<std::int32_t>(type)) + ".");
}

// Returns a reference into the character's own component, to be used at once and not kept.
const Plan::LocationId& QuestArrowChangeDestinationHandler::FindNpcLocation(const std::string& claimer) {
    const NpcEntity* npc = GetEntityWithName(_npcs, claimer);
    // A character without whereabouts can't be pointed at either: the same missing row.
    if (npc == nullptr || !npc->hasWhereabouts())
        throw Platform::Exception("Npc with name '" + claimer +
                                  "' was not found in NpcContext! Add to NpcLocationConfig");
    return npc->whereabouts().Name;
}

bool QuestArrowChangeDestinationHandler::IsMutantAttack() {
    const IncidentEntity* incident = QuestGuidancePlace::FindPlayerIncident(_shared, _map, _incidents);
    // No incident, or one without a type, counts as no attack.
    return incident != nullptr && incident->hasIncidentType() &&
           incident->incidentType().Type == Incidents::EIncidentType::MutantAttack;
}

} // namespace Ecs::Quests
