// The loot search: what is missing, which container to go to, the interaction and take-all
// pointers, and the cooldowns every search shares.

#include "SearchWorld.h"

#include "platform/core/LogSink.h"
#include "progression/tutorial/TutorialData.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace TutorialSearchTests {
namespace {

// The tests use the world's members directly. Those that run several cases build a SearchWorld of
// their own for each, so that no cooldown, entity or item carries over from one case to the next.
struct Search : ::testing::Test, SearchWorld {
    // Runs frames until the search reaches the state, at most the given number.
    bool RunUntil(TutorialEntity& entity, ESearchState state, int frames = 20) {
        // A frame is run before each comparison, so at least one frame passes even if the search
        // is in the wanted state already. On success the search stands right at the frame that
        // reached the state.
        for (int i = 0; i < frames; ++i)
            if (Frame(entity) == state) return true;
        return false;
    }
};

// The chest holds more Wood than is wanted, so the search ends because of what is carried and not
// for lack of a container. The first frame only moves to CheckConditions; the second finds 3 - 3 =
// 0 missing.
TEST_F(Search, ItemsAlreadyCarriedFinishOnTheSecondFrame) {
    inventory.counts["Wood"] = 3;
    Container("Outdoor.Chest", {3, 0, 2}, {{"Wood", 5}});
    TutorialEntity& search = NewSearch("Search", {Wanted("Wood", 3)});
    EXPECT_EQ(Frame(search), ESearchState::CheckConditions);
    EXPECT_EQ(search.stepState().Value, EPathProcessResult::InProgress);
    EXPECT_EQ(Frame(search), ESearchState::Finish);
    EXPECT_EQ(search.stepState().Value, EPathProcessResult::Success);
    EXPECT_TRUE(search.lootSearchList().Ingredients.empty());
    // Finish is a resting state: a further frame stays in it.
    EXPECT_EQ(Frame(search), ESearchState::Finish);
}

// Wood lacks 3 - 1 = 2, Stone lacks 4 - 4 = 0 and is left out, and Rope lacks 2 - 0 = 2. The items
// that remain keep the order in which they were asked for.
TEST_F(Search, WhatIsMissingIsTheShortfallOfEachItemInOrder) {
    inventory.counts["Wood"] = 1;
    inventory.counts["Stone"] = 4;
    TutorialEntity& search = NewSearch("Search", {Wanted("Wood", 3), Wanted("Stone", 4), Wanted("Rope", 2)},
                                       {EContainerType::Chest, EContainerType::Shelf});
    Frame(search);
    // The list of missing items is filled by the update of CheckConditions, which is the second
    // frame.
    Frame(search);
    const auto& missing = search.lootSearchList().Ingredients;
    ASSERT_EQ(missing.size(), 2u);
    EXPECT_EQ(missing[0].Item.Value(), "Wood");
    EXPECT_EQ(missing[0].Quantity, 2);
    EXPECT_EQ(missing[1].Item.Value(), "Rope");
    EXPECT_EQ(missing[1].Quantity, 2);
    EXPECT_EQ(search.lootSearchList().ContainerTypes,
              (std::vector<EContainerType>{EContainerType::Chest, EContainerType::Shelf}));
}

// Each container fails for a different reason: the chest is of a listed kind but holds no Wood,
// and the corpse holds Wood but is of another kind.
TEST_F(Search, NoContainerOfTheKindsHoldingAMissingItemFinishesWithSuccess) {
    Container("Outdoor.Chest", {3, 0, 2}, {{"Stone", 5}});
    Container("Outdoor.Corpse", {4, 0, 2}, {{"Wood", 5}}, EContainerType::Corpse); // not a listed kind
    TutorialEntity& search = NewSearch("Search", {Wanted("Wood", 1)});
    EXPECT_TRUE(RunUntil(search, ESearchState::Finish, 4));
    // Success here means there is nothing left to look for, not that the items were found: the
    // player still has no Wood at the end.
    EXPECT_EQ(search.stepState().Value, EPathProcessResult::Success);
    EXPECT_TRUE(search.targetContainers().Containers.empty());
    EXPECT_EQ(inventory.Count(Zelk::Storekeeper::ItemId("Wood")), 0);
}

TEST_F(Search, OfTwoEquallyNearContainersTheFirstListedIsChosen) {
    // The two places lie at x = 3 and x = 9, the same distance to either side of x = 6. Swapping
    // them shows that the order of listing decides and not the side.
    for (const bool leftFirst : {true, false}) {
        SCOPED_TRACE(leftFirst);
        SearchWorld world;
        const Vector3 left{3, 0, 2};
        const Vector3 right{9, 0, 2};
        const Crate first = world.Container("Outdoor.First", leftFirst ? left : right, {{"Wood", 1}});
        world.Container("Outdoor.Second", leftFirst ? right : left, {{"Wood", 1}});
        TutorialEntity& search = world.NewSearch("Search", {SearchWorld::Wanted("Wood", 1)});
        // Four frames take the search into GotoToStructure and let that state choose its target as
        // well.
        for (int i = 0; i < 4; ++i) world.Frame(search);
        ASSERT_EQ(search.fsmState().Value, ESearchState::GotoToStructure);
        ASSERT_EQ(search.targetContainers().Containers.size(), 2u);
        EXPECT_EQ(search.targetStructure().Id, first.structure->id().Value);
        EXPECT_EQ(search.targetStructure().Value, "Outdoor.First");
        EXPECT_EQ(world.dudero.sceneArrow().Position, first.structure->position().Vector);
        EXPECT_TRUE(world.dudero.sceneArrow().IsEnabled);
        ASSERT_TRUE(search.lootSearchCurrent().Ingredients.has_value());
        EXPECT_EQ(search.lootSearchCurrent().Ingredients->Item.Value(), "Wood");
    }
}

// From x = 11.5 the island is 3 away and the floor chest 10.5, so by distance alone the wrong one
// would be chosen.
TEST_F(Search, AnUnreachableContainerIsPassedOverForAFartherReachableOne) {
    player->ReplacePosition(Vector3{11.5f, 0, 1});
    Container("Outdoor.Island", {14.5f, 0, 1}, {{"Wood", 1}}); // nearer, beyond the gap
    const Crate reachable = Container("Outdoor.Floor", {1, 0, 1}, {{"Wood", 1}});
    TutorialEntity& search = NewSearch("Search", {Wanted("Wood", 1)});
    ASSERT_TRUE(RunUntil(search, ESearchState::GotoToStructure, 4));
    // Reaching the state does not choose a target yet; that happens in the state's own update, one
    // frame later.
    EXPECT_EQ(Frame(search), ESearchState::GotoToStructure);
    EXPECT_EQ(search.targetStructure().Id, reachable.structure->id().Value);
}

TEST_F(Search, WithNothingReachableTheSearchChecksAgainAndWarnsOnce) {
    Platform::LogCapture logs;
    Container("Outdoor.Island", {14.5f, 0, 1}, {{"Wood", 1}});
    TutorialEntity& search = NewSearch("Search", {Wanted("Wood", 1)});
    ASSERT_TRUE(RunUntil(search, ESearchState::GotoToStructure, 4));
    // Each pass leaves GotoToStructure at its first update while the re-target cooldown is out.
    std::vector<ESearchState> seen;
    // Twelve frames are enough for several rounds of checking and walking, which the single
    // warning below depends on: it has to stay single although the search fails again and again.
    for (int i = 0; i < 12; ++i) seen.push_back(Frame(search));
    EXPECT_NE(std::find(seen.begin(), seen.end(), ESearchState::CheckConditions), seen.end());
    EXPECT_EQ(std::find(seen.begin(), seen.end(), ESearchState::Use), seen.end());
    // An unreachable container does not end the search. It stays in progress and keeps trying,
    // unlike the case where no container holds the item at all.
    EXPECT_EQ(search.stepState().Value, EPathProcessResult::InProgress);
    EXPECT_EQ(logs.Count(Platform::ELogLevel::Warning), 1u);
    // A new search is told again.
    TutorialEntity& next = NewSearch("Search2", {Wanted("Wood", 1)});
    for (int i = 0; i < 12; ++i) Frame(next);
    // The capture counts from the start of the test: one warning from the first search and one
    // from the second.
    EXPECT_EQ(logs.Count(Platform::ELogLevel::Warning), 2u);
}

TEST_F(Search, TheReTargetCooldownIsSharedByEverySearch) {
    const Crate chest = Container("Outdoor.Chest", {3, 0, 2}, {{"Wood", 1}});
    TutorialEntity& first = NewSearch("First", {Wanted("Wood", 1)});
    ASSERT_TRUE(RunUntil(first, ESearchState::GotoToStructure, 4));
    EXPECT_EQ(Frame(first), ESearchState::GotoToStructure);
    EXPECT_EQ(first.targetStructure().Id, chest.structure->id().Value);
    // Choosing a target starts the cooldown at half a second. It belongs to the state object and
    // not to the search entity, which is why the next search meets it.
    EXPECT_FLOAT_EQ(goTo.RetargetCooldown(), 0.5f);

    // The next search comes while the cooldown runs: it keeps its own empty target, which is no
    // structure, and goes back to checking instead of choosing the chest.
    TutorialEntity& second = NewSearch("Second", {Wanted("Wood", 1)});
    ASSERT_TRUE(RunUntil(second, ESearchState::GotoToStructure, 4));
    EXPECT_EQ(Frame(second), ESearchState::CheckConditions);
    EXPECT_EQ(second.targetStructure().Id, InstanceId::None());
    // Once it has run out, the second search chooses too.
    time.SetUnscaledDelta(0.5f);
    ASSERT_TRUE(RunUntil(second, ESearchState::GotoToStructure, 4));
    Frame(second);
    EXPECT_EQ(second.targetStructure().Id, chest.structure->id().Value);
}

// Gathering containers writes the new list to each search that already has one. A search may
// therefore hold containers found for another search's items, as the first does here: it wants
// Wood and ends up with the Stone container.
TEST_F(Search, AFreshContainerListReachesEverySearchHoldingOne) {
    const Crate chest = Container("Outdoor.Chest", {3, 0, 2}, {{"Wood", 1}});
    TutorialEntity& first = NewSearch("First", {Wanted("Wood", 1)});
    ASSERT_TRUE(RunUntil(first, ESearchState::GotoToStructure, 4));
    TutorialEntity& second = NewSearch("Second", {Wanted("Stone", 1)});
    // Added after the first search made its list, so the first can only have got it through the
    // second search's gathering.
    Container("Outdoor.Stones", {4, 0, 2}, {{"Stone", 1}});
    ASSERT_TRUE(RunUntil(second, ESearchState::GotoToStructure, 4));
    ASSERT_EQ(second.targetContainers().Containers.size(), 1u);
    EXPECT_EQ(first.targetContainers().Containers, second.targetContainers().Containers);
    EXPECT_NE(first.targetContainers().Containers[0], chest.container->container().Id);
}

TEST_F(Search, OpeningAndClosingTheWindowReturnsToUseAndTakingAdvances) {
    const Crate chest = Container("Outdoor.Chest", {3, 0, 2}, {{"Wood", 2}});
    DuderoEntity* takeAllButton = Element("Root.Crate.CratePanel.TakeAllButton", true);
    TutorialEntity& search = NewSearch("Search", {Wanted("Wood", 2), Wanted("Stone", 1)});
    // Stone is carried already, so Wood is the only thing missing and the search can finish after
    // this one chest.
    inventory.counts["Stone"] = 1;
    ASSERT_TRUE(RunUntil(search, ESearchState::GotoToStructure, 4));
    EXPECT_EQ(Frame(search), ESearchState::GotoToStructure); // not at the chest yet
    // The highlight stands for the player having arrived at the chest; it is what turns walking
    // into using.
    chest.action->isHighlighted(true);
    EXPECT_EQ(Frame(search), ESearchState::Use);
    EXPECT_EQ(search.targetAction().Id, chest.action->id().Value);
    EXPECT_EQ(dudero.uiPath().Value, (std::vector<std::string>{"Root.Hud.ActionsHudPanel.PrimaryButton"}));

    // Standing there with the button on screen keeps Use.
    chest.action->AddOnScreen(static_cast<Ecs::Structures::EActionPriority>(0));
    EXPECT_EQ(Frame(search), ESearchState::Use);

    // The window opens: point at take-all.
    hud->isActive(false);
    crate->isActive(true);
    EXPECT_EQ(Frame(search), ESearchState::TakeAll);
    EXPECT_TRUE(takeAllButton->isPointAt());
    // Closed without taking: back to Use, and the window opened again: take-all again.
    hud->isActive(true);
    crate->isActive(false);
    EXPECT_EQ(Frame(search), ESearchState::Use);
    EXPECT_FALSE(takeAllButton->isPointAt());
    hud->isActive(false);
    crate->isActive(true);
    EXPECT_EQ(Frame(search), ESearchState::TakeAll);
    // With Wood still in the chest an open window is no reason to move on, however many frames
    // pass.
    EXPECT_EQ(Frame(search), ESearchState::TakeAll); // still in the chest

    TakeAll(*chest.container, "Wood");
    EXPECT_EQ(Frame(search), ESearchState::Wait);
    EXPECT_EQ(dudero.uiPath().Value, (std::vector<std::string>{"Root.Hud"}));
    // Advanced over the source list: Wood was first, Stone follows.
    EXPECT_EQ(search.lootSearchCurrent().Index, 1);
    ASSERT_TRUE(search.lootSearchCurrent().Ingredients.has_value());
    // Stone becomes the current ingredient although enough is carried, because advancing follows
    // the source list and not the shortfall. The next check then finds nothing missing and
    // finishes.
    EXPECT_EQ(search.lootSearchCurrent().Ingredients->Item.Value(), "Stone");
    EXPECT_EQ(Frame(search), ESearchState::CheckConditions);
    EXPECT_EQ(Frame(search), ESearchState::Finish);
    EXPECT_EQ(search.stepState().Value, EPathProcessResult::Success);
}

TEST_F(Search, AStructureThatIsNoContainerAdvancesOnceUsed) {
    struct Case {
        const char* what;
        bool used;
        double signal;
    };
    // Either sign alone has to be enough: the first case is marked as used with the signal at 0,
    // the second has the signal at 1 without being marked.
    for (const Case c : {Case{"used", true, 0.0}, Case{"signal on", false, 1.0}}) {
        SCOPED_TRACE(c.what);
        SearchWorld world;
        StructureEntity& shelf = *world.structures.CreateEntity();
        shelf.AddId(InstanceId(50));
        shelf.AddName("Outdoor.tent_A");
        shelf.AddStructure(Ecs::Structures::EStructureType::Item);
        shelf.AddSignal(0.0);
        ActionsEntity* action = world.Action(shelf);
        action->AddOnScreen(static_cast<Ecs::Structures::EActionPriority>(0));
        TutorialEntity& search = world.NewSearch("Search", {SearchWorld::Wanted("Cloth", 1)});
        // There is no container for the search to find, so the target, the action and the state
        // are set by hand to place it in the middle of its run.
        search.ReplaceTargetStructure("Outdoor.tent_A", InstanceId(50));
        search.ReplaceTargetAction(action->id().Value);
        search.ReplaceFsmState(ESearchState::Use);
        // Entered directly, because the machine enters a state only when it changes to it, and
        // here the state was written into the entity.
        world.use.Enter(search);
        EXPECT_EQ(world.dudero.uiPath().Value, (std::vector<std::string>{"Root.Hud.ActionsHudPanel.PrimaryButton"}));
        // The structure is neither used nor signalled yet, so the first frame has to wait. Without
        // this check the test could not tell that the change below causes the advance.
        EXPECT_EQ(world.Frame(search), ESearchState::Use);
        if (c.used) shelf.AddOperate(Ecs::Structures::EStructureOperate::Used);
        shelf.ReplaceSignal(c.signal);
        EXPECT_EQ(world.Frame(search), ESearchState::Wait);
        // Advancing past the source list's one ingredient leaves none.
        EXPECT_EQ(search.lootSearchCurrent().Index, 1);
        EXPECT_FALSE(search.lootSearchCurrent().Ingredients.has_value());
        // Leaving Use took the pointers away.
        EXPECT_FALSE(world.dudero.sceneArrow().IsEnabled);
        EXPECT_FALSE(world.dudero.hasUiPath());
    }
}

TEST_F(Search, UseGoesBackWhenTheButtonIsGoneOrTheContainerEmptied) {
    const Crate chest = Container("Outdoor.Chest", {3, 0, 2}, {{"Wood", 1}});
    TutorialEntity& search = NewSearch("Search", {Wanted("Wood", 1)});
    ASSERT_TRUE(RunUntil(search, ESearchState::GotoToStructure, 4));
    chest.action->isHighlighted(true);
    // The action is highlighted but never put on screen, so Use is reached and then given up on
    // the next frame.
    ASSERT_EQ(Frame(search), ESearchState::Use);
    // No OnScreen button: back to walking.
    EXPECT_EQ(Frame(search), ESearchState::GotoToStructure);
    // The highlight is still set, so walking leads straight back to Use.
    ASSERT_EQ(Frame(search), ESearchState::Use);
    // The HUD hidden: wait in Use.
    hud->isActive(false);
    EXPECT_EQ(Frame(search), ESearchState::Use);
    // Someone emptied the chest: back to walking.
    TakeAll(*chest.container, "Wood");
    // The HUD is still hidden at this point, so an emptied container takes precedence over waiting
    // for the button.
    EXPECT_EQ(Frame(search), ESearchState::GotoToStructure);
}

// Plays a whole search with a scripted player. The chest has only 2 of the 3 Wood and no Rope, so
// the search cannot end there and has to go on to the shelf, which has both.
TEST_F(Search, AFixtureListIsPlayedToItsEnd) {
    const auto data = Ecs::Duderos::Tutorial::TutorialData::Read(nlohmann::json::parse(R"({"SearchLists": [
        {"Id": "HouseSearch", "Types": ["Chest", "Shelf"], "Items": [{"Item": "Wood", "Quantity": 3},
                                                                    {"Item": "Rope", "Quantity": 1}]}
    ]})"),
                                                                 "data.json");
    const auto& list = data->GetSearchList("HouseSearch");
    const Crate wood = Container("Outdoor.Chest", {3, 0, 2}, {{"Wood", 2}, {"Stone", 1}});
    const Crate more = Container("Outdoor.Shelf", {10, 0, 3}, {{"Rope", 1}, {"Wood", 4}}, EContainerType::Shelf);
    TutorialEntity& search = NewSearch("HouseSearch", list.Items, list.Types);

    // The player walks to whatever the arrow points at, opens it, takes what is wanted, closes it.
    std::vector<std::string> visited;
    // Declared outside the loop so that the check afterwards can tell a finished search from one
    // that ran into the limit of 200 frames.
    int frames = 0;
    for (; frames < 200 && search.stepState().Value != EPathProcessResult::Success; ++frames) {
        const ESearchState state = Frame(search);
        // Null as long as the search has no target or one that is neither of the two; the branches
        // below need a target before they act.
        const Crate* target = search.targetStructure().Id == wood.structure->id().Value   ? &wood
                              : search.targetStructure().Id == more.structure->id().Value ? &more
                                                                                          : nullptr;
        // The player arrives at once: the target is highlighted and the other container is not, so
        // the search cannot take the wrong one as reached.
        wood.action->isHighlighted(target == &wood);
        more.action->isHighlighted(target == &more);
        if (state == ESearchState::Use && target != nullptr) {
            // Recorded on each frame that ends in Use, so a container may appear more than once.
            // Only the first entry is checked for that reason.
            visited.push_back(search.targetStructure().Value);
            hud->isActive(false);
            crate->isActive(true);
        } else if (state == ESearchState::TakeAll && target != nullptr) {
            // Takes every wanted item from the container and not just the current one, so the
            // chest is asked for Rope too, although it has none.
            for (const auto& wanted : list.Items) TakeAll(*target->container, wanted.Item.Value());
        } else {
            // In the other states the window is closed again, so the next container starts with
            // the HUD showing.
            hud->isActive(true);
            crate->isActive(false);
        }
    }
    EXPECT_LT(frames, 200);
    EXPECT_EQ(search.fsmState().Value, ESearchState::Finish);
    // At least 3 and not exactly 3, because the test takes whole stacks and the shelf alone holds
    // 4. Stone stays at 0 as it is not on the list.
    EXPECT_GE(inventory.counts["Wood"], 3);
    EXPECT_EQ(inventory.counts["Rope"], 1);
    EXPECT_EQ(inventory.counts["Stone"], 0);
    ASSERT_FALSE(visited.empty());
    EXPECT_EQ(visited.front(), "Outdoor.Chest"); // the nearer one first
}

