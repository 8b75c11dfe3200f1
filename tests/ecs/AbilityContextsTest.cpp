// The two ability graph contexts: their components in their final order, their display texts,
// the look-ups by id and the flags that keep quiet when set to what they already are.

#include "ecs/AbilityState/AbilityStateContext.h"
#include "ecs/AbilityStateComponent/AbilityStateComponentContext.h"
#include "ecs/ContextSchemaReport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace AbilityContextsTest {

// The lists compare whole, element by element, so a missing, extra, renamed or moved component
// fails the test. Position carries meaning here, as the order in a list is the order in which the
// lookup hands the names out.
TEST(AbilityContexts, HoldTheirComponentsInTheirFinalOrder) {
    const std::vector<std::string> states = {"AbilityEditorId",
                                             "AbilityId",
                                             "Components",
                                             "CurrentAbilityState",
                                             "Master",
                                             "OnComplete",
                                             "StateExecution",
                                             "StateImplementation",
                                             "States",
                                             "Transition",
                                             "Variables",
                                             "Target",
                                             "Id",
                                             "Parent"};
    const std::vector<std::string> components = {"AbilityComponentId",
                                                 "AbilityEditorId",
                                                 "ComponentImplementation",
                                                 "Cooldown",
                                                 "CurrentAbilityState",
                                                 "Failed",
                                                 "KeyCode",
                                                 "Master",
                                                 "OnCompleteTransition",
                                                 "Running",
                                                 "States",
                                                 "Text",
                                                 "Target",
                                                 "Id",
                                                 "Complete",
                                                 "Parent",
                                                 "Timestamp"};
    EXPECT_EQ(AbilityStateComponentsLookup::componentNames(), states);
    EXPECT_EQ(AbilityStateComponentComponentsLookup::componentNames(), components);
    EXPECT_EQ(std::string(AbilityStateAttribute::name), "AbilityState");
    EXPECT_EQ(std::string(AbilityStateComponentAttribute::name), "AbilityStateComponent");
    EXPECT_EQ(AbilityStateContext().contextInfo().name, "AbilityState");
    EXPECT_EQ(AbilityStateComponentContext().contextInfo().name, "AbilityStateComponent");
    // Counts the rows that matched. Without it the loop would pass when neither context is in the
    // report. A context listed twice fails too, as the sum would be 3 instead of 2.
    int seen = 0;
    for (const auto& row : kContextSchemaReport) {
        // A string_view makes the comparisons below work on the text, even where the row holds a
        // plain character pointer.
        const std::string_view name = row.name;
        if (name == "AbilityState") {
            EXPECT_TRUE(row.final);
            EXPECT_EQ(row.indices, 5);
            ++seen;
        } else if (name == "AbilityStateComponent") {
            EXPECT_TRUE(row.final);
            EXPECT_EQ(row.indices, 4);
            ++seen;
        }
    }
    EXPECT_EQ(seen, 2);
}

// The checks run at compile time, so an entity or component that loses one of these bases stops
// this file from building instead of failing when the tests run.
TEST(AbilityContexts, StatesAndComponentsShareTheirCommonInterfaces) {
    static_assert(std::is_base_of_v<Ecs::IIdEntity, AbilityStateEntity>);
    static_assert(std::is_base_of_v<Ecs::Handlers::ITargetEntity, AbilityStateEntity>);
    static_assert(std::is_base_of_v<Ecs::Structures::IParentEntity, AbilityStateEntity>);
    static_assert(std::is_base_of_v<Ecs::Abilities::IMasterEntity, AbilityStateEntity>);
    static_assert(std::is_base_of_v<Ecs::Abilities::IStatesEntity, AbilityStateComponentEntity>);
    static_assert(std::is_base_of_v<Ecs::Quests::ICompleteEntity, AbilityStateComponentEntity>);
    static_assert(std::is_base_of_v<Ecs::Structures::ITimestampEntity, AbilityStateComponentEntity>);
    // Both links to another state are retargeted alike.
    static_assert(std::is_base_of_v<Ecs::Abilities::ITargetComponent, Ecs::Abilities::TransitionComponent>);
    static_assert(std::is_base_of_v<Ecs::Abilities::ITargetComponent, Ecs::Abilities::OnCompleteTransitionComponent>);
    SUCCEED();
}

