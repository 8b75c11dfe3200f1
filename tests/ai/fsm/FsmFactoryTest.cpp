// Building brains from blueprints: the order of copied any-state arrows, trigger words, variables,
// the clean-up of a failed build, and the refusals of blueprint content.

#include "FsmWorld.h"

#include "support/persistence/CaseName.h"

#include <gtest/gtest.h>

#include <string>

namespace FsmTests {
namespace {

// "B*,C|Attacked:C": the ordered transitions by destination name (* for a copied any-state arrow),
// then the trigger words with theirs.
std::string Describe(FsmWorld& world, FsmEntity& brain, const std::string& name) {
    // Follows the lookup by name within this brain, so the state must exist or StateNamed throws
    // before any text is built.
    FsmStateEntity& state = world.StateNamed(brain, name);
    // Turns a destination id into its state's name. The lookup result is used unchecked, so each
    // arrow must lead to a living state of this world.
    auto nameOf = [&](InstanceId id) { return GetEntityWithId(world.states, id)->stateName().Value; };
    std::string text;
    // Printed in stored order without sorting, because that order is what the cases compare.
    for (const FsmTransitionRef& transition : state.fsmTransitions().List) {
        if (!text.empty()) text += ",";
        text += nameOf(transition->Destination()) + (transition->IsAny() ? "*" : "");
    }
    text += "|";
    bool first = true;
    // The words come in the dictionary's own entry order. The cases here use at most one word per
    // state, so their expected text doesn't depend on that order.
    for (const auto& [word, transition] : state.fsmTriggerTransitions().Dictionary.Entries()) {
        if (!first) text += ",";
        first = false;
        text += word + ":" + nameOf(transition->Destination()) + (transition->IsAny() ? "*" : "");
    }
    return text;
}

// One blueprint and what two of its states should end up with: states is the comma-joined node
// texts for the States array, while a and b are the expected Describe texts of states A and B.
struct OrderCase {
    std::string name;
    std::string states;
    std::string a;
    std::string b;
};

class FsmFactoryOrderTest : public testing::TestWithParam<OrderCase> {};

// The node has no name because it never becomes a state; only its arrow to node 2 is handed on. Id
// 9 stays clear of the ids 1 to 3 of the real states.
const std::string AnyToB = R"({"Kind": "Any", "Id": 9, "Transitions": [{"To": 2}]})";
const std::string AWithArrowToC = R"({"Kind": "Idle", "Id": 1, "Name": "A", "Transitions": [{"To": 3}]})";
const std::string B = R"({"Kind": "Patrol", "Id": 2, "Name": "B"})";
const std::string C = R"({"Kind": "Pursue", "Id": 3, "Name": "C"})";
// This arrow and A's own one below wait for the same word, and a state keeps one transition per
// word. The node that comes later wins: with the any node last A answers Attacked with C*, with it
// first A keeps its own arrow to B.
const std::string AnyAttackedToC = R"({"Kind": "Any", "Id": 9, "Transitions": [{"To": 3, "Trigger": "Attacked"}]})";
const std::string AAttackedToB =
    R"({"Kind": "Idle", "Id": 1, "Name": "A", "Transitions": [{"To": 2, "Trigger": "Attacked"}]})";

// A shows how copies mix with its own arrows, while B, which has none of its own, shows just what
// it was given.
TEST_P(FsmFactoryOrderTest, CopiesAnyStateArrowsInNodeOrder) {
    FsmWorld world;
    FsmEntity& brain = world.factory.Create(world.Blueprint(R"({"Root": 1, "States": [)" + GetParam().states + "]}"));
    EXPECT_EQ(Describe(world, brain, "A"), GetParam().a);
    EXPECT_EQ(Describe(world, brain, "B"), GetParam().b);
}

// With the any node first, A gets the copy to B before its own arrow to C, hence "B*,C|"; with it
// last, "C,B*|". B stays "|" in both, since an arrow isn't copied into the state it leads to. In
// the two Attacked cases the arrow leads to C, so B does get the copy.
INSTANTIATE_TEST_SUITE_P(
    Blueprints, FsmFactoryOrderTest,
    testing::Values(OrderCase{"AnyBeforeA", AnyToB + "," + AWithArrowToC + "," + B + "," + C, "B*,C|", "|"},
                    OrderCase{"AnyAfterA", AWithArrowToC + "," + B + "," + C + "," + AnyToB, "C,B*|", "|"},
                    OrderCase{"AttackedAnyAfterA", AAttackedToB + "," + B + "," + C + "," + AnyAttackedToC,
                              "|Attacked:C*", "|Attacked:C*"},
                    OrderCase{"AttackedAnyBeforeA", AnyAttackedToC + "," + AAttackedToB + "," + B + "," + C,
                              "|Attacked:B", "|Attacked:C*"}),
    Tests::Persistence::CaseName{});

TEST(FsmFactoryTest, BuildsTheBrainAndOneStatePerNodeButTheAnyNode) {
    FsmWorld world;
    auto blueprint = world.Blueprint(R"({"Root": 2, "States": [)" + AnyToB + "," + AWithArrowToC + "," + B + "," + C +
                                     R"(], "Variables": [
        {"Name": "speed", "Kind": "Test", "Value": 1}, {"Name": "range", "Kind": "Test", "Value": 2},
        {"Name": "speed", "Kind": "Test", "Value": 3}]})");
    FsmEntity& brain = world.factory.Create(blueprint);

