// The generic listener strategy, the operate-flag test and the bare location names.

#include "core/strategies/AGenericStrategy.h"
#include "core/strategies/EnumExtensions.h"
#include "core/strategies/GenericStrategies.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Runs strategies over small listeners and checks whom they ask, whom they apply and in what
// order. A strategy gets plain pointers to listeners that live in the test, walks them in list
// order and hands each the same entity. What happened is read back from a log shared by the
// listeners or from the entity's changed id. The flag checks and the compile-time checks at the
// end stand alone and need no listener.
struct FakeEntity {
    int id;
};

class Listener : public Ecs::Incidents::IGenericListener<FakeEntity> {
public:
    Listener(std::string name, bool accepts, std::vector<std::string>& log)
        : _name(std::move(name)), _accepts(accepts), _log(log) {}
    bool Accept(FakeEntity& entity) override {
        _log.push_back("ask " + _name + " " + std::to_string(entity.id));
        return _accepts;
    }
    void Apply(FakeEntity& entity) override { _log.push_back("apply " + _name + " " + std::to_string(entity.id)); }

private:
    std::string _name;
    bool _accepts;
    // Held by reference so that several listeners write into one list, which is what makes their
    // relative order visible. The vector must outlive the listener.
    std::vector<std::string>& _log;
};

class Strategy : public Ecs::AGenericStrategy<FakeEntity, Listener> {
public:
    using AGenericStrategy::AGenericStrategy;
};

TEST(AGenericStrategy, EveryAcceptingListenerAppliesInOrder) {
    std::vector<std::string> log;
    Listener a("a", true, log), b("b", false, log), c("c", true, log);
    Strategy strategy({&a, &b, &c});
    FakeEntity entity{7};
    strategy.Execute(entity);
    // Asking and applying alternate: a is applied before b is asked, so a later listener sees an
    // entity that earlier ones have already changed. The refusal of b skips only its own Apply; c
    // still gets its turn.
    EXPECT_EQ(log, std::vector<std::string>({"ask a 7", "apply a 7", "ask b 7", "ask c 7", "apply c 7"}));
}

TEST(AGenericStrategy, NoListenersDoNothing) {
    Strategy strategy(std::vector<Listener*>{});
    FakeEntity entity{1};
    strategy.Execute(entity);
    SUCCEED();
}

class ValueListener : public Ecs::Incidents::IGenericListener<FakeEntity, int> {
public:
    bool Accept(FakeEntity&, const int& value) override { return value > 0; }
    void Apply(FakeEntity& entity, const int& value) override { entity.id += value; }
};

TEST(AGenericValueStrategy, PassesTheValueAlong) {
    ValueListener first, second;
    Ecs::AGenericValueStrategy<FakeEntity, int, ValueListener> strategy({&first, &second});
    FakeEntity entity{1};
    // Both listeners accept 3 because it is above zero, and each adds it: 1 + 3 + 3 = 7. The next
    // call passes -3, which both refuse, so the id stays at 7.
    strategy.Execute(entity, 3);
    EXPECT_EQ(entity.id, 7);
    strategy.Execute(entity, -3);
    EXPECT_EQ(entity.id, 7);
}

TEST(EnumExtensions, TestOperateNeedsEveryRequiredBit) {
    using Ecs::EnumExtensions::TestOperate;
    using Ecs::Games::EGameOperate;
    using Ecs::Structures::EStructureOperate;
    const auto closedLocked = static_cast<EStructureOperate>(static_cast<int>(EStructureOperate::Closed) |
                                                             static_cast<int>(EStructureOperate::Locked));
    const auto lockedBroken = static_cast<EStructureOperate>(static_cast<int>(EStructureOperate::Locked) |
                                                             static_cast<int>(EStructureOperate::Broken));
    EXPECT_TRUE(TestOperate(closedLocked, EStructureOperate::Locked));
    // Locked is shared by both sides but Broken is missing from the first, so one common bit is
    // not enough.
    EXPECT_FALSE(TestOperate(closedLocked, lockedBroken));
    EXPECT_TRUE(TestOperate(EStructureOperate::None, EStructureOperate::None));
    // A requirement of None asks for no bits, so it is met whatever the tested value is.
    EXPECT_TRUE(TestOperate(EGameOperate::Dead, EGameOperate::None));
    EXPECT_FALSE(TestOperate(EGameOperate::Idle, EGameOperate::Follow));
    EXPECT_TRUE(TestOperate(EGameOperate::Follow, EGameOperate::Follow));
}

// The game's strategies take their listeners from the container in binding order.
static_assert(std::is_constructible_v<Ecs::QuestCompletedStrategy, std::vector<Ecs::IQuestCompletedCommand*>>);
static_assert(std::is_base_of_v<Ecs::AGenericStrategy<GameEntity, Ecs::IUpdateGameComponentsCommand>,
                                Ecs::UpdateGameComponentsStrategy>);

} // namespace
