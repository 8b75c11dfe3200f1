// The Base's arrival: the revive kit given once per game, the coin offer, the rate-us prompt once
// per player, and the chest's holder run (joystick, walk, open, take all) that the crafted backpack
// skips.

#include "ArrivalWorld.h"

#include "economy/offers/keys/EOfferGroup.h"
#include "progression/tutorial/chapters/base/BaseArrivalTutorialSteps.h"
#include "ui/hud/HudWindow.h"
#include "world/structures/keys/EActionPriority.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Tests::TutorialBase::BaseArrivalStepsTest {
namespace {

using namespace Ecs::Tutorial::Base;
using Ecs::Duderos::Tutorial::BaseGiveFreeReviveKitTutorialStep;
using Ecs::Duderos::Tutorial::BaseWaitHudStartDialogueTutorialStep;
using Ecs::Duderos::Tutorial::BaseWaitOpenHudAfterDialogueDiderTutorialStep;

// Plays the arrival and chest steps against an ArrivalWorld and checks their results and what they
// leave in the stash, statistics, save counter, UI path, arrow and window requests. ArrivalSteps
// joins a world with steps built on it; a test changes the world through helpers such as FillChest
// or OpenChest, then runs a step with Play, or calls Enter, Execute and Exit itself to look in
// between. Steps share the world, so a statistic counted in one play is seen by the next. The two
// table tests build a fresh ArrivalSteps per case.
const std::string TakeAll = "Root.Chest.ChestPanel.TakeAllButton";
const std::string Joystick = "Root.Hud.MoveJoystickPanel.Joystick";

// The steps are members of a type derived from the world, so the stash, statistics and contexts
// they are given are already constructed when the steps are, and outlive them.
struct ArrivalSteps : ArrivalWorld {
    BaseGiveFreeReviveKitTutorialStep kit{{stash, statistics}};
    ResetCoinsOfferTutorialStep coins{{offers}};
    BaseWaitRateUsTutorialStep rateUsStep{{dudero, actions}, {statistics, rateUs, saves}};
    BaseHolderHoldJoystickTutorialStep holdJoystick{{dudero}, {actions, navigator, statistics}};
    BaseGoToHolderTutorialStep goToHolder{{dudero, navigator}, {statistics}};
    BaseOpenHolderTutorialStep openHolder{{dudero, structures, navigator}, {statistics}};
    // Takes the window opener besides the chest's services, because this step asks for the HUD
    // once the chest is empty.
    BaseHolderPickUpAllTutorialStep pickUpAll{
        {dudero, contexts.storekeeper(), containers, navigator, statistics, contextMenu, windows}};
};

// The framework creates a new fixture for each test, so no statistic, stash entry or step state
// carries over.
class BaseArrivalStepsTest : public ::testing::Test, public ArrivalSteps {};

TEST_F(BaseArrivalStepsTest, TheReviveKitIsGivenOnceAndShowsWithoutMarks) {
    EXPECT_EQ(Play(kit), EPathProcessResult::Success);
    ASSERT_EQ(stash.added, std::vector<std::string>{"Booster.Defibrillator 1"});
    // Stash::Add sets all three marks on a new entry, so finding them off shows that the step
    // cleared them itself after adding.
    const StorageEntity& given = *stash.entries.front();
    EXPECT_FALSE(given.isClaimable());
    EXPECT_FALSE(given.isNew());
    EXPECT_FALSE(given.isHighlight());
    EXPECT_EQ(statistics.GetEntry("Tutorial.Given.BaseGiveFreeReviveKit").Count, 1);
}

TEST_F(BaseArrivalStepsTest, AGameResumedAtTheKitGetsNoSecondOne) {
    Play(kit);
    // The restarted scene builds the step anew; the counter came back with the save.
    BaseGiveFreeReviveKitTutorialStep resumed{{stash, statistics}};
    // A new instance has no memory of the first play, so only the statistic can stop a second kit.
    // The old instance is played again as well, and both still succeed rather than fail.
    EXPECT_EQ(Play(resumed), EPathProcessResult::Success);
    EXPECT_EQ(Play(kit), EPathProcessResult::Success);
    EXPECT_EQ(stash.added.size(), 1u);
    // Staying at 1 means that a repeated play skips the counting along with the giving.
    EXPECT_EQ(statistics.GetEntry("Tutorial.Given.BaseGiveFreeReviveKit").Count, 1);
}

TEST_F(BaseArrivalStepsTest, TheCoinsGroupStartsItsNextOffer) {
    // OfferRecorder returns null for the started offer, so success here must not depend on getting
    // an offer back.
    EXPECT_EQ(Play(coins), EPathProcessResult::Success);
    EXPECT_EQ(offers.started, std::vector<Ecs::Offers::EOfferGroup>{Ecs::Offers::EOfferGroup::Coins});
}

TEST_F(BaseArrivalStepsTest, TheRateUsPromptOpensOncePerPlayer) {
    // Dider's quest action is not highlighted: the family would fail, this step only waits.
    Action("Dider#Quest", Named("Dider.Place"));
    rateUsStep.Enter();
    // Entering alone does the showing: it counts the prompt, asks for one unforced save and leaves
    // one rate-us message waiting, all before the first frame.
    EXPECT_EQ(statistics.GetEntry("Tutorial.Show.RateUs.Window").Count, 1);
    EXPECT_EQ(saves.saves, 1);
    EXPECT_EQ(saves.forced, 0);
    EXPECT_EQ(RateUsPrompts(), 1);
    EXPECT_EQ(rateUsStep.Execute(), EPathProcessResult::InProgress);
    // The step waits for the prompt's window to appear: the previous frame ran without this
    // element and stayed in progress.
    DuderoEntity& prompt = Element("Root.RateUs");
    EXPECT_EQ(rateUsStep.Execute(), EPathProcessResult::Success);
    rateUsStep.Exit();

    // With the window off and the waiting message destroyed, the second play can succeed only
    // through the counter. The unchanged save count and the absence of a new message show that
    // nothing was shown again.
    prompt.isActive(false);
    ShowPrompts();
    EXPECT_EQ(Play(rateUsStep), EPathProcessResult::Success);
    EXPECT_EQ(statistics.GetEntry("Tutorial.Show.RateUs.Window").Count, 1);
    EXPECT_EQ(saves.saves, 1);
    EXPECT_EQ(RateUsPrompts(), 0);
}

TEST_F(BaseArrivalStepsTest, APlayerWhoSawThePromptBeforePassesAtOnce) {
    // Stands for an earlier session by setting the counter directly, so the step must pass without
    // a save or a message.
    statistics.IncrementValue("Tutorial.Show.RateUs.Window", 1.0);
    EXPECT_EQ(Play(rateUsStep), EPathProcessResult::Success);
    EXPECT_EQ(saves.saves, 0);
    EXPECT_EQ(RateUsPrompts(), 0);
}

// With the backpack crafted, the whole holder run passes at its first frame, whatever the chest's
// state: here full, closed, and far from the player.
TEST(BaseHolderRun, EveryStepPassesAtOnceOnceTheBackpackIsCrafted) {
    struct Row {
        const char* step;
        // A function rather than a reference, since each case has its own world and the step must
        // come from that one.
        std::function<ITutorialStep&(ArrivalSteps&)> pick;
    };
    const std::vector<Row> rows = {
        {"1010", [](ArrivalSteps& w) -> ITutorialStep& { return w.holdJoystick; }},
        {"1020", [](ArrivalSteps& w) -> ITutorialStep& { return w.goToHolder; }},
        {"1030", [](ArrivalSteps& w) -> ITutorialStep& { return w.openHolder; }},
        {"1040", [](ArrivalSteps& w) -> ITutorialStep& { return w.pickUpAll; }},
    };
    for (const Row& row : rows) {
        for (const bool withChest : {false, true}) {
            SCOPED_TRACE(std::string(row.step) + (withChest ? " with the chest" : " without a chest"));
            // The crafted backpack stays in the statistics, so a world reused for the next case
            // would fail the first check below.
            auto world = std::make_unique<ArrivalSteps>();
            if (withChest) {
                world->Chest();
                world->FillChest();
                // The chest stands at (4, 0, 4), so the player is 36 units off on both axes, about
                // 51 in a straight line.
                world->MovePlayer({40.0f, 0.0f, 40.0f});
            }
            // Proves that the backpack makes the difference. Only success is ruled out because the
            // waiting result varies by step: far from the chest, the walk stays in progress while
            // the opening fails. The same step object is played again afterwards, so it has to
            // read the statistic anew.
            EXPECT_NE(world->Play(row.pick(*world)), EPathProcessResult::Success);
            world->BackpackCrafted();
            EXPECT_EQ(world->Play(row.pick(*world)), EPathProcessResult::Success);
        }
    }
}

TEST_F(BaseArrivalStepsTest, TheJoystickStepAimsAtTheChestAndEndsOnceItsActionIsOnScreen) {
    Chest();
    holdJoystick.Enter();
    EXPECT_TRUE(ArrowOn());
    EXPECT_EQ(ArrowPosition(), ChestAt);
    EXPECT_EQ(UiPath(), std::vector<std::string>{Joystick});
    EXPECT_EQ(holdJoystick.Execute(), EPathProcessResult::InProgress);
    // Being on screen is a component on the chest's action; the default priority is given only
    // because the component needs a value.
    chestAction->AddOnScreen(Ecs::Structures::EActionPriority{});
    EXPECT_EQ(holdJoystick.Execute(), EPathProcessResult::Success);
    holdJoystick.Exit();
    EXPECT_FALSE(ArrowOn());
}

TEST_F(BaseArrivalStepsTest, TheJoystickStepWithoutAChestWaitsForTheJoystick) {
    Element(Joystick);
    holdJoystick.Enter();
    // With no chest there is nothing to aim at, so the arrow stays off and selecting the joystick
    // becomes the ending condition.
    EXPECT_FALSE(ArrowOn());
    EXPECT_EQ(holdJoystick.Execute(), EPathProcessResult::InProgress);
    Find(Joystick)->isSelected(true);
    EXPECT_EQ(holdJoystick.Execute(), EPathProcessResult::Success);
    holdJoystick.Exit();
}

TEST_F(BaseArrivalStepsTest, TheChestsWindowOpenForTheChestEndsTheWalkAndTheOpening) {
    Chest();
    // Far from the chest: the walk waits and the opening steps back, until the window is open for it.
    EXPECT_EQ(Play(goToHolder), EPathProcessResult::InProgress);
    EXPECT_EQ(Play(openHolder), EPathProcessResult::Failed);
    StructureEntity& other = Named("Station.Other");
    DuderoEntity& window = Element("Root.Chest");
    // An open window is not enough: it is linked to another structure here, and both steps answer
    // as if it were closed. OpenChest then relinks this same window to the chest.
    window.ReplaceLinkStructure(other.id().Value, "Station.Other");
    EXPECT_EQ(Play(goToHolder), EPathProcessResult::InProgress);
    EXPECT_EQ(Play(openHolder), EPathProcessResult::Failed);
    OpenChest();
    EXPECT_EQ(Play(goToHolder), EPathProcessResult::Success);
    EXPECT_EQ(Play(openHolder), EPathProcessResult::Success);
}

// The chest is open at Enter; each row acts, then runs one frame.
TEST(BaseHolderPickUpAll, RulesInOrder) {
    struct Row {
        const char* what;
        std::function<void(ArrivalSteps&)> act;
        EPathProcessResult result;
        // First entry of the UI path after the frame, followed by the number of window requests
        // made by then.
        std::string path;
        std::size_t hudOpened;
    };
    const std::vector<Row> rows = {
        {"items left, the chest open", [](ArrivalSteps&) {}, EPathProcessResult::InProgress, TakeAll, 0},
        {"items left, the chest closed", [](ArrivalSteps& w) { w.CloseChest(); }, EPathProcessResult::Failed, TakeAll,
         0},
        {"an item's menu open",
         [](ArrivalSteps& w) {
             // An item in the menu panel covers the take-all hint, so the path leads to the
             // panel's close button first. The panel is found by the name that ArrivalWorld gives
             // to contextMenu.
             w.Element(ArrivalWorld::MenuPanel).AddItemId(Zelk::Storekeeper::ItemId("Resource.Plank"));
         },
         EPathProcessResult::InProgress, ArrivalWorld::MenuPanel + ".CloseButton", 0},
        {"the menu holding no item",
         [](ArrivalSteps& w) { w.Element(ArrivalWorld::MenuPanel).AddItemId(Zelk::Storekeeper::ItemId("None")); },
         EPathProcessResult::InProgress, TakeAll, 0},
        {"the menu holding the empty item",
         [](ArrivalSteps& w) { w.Element(ArrivalWorld::MenuPanel).AddItemId(Zelk::Storekeeper::ItemId("")); },
         EPathProcessResult::InProgress, TakeAll, 0},
        {"the path moved elsewhere",
         [](ArrivalSteps& w) {
             // Another writer has replaced the path; one frame is enough for the step to put its
             // own back.
             const std::string names[] = {"Root.Chest.Other"};
             Ecs::Duderos::DuderoContextExtensions::ReplaceUiPath(w.dudero, names);
         },
         EPathProcessResult::InProgress, TakeAll, 0},
        {"the path taken away", [](ArrivalSteps& w) { Ecs::Duderos::DuderoContextExtensions::ResetUiPath(w.dudero); },
         EPathProcessResult::InProgress, TakeAll, 0},
        {"the chest emptied", [](ArrivalSteps& w) { w.EmptyChest(); }, EPathProcessResult::Success, TakeAll, 1},
        {"the chest emptied and closed",
         [](ArrivalSteps& w) {
             // Emptiness outranks the closed window: the same closing with items left gives
             // Failed, here it gives Success and the HUD request.
             w.EmptyChest();
             w.CloseChest();
         },
         EPathProcessResult::Success, TakeAll, 1},
        {"the chest's structure gone",
         [](ArrivalSteps& w) {
             // The container is still filled and the window closed, yet the step waits instead of
             // failing, because the structure it would judge by is gone.
             w.chest->Destroy();
             w.CloseChest();
         },
         EPathProcessResult::InProgress, TakeAll, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // A new world per row keeps a moved path, an opened menu or a window request from reaching
        // the next row.
        ArrivalSteps world;
        world.Chest();
        world.FillChest();
        world.OpenChest();
        world.pickUpAll.Enter();
        EXPECT_EQ(world.UiPath(), std::vector<std::string>{TakeAll});
        row.act(world);
        EXPECT_EQ(world.pickUpAll.Execute(), row.result);
        EXPECT_EQ(world.FirstOfPath(), row.path);
        // Asserted rather than expected, because front() below needs the request to exist.
        ASSERT_EQ(world.windows.requests.size(), row.hudOpened);
        if (row.hudOpened > 0) {
            EXPECT_EQ(world.windows.requests.front().type, ::Ui::WindowTypeKey::Of<::Ui::Hud::HudWindow>());
        }
        world.pickUpAll.Exit();
        // Holds for every row, whatever the result and wherever the path pointed: leaving the step
        // takes the hint away.
        EXPECT_TRUE(world.UiPath().empty());
    }
}

TEST_F(BaseArrivalStepsTest, TheHudWaitsAroundDidersStartDialogue) {
    BaseWaitHudStartDialogueTutorialStep hudBack{{dudero}};
    BaseWaitOpenHudAfterDialogueDiderTutorialStep dialogueClosed{{dudero}};
    // The world starts with both elements present. Hiding the HUD while the dialogue stays up
    // keeps both steps waiting; the two switches are then flipped together before either step is
    // played again.
    hud->isActive(false);
    EXPECT_EQ(Play(hudBack), EPathProcessResult::InProgress);
    EXPECT_EQ(Play(dialogueClosed), EPathProcessResult::InProgress);
    hud->isActive(true);
    dialogue->isActive(false);
    EXPECT_EQ(Play(hudBack), EPathProcessResult::Success);
    EXPECT_EQ(Play(dialogueClosed), EPathProcessResult::Success);
}

} // namespace
} // namespace Tests::TutorialBase::BaseArrivalStepsTest