    // Four nodes went in; the any node adds arrows but no entity.
    EXPECT_EQ(world.states.count(), 3);
    EXPECT_EQ(world.StateName(brain), "B");
    EXPECT_EQ(brain.fsmBlueprint().Reference, blueprint);
    EXPECT_TRUE(brain.transitionTriggers().List.empty());
    // The factory leaves owner, activation and the first entry to its caller.
    EXPECT_FALSE(brain.hasOwner());
    EXPECT_FALSE(brain.isActive());
    // No recorded Enter means the start state was only chosen, not entered; FsmWorld::Start does
    // that afterwards.
    EXPECT_TRUE(world.journal.calls.empty());

    FsmStateEntity& a = world.StateNamed(brain, "A");
    EXPECT_EQ(a.stateId().Value, 1u);
    EXPECT_EQ(a.parent().Id, brain.id().Value);
    EXPECT_EQ(a.stateImplementation().Reference->StateId(), EFsmState::Idle);
    // A is the second node in the text, after the any node, so its index is 1. Comparing pointers
    // shows that the state refers to the blueprint's own node and not to a copy.
    EXPECT_EQ(a.fsmStateBlueprint().Reference.get(), blueprint->States[1].get());

    // A later variable of one name replaces the earlier.
    const auto& variables = brain.fsmVariables().Dictionary;
    // Three entries with two names leave two variables. Stopping here on a wrong count keeps the
    // next line from dereferencing a failed lookup. There, speed must be entry 2 with value 3, not
    // entry 0 with value 1.
    ASSERT_EQ(variables.Count(), 2u);
    EXPECT_EQ(*variables.Find("speed"), blueprint->Variables[2]);
}

TEST(FsmFactoryTest, AnAnyStateArrowSharesOneConditionAmongItsCopies) {
    FsmWorld world;
    FsmEntity& brain = world.factory.Create(
        world.Blueprint(R"({"Root": 1, "States": [)" + AWithArrowToC + "," + B + "," + C + "," + AnyToB + "]}"));
    // A's own arrow to C sits at index 0 and the copy to B at index 1, because the any node comes
    // last. C has no arrow of its own, so its copy is at index 0.
    const IFsmTransitionCondition& fromA = world.StateNamed(brain, "A").fsmTransitions().List[1]->Condition();
    const IFsmTransitionCondition& fromC = world.StateNamed(brain, "C").fsmTransitions().List[0]->Condition();
    const IFsmTransitionCondition& own = world.StateNamed(brain, "A").fsmTransitions().List[0]->Condition();
    // Addresses are compared, not contents: whatever a condition object remembered would be common
    // to the states that hold the copy.
    EXPECT_EQ(&fromA, &fromC);
    EXPECT_NE(&fromA, &own);
}

// A blueprint made in code, so that the factory meets what content loading refuses.
std::shared_ptr<FsmBlueprint> CodeBlueprint(std::uint32_t root,
                                            std::vector<std::pair<std::uint32_t, EFsmState>> nodes) {
    // Nothing is checked here: repeated ids, any nodes and unknown kinds pass straight through to
    // the factory.
    auto blueprint = std::make_shared<FsmBlueprint>();
    blueprint->Root = root;
    for (auto [id, kind] : nodes) {
        auto node = std::make_shared<FsmWorld::Settings>(kind);
        node->Id = id;
        // Node 1 becomes "S1", the name the failure test looks for after its second build.
        node->Name = "S" + std::to_string(id);
        blueprint->States.push_back(node);
    }
    return blueprint;
}

struct FailedBuild {
    std::string name;
    // A function and not a finished blueprint, so the nodes are made when the test runs and not
    // while the cases are registered.
    std::function<std::shared_ptr<FsmBlueprint>()> make;
};

class FsmFactoryFailureTest : public testing::TestWithParam<FailedBuild> {};

