#pragma once

// The character quests started and completed, the quest conditions completed and the blueprints
// the player tracks, as analytics events and statistics counters.

#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "progression/quests/QuestContextProvider.h"

#include <string>
#include <vector>

namespace Zelk::Analytics {
class IAnalytics;
}
namespace Zelk::Statistics {
class IStatistics;
}

namespace Ecs::Analytics {

// What the quest reporters that send events keep.
struct QuestAnalyticsNeeds {
    Zelk::Analytics::IAnalytics& _analytics;
    Zelk::Statistics::IStatistics& _statistics;
};

// A character's (Npc) quest given: "{category}" / "Main" / id with "Progress" = "Start", then the
// counter "Quest.Start.{id}".
class NewQuestAnalyticsSystem final : public Ecs::AReactiveSystem<QuestEntity>,
                                      private Platform::Di::Keeps<QuestAnalyticsNeeds> {
public:
    static constexpr const char* StartKey = "Quest.Start.";

    NewQuestAnalyticsSystem(const QuestAnalyticsNeeds& needs, Ecs::Quests::QuestContextProvider& quests);

protected:
    bool Filter(QuestEntity* entity) override;
    void React(std::vector<QuestEntity*>& entities) override;
};

// A character's quest completed: the counter "Quest.Complete.{id}", then "{category}" / "Main" / id
// with "Progress" = "Done". The quests' own completion counts the same key for every quest; the
// readers ask only whether it was ever counted.
class QuestCompleteSendAnalyticsSystem final : public Ecs::AReactiveSystem<QuestEntity>,
                                               private Platform::Di::Keeps<QuestAnalyticsNeeds> {
public:
    static constexpr const char* CompleteKey = "Quest.Complete.";

    QuestCompleteSendAnalyticsSystem(const QuestAnalyticsNeeds& needs, Ecs::Quests::QuestContextProvider& quests);

protected:
    bool Filter(QuestEntity* entity) override;
    void React(std::vector<QuestEntity*>& entities) override;
};

// What QuestConditionCompleteSendAnalyticsSystem keeps.
struct QuestConditionCompleteSendAnalyticsSystemNeeds {
    Ecs::Quests::QuestContextProvider& _quests;
    Zelk::Statistics::IStatistics& _statistics;
};

// A condition completed counts "{quest}.Condition.{key}.Complete" while its quest is there; it
// sends nothing.
class QuestConditionCompleteSendAnalyticsSystem final
    : public Ecs::AReactiveSystem<QuestEntity>,
      private Platform::Di::Keeps<QuestConditionCompleteSendAnalyticsSystemNeeds> {
public:
    explicit QuestConditionCompleteSendAnalyticsSystem(const QuestConditionCompleteSendAnalyticsSystemNeeds& needs);

    static std::string CounterKey(const std::string& quest, const std::string& condition);

protected:
    bool Filter(QuestEntity* entity) override;
    void React(std::vector<QuestEntity*>& entities) override;

private:
    QuestContext& _context;
};

// A blueprint taken for tracking: the counter "TrackingBlueprint.Start", then "Tracking" with
// "BlueprintId" and "Start" = that counter's total.
class NewTrackingBlueprintAnalyticsSystem final : public Ecs::AReactiveSystem<QuestEntity>,
                                                  private Platform::Di::Keeps<QuestAnalyticsNeeds> {
public:
    static constexpr const char* StartKey = "TrackingBlueprint.Start";

    NewTrackingBlueprintAnalyticsSystem(const QuestAnalyticsNeeds& needs, Ecs::Quests::QuestContextProvider& quests);

protected:
    bool Filter(QuestEntity* entity) override;
    void React(std::vector<QuestEntity*>& entities) override;
};

// A tracked blueprint crafted: the counter "TrackingBlueprint.Complete", then "Tracking" with
// "Done" = its total, over the game's life.
class TrackingBlueprintCompleteSendAnalyticsSystem final : public Ecs::AReactiveSystem<QuestEntity>,
                                                           private Platform::Di::Keeps<QuestAnalyticsNeeds> {
public:
    static constexpr const char* CompleteKey = "TrackingBlueprint.Complete";

    TrackingBlueprintCompleteSendAnalyticsSystem(const QuestAnalyticsNeeds& needs,
                                                 Ecs::Quests::QuestContextProvider& quests);

protected:
    bool Filter(QuestEntity* entity) override;
    void React(std::vector<QuestEntity*>& entities) override;
};

} // namespace Ecs::Analytics
