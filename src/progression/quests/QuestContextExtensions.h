#pragma once

#include "ecs/Incident/IncidentFwd.h"
#include "ecs/Quest/QuestFwd.h"
#include "progression/quests/keys/EQuestCondition.h"
#include "progression/quests/keys/EQuestType.h"
#include "progression/quests/keys/QuestId.h"

#include <string>
#include <string_view>

namespace Ecs::Quests {

// How quest and condition entities are made, tracked and filtered.
struct QuestContextExtensions {
    // Fills a new quest entity in the order the reactive systems expect to see its parts.
    static QuestEntity& CreateQuest(QuestEntity& entity, const QuestId& id, const std::string& icon, EQuestType type,
                                    const std::string& claimer);
    static QuestEntity& CreateCondition(QuestEntity& entity, const std::string& key, double demand,
                                        EQuestCondition type);
    static QuestEntity& CreateCondition(QuestContext& context, const QuestEntity& owner, const std::string& key,
                                        double demand, EQuestCondition type);

    // Makes the quest the tracked one of its group of kinds; an unknown id changes nothing.
    static void SetTracked(QuestContext& context, const QuestId& questId);
    // Whether tracking a quest of kind current leaves a tracked quest of kind type tracked.
    static bool IsProhibitedToDisable(EQuestType current, EQuestType type);
    // A blueprint entry that lost tracking goes away.
    static void PostProcessDisabledQuest(QuestEntity& quest);

    static bool IsActiveQuest(const QuestEntity& entity, bool isEvent);
    static bool IsIncidentQuest(EQuestType type, bool isEvent);
    // Whether the quest may be shown on screen, with the current location's incident or null.
    static bool FilterByLocation(const QuestEntity& quest, const IncidentEntity* incident);
    // Every condition complete or ready to show; a quest without conditions is done.
    static bool IsQuestDoneForNpc(QuestContext& context, const QuestId& questId);

    static const std::string& GetLocalizationKey(const QuestEntity& quest);
    static std::string_view GetAnalyticsType(const QuestEntity& quest);
};

} // namespace Ecs::Quests