TEST(AbilityContexts, ComponentsPrintTheirOwnTexts) {
    AbilityStateContext states;
    AbilityStateEntity* master = states.CreateEntity();
    master->AddCurrentAbilityState(Ecs::Abilities::EAbilityState::Running);
    master->isMaster(true);
    // A null implementation and an empty state list are added on purpose. ToString is called with
    // both in place and must still print their labels.
    master->AddStateImplementation(nullptr);
    master->AddStates({});
    const std::string text = master->ToString();
    // The printed labels differ from the component names: CurrentAbilityState prints as
    // CurrentState, StateImplementation as AbilityImplementation and States as Abilities. Only the
    // presence of each label is checked, not its place or the value beside it, and a failure
    // prints the whole text.
    EXPECT_NE(text.find("CurrentState"), std::string::npos) << text;
    EXPECT_NE(text.find("IsMaster"), std::string::npos) << text;
    EXPECT_NE(text.find("AbilityImplementation"), std::string::npos) << text;
    EXPECT_NE(text.find("Abilities"), std::string::npos) << text;

    AbilityStateComponentContext components;
    AbilityStateComponentEntity* wait = components.CreateEntity();
    wait->isFailed(true);
    wait->isRunning(true);
    wait->AddCooldown(1.0f);
    const std::string waitText = wait->ToString();
    EXPECT_NE(waitText.find("IsFailed"), std::string::npos) << waitText;
    EXPECT_NE(waitText.find("IsRunning"), std::string::npos) << waitText;
    EXPECT_NE(waitText.find("Cooldown"), std::string::npos) << waitText;
}

TEST(AbilityContexts, AnUnknownIdFindsNoEntityInEither) {
    AbilityStateContext states;
    // The indices are set up before the id is added, so that the entity is filed under 7 as soon
    // as it gets its id.
    states.InitializeEntityIndices();
    AbilityStateEntity* state = states.CreateEntity();
    state->AddId(InstanceId(7));
    EXPECT_EQ(GetEntityWithId(states, InstanceId(7)), state);
    EXPECT_EQ(GetEntityWithId(states, InstanceId(8)), nullptr);

    AbilityStateComponentContext components;
    components.InitializeEntityIndices();
    AbilityStateComponentEntity* component = components.CreateEntity();
    component->AddId(InstanceId(9));
    EXPECT_EQ(GetEntityWithId(components, InstanceId(9)), component);
    // Id 7 is in use at this point, but in the other context. Finding nothing here shows that each
    // context files ids on its own.
    EXPECT_EQ(GetEntityWithId(components, InstanceId(7)), nullptr);
}

TEST(AbilityContexts, AFlagSetToItsValueRaisesNoEvent) {
    AbilityStateComponentContext components;
    AbilityStateComponentEntity* component = components.CreateEntity();
    // Set before the handlers are attached, so this first change is not counted.
    component->isComplete(true);
    int events = 0;
    // The returned tokens are needed to detach the handlers at the end. Both handlers raise the
    // same counter, so an add and a remove count alike.
    const std::uint64_t added = component->OnComponentAdded().Subscribe(
        [&events](Platform::Ecs::Entity*, int, Platform::Ecs::IComponent*) { ++events; });
    const std::uint64_t removed = component->OnComponentRemoved().Subscribe(
        [&events](Platform::Ecs::Entity*, int, Platform::Ecs::IComponent*) { ++events; });
    // Covers both ways of changing nothing: true on a flag already set, and false on two flags
    // that were never set.
    component->isComplete(true);
    component->isFailed(false);
    component->isRunning(false);
    EXPECT_EQ(events, 0);
    // A real change, from false to true, raises exactly one event. This also proves that the added
    // handler is attached; otherwise the zero above would mean little.
    component->isRunning(true);
    EXPECT_EQ(events, 1);
    // The handlers refer to the local counter, which goes out of scope before the context does.
    // Detaching them here keeps a late event from writing to a dead variable.
    component->OnComponentAdded().Unsubscribe(added);
    component->OnComponentRemoved().Unsubscribe(removed);
}

TEST(AbilityContexts, TheEndOfAGraphIsItsBuiltinId) {
    EXPECT_EQ(Ecs::Abilities::AbilityId::End().Value(), "Builtin.End");
    // Ids compare by value: an id built separately from the same text equals the one that End
    // returns.
    EXPECT_EQ(Ecs::Abilities::AbilityId::End(), Ecs::Abilities::AbilityId("Builtin.End"));
}

} // namespace AbilityContextsTest
