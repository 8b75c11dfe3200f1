// The per-frame visit of ability variables: it changes nothing and, once warm, allocates nothing.

#include "ai/abilities/VariablesUpdateSystem.h"
#include "ecs/AbilityState/AbilityStateContext.h"
#include "ecs/AbilityState/AbilityStateEntity.h"
#include "ecs/Contexts.h"
#include "support/core/CountingScope.h"

#include <gtest/gtest.h>

namespace VariablesUpdateSystemTest {

using namespace Ecs::Abilities;

TEST(VariablesUpdateSystem, VisitsEveryStatesVariablesWithoutChangingOrAllocating) {
    ::Contexts contexts;
    // The system is built while the contexts are still empty, so the entity created below has to
    // reach it through the variables added afterwards, not through a scan at construction.
    VariablesUpdateSystem system(contexts);
    Platform::InsertionOrderedMap<std::string, AbilityVariable> variables;
    variables.Set("power", AbilityVariable(3.0));
    variables.Set("name", AbilityVariable(std::string("lunge")));
    AbilityStateEntity& state = *contexts.abilityState().CreateEntity();
    state.AddVariables(variables);
    (void)contexts.abilityState().CreateEntity(); // without variables: not in the group
    // This first call stays outside the counting scope, so whatever the system sets up once is not
    // counted against the three frames that follow.
    system.Execute();

    Support::Counting::Scope scope;
    for (int frame = 0; frame < 3; ++frame) system.Execute();
    EXPECT_EQ(scope.Count(), 0u);
    // The count is checked before the names: the loop below looks up just the expected names, so
    // an extra entry in the entity's map would slip past it.
    const auto& kept = state.variables().Dictionary;
    ASSERT_EQ(kept.Count(), 2u);
    for (const auto& [name, variable] : variables.Entries()) {
        const AbilityVariable* found = kept.Find(name);
        ASSERT_NE(found, nullptr) << name;
        EXPECT_EQ(*found, variable) << name;
    }
}

} // namespace VariablesUpdateSystemTest
