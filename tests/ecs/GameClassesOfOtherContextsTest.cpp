// The Game namespace's classes that other contexts hold: their tests and texts.

#include "ecs/Actions/ActionsContext.h"

#include <gtest/gtest.h>

namespace {

using Ecs::Games::EGameOperate;

EGameOperate operator|(EGameOperate a, EGameOperate b) {
    return static_cast<EGameOperate>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

TEST(OperateAtGame, TestNeedsEveryPresentBitAndNoAbsentBit) {
    ActionsContext actions;
    ActionsEntity* action = actions.CreateEntity();
    action->AddOperateAtGame(EGameOperate::Idle, EGameOperate::Dead);
    const auto& operate = action->operateAtGame();
    const struct {
        EGameOperate value;
        bool expected;
    } cases[] = {
        {EGameOperate::Idle, true},
        {EGameOperate::Idle | EGameOperate::Quest, true},
        {EGameOperate::Quest, false},
        {EGameOperate::Idle | EGameOperate::Dead, false},
        {EGameOperate::None, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(operate.Test(c.value), c.expected) << static_cast<int>(c.value);
    }
    EXPECT_EQ(operate.ToString("OperateAtGame"), "Operate");

    // With nothing required and nothing refused, every state passes.
    action->ReplaceOperateAtGame(EGameOperate::None, EGameOperate::None);
    for (const auto value : {EGameOperate::None, EGameOperate::Dead, EGameOperate::Idle | EGameOperate::Follow}) {
        EXPECT_TRUE(action->operateAtGame().Test(value));
    }
}

} // namespace
