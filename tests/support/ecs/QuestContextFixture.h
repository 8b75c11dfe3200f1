#pragma once

// Hand-wired: a Quest context and makers only; no manifest row is bound.

// A Quest context with its indices, and makers of quests and their conditions.

#include "ecs/Quest/QuestContext.h"

#include <gtest/gtest.h>

#include <string>

namespace ProgressionTests {

class QuestContextTest : public ::testing::Test {
protected:
    QuestContextTest() { context.InitializeEntityIndices(); }

    QuestEntity* MakeQuest(const std::string& id) {
        QuestEntity* quest = context.CreateEntity();
        quest->AddQuestId(Ecs::Quests::QuestId(id));
        return quest;
    }
    QuestEntity* MakeCondition(const std::string& owner, const std::string& key) {
        QuestEntity* condition = context.CreateEntity();
        condition->AddConditionOwner(Ecs::Quests::QuestId(owner));
        condition->AddKey(key);
        return condition;
    }

    QuestContext context;
};

} // namespace ProgressionTests
