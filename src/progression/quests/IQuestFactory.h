#pragma once

#include "ecs/Quest/QuestFwd.h"
#include "progression/quests/keys/QuestId.h"

#include <utility>

namespace Ecs::Quests {

struct Quest;
struct QuestCondition;

// A request to start one quest; IsTracked becomes the new quest's Tracked flag.
class CreateQuestEntry {
public:
    CreateQuestEntry(::Ecs::Quests::QuestId questId, bool isTracked)
        : QuestId(std::move(questId)), IsTracked(isTracked) {}

    ::Ecs::Quests::QuestId QuestId;
    bool IsTracked;
};

// How every feature starts a quest.
class IQuestFactory {
public:
    virtual ~IQuestFactory() = default;
    // Queued: built at the factory's next update.
    virtual void Create(const CreateQuestEntry& entry) = 0;
    // Built now, with the post-factories run.
    virtual void ForceCreate(const CreateQuestEntry& entry) = 0;
};

// Adds one aspect of a quest after its core is built.
class IQuestSubFactory {
public:
    virtual ~IQuestSubFactory() = default;
    virtual bool Accepts(QuestEntity& quest) = 0;
    virtual void Build(QuestEntity& quest, const Quest& row) = 0;
};

// Tidies the whole context after a batch of quests was built.
class IQuestPostFactory {
public:
    virtual ~IQuestPostFactory() = default;
    virtual void Build() = 0;
};

// Fills a condition entity that already has its owner from a condition row.
class IQuestConditionCreateProcessor {
public:
    virtual ~IQuestConditionCreateProcessor() = default;
    virtual void CreateCondition(QuestEntity& condition, const QuestCondition& row) = 0;
};

} // namespace Ecs::Quests