TEST_P(FsmFactoryFailureTest, UndoesWhatItMadeAndBuildsTheNextBlueprint) {
    FsmWorld world;
    EXPECT_THROW(world.factory.Create(GetParam().make()), Platform::Exception);
    EXPECT_EQ(world.fsm.count(), 0);
    EXPECT_EQ(world.states.count(), 0);
    // A builder left in the middle of a build would refuse the next Create.
    EXPECT_FALSE(world.builder.IsBuilding());

    // Uses the same factory and builder again; a state left over from the failed build would make
    // the count below 2 instead of 1.
    FsmEntity& brain = world.factory.Create(CodeBlueprint(1, {{1, EFsmState::Idle}}));
    EXPECT_EQ(world.StateName(brain), "S1");
    EXPECT_EQ(world.states.count(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Blueprints, FsmFactoryFailureTest,
    testing::Values(FailedBuild{"OnlyAnAnyNode",
                                [] {
                                    // Root 1 matches the node's id, yet an any node makes no
                                    // state, so there is nothing to start in.
                                    return CodeBlueprint(1, {{1, EFsmState::Any}});
                                }},
                    FailedBuild{"DuplicateId",
                                [] {
                                    // Both nodes claim id 1, so neither the root nor an arrow
                                    // could tell them apart.
                                    return CodeBlueprint(1, {{1, EFsmState::Idle}, {1, EFsmState::Patrol}});
                                }},
                    FailedBuild{"KindWithoutStateObject",
                                [] {
                                    // Dead is not among the world's RecordedKinds, so no state
                                    // object is bound for it; the Idle node before it is fine by
                                    // itself.
                                    return CodeBlueprint(1, {{1, EFsmState::Idle}, {2, EFsmState::Dead}});
                                }},
                    FailedBuild{"ArrowToNoState",
                                [] {
                                    auto blueprint = CodeBlueprint(1, {{1, EFsmState::Idle}});
                                    // The blueprint holds its nodes as const. Casting that away is
                                    // allowed because CodeBlueprint created the object as
                                    // non-const.
                                    auto node = std::const_pointer_cast<AFsmStateBlueprint>(blueprint->States[0]);
                                    // Id 7 belongs to no node; the empty word and empty condition
                                    // list leave the destination as the only thing to refuse.
                                    node->Transitions.push_back({7, "", {}});
                                    return blueprint;
                                }},
                    FailedBuild{"EmptyCondition",
                                [] {
                                    auto blueprint = CodeBlueprint(1, {{1, EFsmState::Idle}, {2, EFsmState::Patrol}});
                                    auto node = std::const_pointer_cast<AFsmStateBlueprint>(blueprint->States[0]);
                                    // The destination exists, so the refusal must come from the
                                    // list's one null entry. A list with no entries is accepted,
                                    // as the plain arrows above show.
                                    node->Transitions.push_back({2, "", {nullptr}});
                                    return blueprint;
                                }},
                    FailedBuild{"ScenarioCondition",
                                [] {
                                    auto blueprint = CodeBlueprint(1, {{1, EFsmState::Idle}, {2, EFsmState::Patrol}});
                                    auto node = std::const_pointer_cast<AFsmStateBlueprint>(blueprint->States[0]);
                                    // This type lacks the Check over creature entities that
                                    // FsmTransitionCondition offers, so a creature state could not
                                    // evaluate it.
                                    node->Transitions.push_back({2, "", {std::make_shared<ScenarioCondition>()}});
                                    return blueprint;
                                }}),
    Tests::Persistence::CaseName{});

TEST(FsmFactoryTest, ABuildUnderWayRefusesAnotherAndKeepsItsOwnWork) {
    FsmWorld world;
    // Opens a build directly on the builder that the factory also uses.
    world.builder.Create();
    world.builder.CreateState(1, "Mine", EFsmState::Idle);
    try {
        world.factory.Create(CodeBlueprint(1, {{1, EFsmState::Idle}}));
        FAIL() << "a second build went ahead";
    } catch (const Platform::Exception& error) {
        EXPECT_STREQ(error.what(), "Current data != null");
    }
    // The refused call must not run the clean-up of a failed build, as that would remove a state
    // belonging to the build already open.
    EXPECT_EQ(world.states.count(), 1);
    EXPECT_TRUE(world.builder.IsBuilding());
}

TEST(FsmFactoryTest, ImplementationsFillOnceAndALaterObjectOfOneKindWins) {
    Journal journal;
    // A separate container, so that two objects of one kind can be bound without the world's own
    // recorders.
    Platform::Di::Container container{"Scene"};
    RecordingState first(EFsmState::Idle, journal);
    RecordingState second(EFsmState::Idle, journal);
    container.BindInstance(first);
    container.BindInstance(second);
    FsmImplementationsDatabase implementations(container);
    EXPECT_EQ(&implementations[EFsmState::Idle], &second);
    // A kind nobody bound throws on lookup instead of giving back a null or default object.
    EXPECT_THROW(implementations[EFsmState::Patrol], Platform::Exception);
}

TEST(FsmFactoryTest, AnyNodesOfTheCreatureMachineOnly) {
    EXPECT_TRUE(FsmContextExtensions::IsAny(FsmWorld::Settings(EFsmState::Any)));
    EXPECT_FALSE(FsmContextExtensions::IsAny(FsmWorld::Settings(EFsmState::Idle)));
}

} // namespace
} // namespace FsmTests
