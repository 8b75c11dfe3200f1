#pragma once

// What every scenario condition shares: the scene through the state machines' dependencies, the
// player and the player's containers, the _invert flag and the two number comparisons.

#include "ai/fsm/FsmDependencies.h"
#include "ai/fsm/keys/EFsmState.h"
#include "ai/fsm/keys/Scenario/IScenarioFsmTransition.h"
#include "core/text/EnumText.h"
#include "items/storekeeper/EContainerType.h"
#include "items/storekeeper/ICell.h"
#include "services/analytics/statistics/StatisticsEntry.h"

#include <cstdint>
#include <string>

class GameEntity;
class StorekeeperEntity;
class UmpireEntity;

namespace Ecs::Scenario {

// How CompareDoubleValueCondition compares its two values.
enum class ECompareType : std::int32_t {
    Equal = 0,
    NotEqual = 1,
    LessThan = 2,
    LessThanOrEqual = 3,
    GreaterThan = 4,
    GreaterThanOrEqual = 5,
};

inline constexpr Keys::EnumMember CompareTypeMembers[] = {{0, "Equal"},       {1, "NotEqual"},
                                                          {2, "LessThan"},    {3, "LessThanOrEqual"},
                                                          {4, "GreaterThan"}, {5, "GreaterThanOrEqual"}};

inline constexpr Keys::EnumMember ConditionMembers[] = {{0, "Equal"}, {1, "NotEqual"},       {2, "Greater"},
                                                        {3, "Less"},  {4, "GreaterOrEqual"}, {5, "LessOrEqual"}};

// A condition that reads the running scene. The assets are shared by every brain built from their
// blueprint, so a condition keeps nothing of one brain; a context the scene must have and lacks is
// a programming error and throws.
class AScenarioCondition : public ScenarioFsmTransitionCondition {
public:
    explicit AScenarioCondition(Fsm::FsmDependencies& dependencies) : _dependencies(dependencies) {}

protected:
    Fsm::FsmDependencies& Dependencies() const { return _dependencies; }

    template <typename TContext>
    static TContext& Required(TContext* context, const char* name) {
        if (context == nullptr) Missing(name);
        return *context;
    }

    // The Game context's player, or null.
    GameEntity* Player() const;
    // The Umpire context's player, with the character sheet, or null.
    UmpireEntity* UmpirePlayer() const;
    // The player's container of the type: null without a player; a player without one throws the
    // containers' "not found" error.
    StorekeeperEntity* PlayerContainer(Storekeeper::EContainerType type) const;
    // A statistic's entry; all zeros for a key never counted.
    Zelk::Statistics::StatisticsEntry Statistic(const std::string& key) const;

private:
    [[noreturn]] static void Missing(const char* name);

    Fsm::FsmDependencies& _dependencies;
};

// A condition whose answer its asset may flip: the test XOR Invert.
class AInvertibleScenarioCondition : public AScenarioCondition {
public:
    using AScenarioCondition::AScenarioCondition;

    bool Check(ScenarioFsmEntity& brain, ScenarioFsmStateEntity& current,
               ScenarioFsmStateEntity* /*destination*/) const final {
        return Test(brain, current) != Invert;
    }

    bool Invert = false;

protected:
    virtual bool Test(ScenarioFsmEntity& brain, ScenarioFsmStateEntity& current) const = 0;
};

// The cells of a container, empty when it has none.
Zelk::Storekeeper::CellSpan CellsOf(const StorekeeperEntity& container);

} // namespace Ecs::Scenario
