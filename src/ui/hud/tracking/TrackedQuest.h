#pragma once

// What one quest card shows, rebuilt from the quest entities on every refresh.

#include "core/text/EnumText.h"
#include "progression/quests/keys/EQuestType.h"
#include "progression/quests/keys/QuestId.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Ui::Hud::Tracking {

// Also the order of the cards: main quests first.
enum class ETrackedQuestType : std::int32_t {
    MainQuest = 0,
    Quest = 1,
    Radio = 2,
    Blueprint = 3,
};

inline constexpr Ecs::Keys::EnumMember ETrackedQuestTypeMembers[] = {
    {0, "MainQuest"}, {1, "Quest"}, {2, "Radio"}, {3, "Blueprint"}};

inline std::string ToString(ETrackedQuestType value) {
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), ETrackedQuestTypeMembers);
}

// The card kind of a quest kind; a value no quest kind has throws Platform::ArgumentOutOfRangeException ("type").
ETrackedQuestType ToTrackedQuestType(Ecs::Quests::EQuestType type);

// How a condition line is drawn.
enum class ETackedQuestConditionDrawerType : std::int32_t {
    Default = 0,
    Demand = 1,
    Resource = 2,
    Deadline = 3,
};

inline constexpr Ecs::Keys::EnumMember ETackedQuestConditionDrawerTypeMembers[] = {
    {0, "Default"}, {1, "Demand"}, {2, "Resource"}, {3, "Deadline"}};

inline std::string ToString(ETackedQuestConditionDrawerType value) {
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), ETackedQuestConditionDrawerTypeMembers);
}

struct TrackedQuestCondition {
    ETackedQuestConditionDrawerType Type = ETackedQuestConditionDrawerType::Default;
    std::string Key;
    std::string Localization;
    std::int32_t Current = 0;
    std::int32_t Demand = 0;
    bool Complete = false;
    // -1 when the condition has none.
    double Timestamp = -1.0;

    bool operator==(const TrackedQuestCondition&) const = default;
};

struct TrackedQuest {
    Ecs::Quests::QuestId Id;
    ETrackedQuestType Type = ETrackedQuestType::Quest;
    std::vector<TrackedQuestCondition> Conditions;
    bool IsComplete = false;
    std::string Key;
    // A localization key prefix.
    std::string Localization;
    std::string Icon;
    // Empty when nobody gave the quest.
    std::string QuestGiver;

    bool operator==(const TrackedQuest&) const = default;
};

} // namespace Ui::Hud::Tracking