// A state that records its calls.
class Recording final : public Ecs::Duderos::Tutorial::ISearchForIngredientsState {
public:
    // The state given as next is returned from each update; passing the state itself makes one
    // that stays where it is. The log is held by reference, so several states write into one
    // sequence.
    Recording(ESearchState state, ESearchState next, std::vector<std::string>& log, std::string name)
        : _state(state), _next(next), _log(log), _name(std::move(name)) {}
    ESearchState State() const override { return _state; }
    void Enter(TutorialEntity&) override { _log.push_back(_name + ".Enter"); }
    void Exit(TutorialEntity&) override { _log.push_back(_name + ".Exit"); }
    ESearchState Update(TutorialEntity&) override {
        _log.push_back(_name + ".Update");
        return _next;
    }

private:
    ESearchState _state;
    ESearchState _next;
    std::vector<std::string>& _log;
    std::string _name;
};

TEST_F(Search, TheMachineMovesOncePerUpdateAndALaterStateReplacesAnEarlier) {
    std::vector<std::string> log;
    Recording earlier(ESearchState::None, ESearchState::Use, log, "earlier");
    Recording replacing(ESearchState::None, ESearchState::Wait, log, "replacing");
    Recording waiting(ESearchState::Wait, ESearchState::Finish, log, "wait");
    Recording done(ESearchState::Finish, ESearchState::Finish, log, "finish");
    // Two states claim None. The machine keeps one state for each value, and the one further back
    // in the list takes the place.
    Ecs::Duderos::Tutorial::SearchForIngredientsFsm machine{{{&earlier, &replacing, &waiting, &done}}};
    EXPECT_EQ(machine.Find(ESearchState::None), &replacing);
    // The replaced state would have led to Use, which nothing here provides, so the machine could
    // not follow it.
    EXPECT_EQ(machine.Find(ESearchState::Use), nullptr);
    TutorialEntity& search = NewSearch("Search", {});
    machine.Update(search);
    EXPECT_EQ(search.fsmState().Value, ESearchState::Wait);
    // The order of a change is update, exit, enter. The state just entered is not updated in the
    // same call, so one update moves by one state at most.
    EXPECT_EQ(log, (std::vector<std::string>{"replacing.Update", "replacing.Exit", "wait.Enter"}));
    log.clear();
    machine.Update(search);
    // The first of these two calls goes from Wait to Finish. In the second, Finish returns itself,
    // so the log gains only an update with no exit or enter.
    machine.Update(search);
    EXPECT_EQ(search.fsmState().Value, ESearchState::Finish);
    EXPECT_EQ(log, (std::vector<std::string>{"wait.Update", "wait.Exit", "finish.Enter", "finish.Update"}));
}

} // namespace
} // namespace TutorialSearchTests
