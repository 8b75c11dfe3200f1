/*
 * Holds the rows that quests are built from, as plain values without behaviour. A quest row owns
 * its condition rows by value but names other quests only by id, so copying a row copies its
 * conditions and never the quests it points to. A radio task is the same row with a category and
 * two more flags.
 */
#pragma once

#include "progression/quests/keys/EQuestCondition.h"
#include "progression/quests/keys/EQuestType.h"
#include "progression/quests/keys/QuestId.h"
#include "progression/quests/keys/UiTargetName.h"
#include "services/analytics/statistics/EValueKey.h"
#include "startup/scenes/keys/LocationId.h"
#include "ui/guidance/keys/EAddressType.h"
#include "world/stations/keys/Ingredient.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Ecs::Quests {

enum class EQuestDifficulty : std::int32_t {
    Easy = 0,
    Normal = 1,
    Hard = 2,
};

// One condition row of a quest: what it counts and how it is shown and guided.
struct QuestCondition {
    // Becomes the condition entity's key as it stands, even when it is empty.
    std::string Key;
    std::string AdditionalValue;
    std::string Localization;
    std::string Icon;
    // Decides whether ValueKey is used: QuestConditionCreateProcessor reads that field for
    // Statistics only.
    EQuestCondition Type = EQuestCondition::Statistics;
    ::Zelk::Statistics::EValueKey ValueKey = ::Zelk::Statistics::EValueKey::Total;
    double Demand = 0;
    bool IsBaseStep = false;
    // While false, the arrow's location, type and target are ignored, whatever they hold.
    bool HasArrow = false;
    ::Plan::LocationId ArrowLocation;
    ::Ecs::Shared::EAddressType ArrowType = ::Ecs::Shared::EAddressType::Location;
    std::string ArrowTarget;
    bool IsHidden = false;
    bool IsShowReady = false;
    // Left empty, the condition entity gets no UiTargets component at all.
    std::vector<UiTargetName> UiTargets;
    // Dialogue addresses "Script.Node".
    std::string OnUpdate;
    std::string OnComplete;
};

// One row of the quest table.
struct Quest {
    QuestId Id;
    bool IsActive = false;
    bool IsAutoReward = false;
    bool IsDialogueReward = false;
    bool IsAutoComplete = false;
    EQuestType Type = EQuestType::Regular;
    EQuestDifficulty Difficulty = EQuestDifficulty::Easy;
    std::string Claimer;
    std::string Icon;
    bool Message = false;
    // A dialogue address "Script.Node".
    std::string OnStart;
    std::vector<::Blueprints::Ingredient> Rewards;
    std::vector<QuestCondition> Conditions;
    std::vector<QuestCondition> RequiredConditions;
    std::vector<QuestId> Next;
    std::vector<::Plan::LocationId> BlockedLocations;
    QuestId Previous;
};

enum class ERadioQuestType : std::int32_t {
    Killing = 0,
    Production = 1,
    Mining = 2,
    Building = 3,
};

// A radio station task: a quest row with its category.
struct RadioQuest : Quest {
    // Copying a RadioQuest into a plain Quest value drops this field and the two flags below.
    ERadioQuestType RadioType = ERadioQuestType::Killing;
    bool IsVip = false;
    bool IsRepeatable = false;
};

} // namespace Ecs::Quests
