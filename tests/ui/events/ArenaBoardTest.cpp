/*
 * Checks the arena keeper's board from stored progress to what is drawn: each test sets up its own
 * BoardWorld, opens the panel, then reads the presenter, the elements, the reward rows or the
 * stored arena data. The first Open builds the board from the table, so table edits must come
 * before it. A claim takes two steps: a press on the reward button makes the popup builder keep a
 * popup, and Claim then runs the button actions of the popup at the given index. RowLabels reads
 * the widgets' texts while RowStates reads the model's reward presenters, so drawing and state are
 * checked apart.
 */
#include "ArenaBoardWorld.h"

#include "platform/core/LogSink.h"
#include "platform/ui/Label.h"
#include "ui/framework/popups/blocks/IconPopupBlocks.h"
#include "ui/framework/popups/blocks/TextPopupBlock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace ArenaScreenTests {
namespace {

using Ecs::Duderos::AnyObject;

// The first argument of an element's localization format.
std::int32_t FormatArgument(const DuderoEntity& element) {
    const auto& params = element.localizationFormat().Params;
    // Missing parameters, an empty list and a first argument that is not an int32 all give -1. The
    // levels and reward counts checked here start at 0, so -1 cannot pass for a real value.
    if (!params || params->empty()) return -1;
    const auto value = params->front().As<std::int32_t>();
    return value ? *value : -1;
}

// Each row's widget labels, in list order: "level|name|quantity".
std::vector<std::string> RowLabels(BoardWorld& world) {
    std::vector<std::string> rows;
    Platform::Engine::SceneObject* container = world.presenter.RewardsContainer.Value().Get();
    if (container == nullptr) return rows;
    for (auto* widget : container->GetBehavioursInChildren<Ui::Arena::ArenaRewardWidget>(true)) {
        // A row that is switched off is left out, so the result holds only the rows on show.
        if (!widget->Owner().ActiveSelf()) continue;
        // The element's listeners, as the element systems call them on a change.
        if (DuderoEntity* element = widget->Element()) {
            widget->OnIndexChanged(*element);
            widget->OnLevelChanged(*element);
        }
        // Texts are keyed by the name of the object that owns the label. Looking up a name that
        // was not found yields an empty string, so a row without a quantity reads like "2||".
        std::map<std::string, std::string> texts;
        for (auto* label : widget->Owner().GetBehavioursInChildren<Platform::Ui::Label>(true))
            texts[label->Owner().Name()] = label->Text();
        rows.push_back(texts["Level"] + "|" + texts["Name"] + "|" + texts["Quantity"]);
    }
    return rows;
}

std::vector<std::string> RowStates(const BoardWorld& world) {
    std::vector<std::string> states;
    for (const Ui::Arena::ArenaRewardPresenter* reward : world.board->Rewards())
        states.push_back(reward->Name.Value().Value() + (reward->IsAvailable.Value() ? " available" : " locked") +
                         (reward->IsPicked.Value() ? " picked" : ""));
    return states;
}

TEST(ArenaBoard, ShowingDrawsTheLevelTheTokensAndTheNextBatch) {
    BoardWorld world;
    world.inventory.Set(Item("Arena.Token"), 7);
    // No level is given as available, which is why the four rows are locked below and the board
    // shows the need-points label in place of the reward button.
    world.Progress(0, "A");
    world.Open();

    EXPECT_EQ(world.Element(".CharacterIcon").iconId().Value, "Keeper.0");
    EXPECT_EQ(world.Element(".CharacterMessage").localizationKey().Value, "Arena.Batch.A");
    // Tokens held over the tokens level 0 requires: 7 in the inventory, 10 in the table.
    EXPECT_EQ(world.Element(".ArenaTokens").label().Value, "7/10");
    EXPECT_EQ(world.Element(".WavesCount").label().Value, "2");
    EXPECT_EQ(world.Element(".TokensRewardCount").label().Value, "15");
    // (2+5)/2 + (1+2)/2 + 4: each row's mean, truncated.
    EXPECT_EQ(world.Element(".OpponentsCount").label().Value, "8");
    EXPECT_EQ(world.Element(".DangerCounter").level().Value, 3);
    const auto preview = world.Element(".EnemiesPreview").genericObject().Value.As<Ui::Arena::OpponentCounts>();
    ASSERT_NE(preview, nullptr);
    // The same truncated means as the total, summed by opponent over both waves: zombies 3 + 4 =
    // 7, dogs 1, which together make the 8 above.
    EXPECT_EQ(*preview, (Ui::Arena::OpponentCounts{{"Dog", 1}, {"Zombie", 7}}));
    for (const char* level : {".Level", ".FinalLevel"}) {
        EXPECT_EQ(world.Element(level).localizationFormat().Value, "Ui.Battle.Level.Format");
        EXPECT_EQ(FormatArgument(world.Element(level)), 0);
    }
    EXPECT_TRUE(world.Element(".NeedPointsLabel").isVisible());
    EXPECT_FALSE(world.Element(".GetRewardButton").isVisible());
    EXPECT_TRUE(world.Element(".BeforeBattle").isVisible());
    EXPECT_FALSE(world.Element(".AfterBattle").isVisible());
    EXPECT_TRUE(world.Element(".EnterButton").isInteractable());
    EXPECT_EQ(RowStates(world), (std::vector<std::string>{"Currency.Coins locked", "Bandage locked",
                                                          "Booster.Defibrillator locked", "Currency.Coins locked"}));
    EXPECT_EQ(world.Sent(), (std::vector<std::string>{"Log(Arena, {\"Level\": \"0\"})"}));
}

TEST(ArenaBoard, ShowingSetsThePresenterInItsOrder) {
    BoardWorld world;
    world.Progress(0, "A", {0});
    // Built ahead of Open so that the subscriptions are in place before the first showing; Open
    // then finds the panel already there and does not build it again.
    world.Build();
    std::vector<std::string> order;
    // Generic because the properties hold different value types; each delegate's signature is
    // taken from the property it listens to.
    const auto note = [&order](auto& property, const char* name) {
        using Value = std::decay_t<decltype(property.Value())>;
        property.Subscribe(
            Dudero::Delegate<void(const Value&)>::Of(property, [&order, name](const Value&) { order.push_back(name); }),
            false);
    };
    note(world.presenter.Icon, "Icon");
    note(world.presenter.Message, "Message");
    note(world.presenter.Level, "Level");
    note(world.presenter.ArenaTokenCurrent, "TokensHeld");
    note(world.presenter.ArenaTokenMaximum, "TokensRequired");
    note(world.presenter.DangerLevel, "Danger");
    note(world.presenter.OpponentsTotal, "Opponents");
    note(world.presenter.Waves, "Waves");
    note(world.presenter.ArenaTokenReward, "TokenReward");
    note(world.presenter.RewardsToClaim, "ToClaim");
    note(world.presenter.RewardsTotal, "Total");
    note(world.presenter.OpponentsIcons, "OpponentsIcons");
    note(world.presenter.Restarted, "Restarted");
    world.Open();
    // Each name appears once, so the list also fails if a showing sets a property twice or if
    // subscribing itself calls the delegate.
    EXPECT_EQ(order, (std::vector<std::string>{"Icon", "Message", "Level", "TokensHeld", "TokensRequired", "Danger",
                                               "Opponents", "Waves", "TokenReward", "ToClaim", "Total",
                                               "OpponentsIcons", "Restarted"}));
    EXPECT_EQ(world.presenter.RewardsToClaim.Value(), 2);
}

TEST(ArenaBoard, EveryShowingReusesTheRowsOfThePreviousOne) {
    BoardWorld world;
    world.Open();
    world.Hide();
    world.Open();
    // Shown again without a Hide in between, which must not take new rows from the pool either.
    world.Open();
    // Four is the table's reward count: two for level 0 and one each for levels 1 and 2.
    EXPECT_EQ(world.pool->Count(), 4u);
    EXPECT_EQ(world.board->Rewards().size(), 4u);
}

TEST(ArenaBoard, ARowShowsItsLevelFromOneAndAQuantityOnlyAboveOne) {
    BoardWorld world;
    world.Progress(0, "A", {0});
    world.Open();
    // Level label, name (as localized; no localization here), quantity.
    EXPECT_EQ(RowLabels(world), (std::vector<std::string>{"1||100", "1||2", "2||", "3||"}));
}

TEST(ArenaBoard, TwoRewardsOfOneLevelAreClaimableTogetherAndTheFirstPressClaimsTheFirstOnly) {
    BoardWorld world;
    world.Progress(0, "A", {0});
    world.Open();
    // The count is of rewards, not levels: level 0 alone is available, but it pays both coins and
    // bandages.
    EXPECT_EQ(world.presenter.RewardsToClaim.Value(), 2);
    EXPECT_TRUE(world.Element(".GetRewardButton").isVisible());
    EXPECT_FALSE(world.Element(".NeedPointsLabel").isVisible());
    EXPECT_EQ(world.Element(".GetRewardButtonLabel").localizationFormat().Value, "Ui.Arena.Button.GetReward");
    EXPECT_EQ(FormatArgument(world.Element(".GetRewardButtonLabel")), 2);

    Tap(world.Element(".GetRewardButton"));
    ASSERT_EQ(world.popups.flushed.size(), 1u);
    EXPECT_TRUE(world.popups.flushed[0].showImmediate);
    EXPECT_FALSE(world.popups.flushed[0].isSingle);
    const auto& blocks = world.popups.flushed[0].data->Blocks;
    // An ASSERT, since the checks below index into the blocks and must not run on a shorter list.
    ASSERT_GE(blocks.size(), 5u);
    const auto* icon = dynamic_cast<const Ui::Popup::IconPopupBlock*>(blocks[0].get());
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->IconId, "Currency.Coins");
    EXPECT_EQ(icon->Count, 100);
    const auto* caption = dynamic_cast<const Ui::Popup::TextPopupBlock*>(blocks[1].get());
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->Label.Text, "Currency.Coins.Name");
    const auto* description = dynamic_cast<const Ui::Popup::TextPopupBlock*>(blocks[2].get());
    ASSERT_NE(description, nullptr);
    EXPECT_EQ(description->Label.Text, "Currency.Coins.Description");

    world.Claim(0);
    EXPECT_EQ(world.inventory.Count(Item("Currency.Coins")), 100);
    EXPECT_TRUE(world.arena.gifts.given.empty());
    // Receipt is stored by level, not by reward. Claiming the coins therefore marks the bandage
    // row picked as well, and RewardsToClaim falls from 2 to 0.
    EXPECT_EQ(world.Arena().RewardsReceived, (std::vector<std::int32_t>{0}));
    EXPECT_EQ(RowStates(world), (std::vector<std::string>{"Currency.Coins available picked", "Bandage available picked",
                                                          "Booster.Defibrillator locked", "Currency.Coins locked"}));
    EXPECT_EQ(world.presenter.RewardsToClaim.Value(), 0);
    EXPECT_FALSE(world.Element(".GetRewardButton").isVisible());
    EXPECT_EQ(world.presenter.LastPickup.Value(), 0);
}

TEST(ArenaBoard, APressWithNothingClaimableOpensNothing) {
    BoardWorld world;
    // Level 0 is both available and already received, and no other level is available, so nothing
    // is due.
    world.Progress(1, "B", {0}, {0});
    world.Open();
    // Fired on the presenter because the board hides the button when nothing is claimable; this
    // reaches the handler without going through the element.
    world.presenter.OnGetReward.Fire();
    EXPECT_TRUE(world.popups.flushed.empty());
}

// Two presses before the first popup shows open two popups of one reward; only the first claim gives.
TEST(ArenaBoard, ARewardIsClaimedOnceThoughTwoOfItsPopupsOpened) {
    BoardWorld world;
    world.Progress(1, "B", {0});
    world.Open();
    world.presenter.OnGetReward.Fire();
    world.presenter.OnGetReward.Fire();
    ASSERT_EQ(world.popups.flushed.size(), 2u);

    world.Claim(0);
    // The second popup still runs its claim action, but level 0 is received by then: the coins
    // stay at 100, the statistic at 1, and one warning is logged.
    world.Claim(1);
    EXPECT_EQ(world.inventory.Count(Item("Currency.Coins")), 100);
    EXPECT_EQ(world.Arena().RewardsReceived, (std::vector<std::int32_t>{0}));
    EXPECT_EQ(world.statistics.entries.count("Arena.Rewards.Received"), 1u);
    EXPECT_EQ(world.statistics.entries["Arena.Rewards.Received"].Count, 1);
    EXPECT_EQ(world.scene.capture.Count(Platform::ELogLevel::Warning), 1u);
}

// A popup left open while the board was shown again claims the level it was opened for.
TEST(ArenaBoard, APopupKeepsItsLevelWhenTheRowsAreHandedOutAgain) {
    BoardWorld world;
    // Only level 1 is available, so the popup opened below is for the defibrillator.
    world.Progress(2, "B", {1});
    world.Open();
    world.presenter.OnGetReward.Fire();
    // Level 0 now comes first among the due rewards. A popup that looked its level up again when
    // claimed would pay coins instead of the defibrillator.
    world.Arena().RewardsAvailable = {0, 1};
    world.Open();
    world.Claim(0);
    EXPECT_EQ(world.Arena().RewardsReceived, (std::vector<std::int32_t>{1}));
    EXPECT_EQ(world.inventory.Count(Item("Booster.Defibrillator")), 1);
}

TEST(ArenaBoard, TheListScrollsToTheRowOfTheLastClaimOnTheNextShowing) {
    BoardWorld world;
    // Twelve levels with one reward each, so a level's number is also its row index in the list.
    world.asset.Levels.clear();
    std::vector<std::int32_t> available;
    std::vector<std::int32_t> received;
    for (std::int32_t level = 0; level < 12; ++level) {
        Ui::Arena::ArenaLevelEntry& entry = world.asset.Levels.emplace_back();
        entry.Level = level;
        entry.TokensRequired = 5;
        entry.Batches = {ArenaBatchId(std::string("B"))};
        entry.Rewards = {{Item("Currency.Coins"), 1}};
        // Levels 0 to 7 are available and 0 to 6 received, which leaves level 7 as the only one
        // the press can claim.
        if (level < 8) available.push_back(level);
        if (level < 7) received.push_back(level);
    }
    world.Progress(8, "B", available, received);
    world.Open();
    // Before any claim of this scene the list is at its top.
    EXPECT_FLOAT_EQ(world.Element(".ItemsScroll").vector().Value.y, 1.0f);
    world.presenter.OnGetReward.Fire();
    world.Claim(0);
    EXPECT_EQ(world.presenter.LastPickup.Value(), 7);
    // A claim itself does not scroll.
    EXPECT_FLOAT_EQ(world.Element(".ItemsScroll").vector().Value.y, 1.0f);

    world.Hide();
    world.Open();
    // 12 rewards are 3 rows; the seventh received is on the second.
    EXPECT_FLOAT_EQ(world.Element(".ItemsScroll").vector().Value.y, 1.0f - 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(world.presenter.Scroll.Value().y, 1.0f - 1.0f / 3.0f);
}

TEST(ArenaBoard, AnEmptyRewardListIsNeverScrolled) {
    BoardWorld world;
    // The levels stay and lose only their rewards, so the board still has a level to show but a
    // list of no rows.
    for (auto& level : world.asset.Levels) level.Rewards.clear();
    world.Open();
    // The vector is absent, not merely at the top: no scroll position is written for an empty
    // list.
    EXPECT_FALSE(world.Element(".ItemsScroll").hasVector());
    EXPECT_EQ(world.presenter.RewardsTotal.Value(), 0);
}

TEST(ArenaBoard, TheScrollHintsFollowTheListPosition) {
    struct Case {
        float y;
        bool top;
        bool bottom;
        const char* arrow;
    };
    // Near the top, in the middle and near the bottom. In the middle both gradients show and the
    // arrow points up; it points down only in the case near the top.
    for (const Case& c : {Case{0.95f, false, true, "UiIcons.ArrowDown"}, Case{0.5f, true, true, "UiIcons.ArrowUp"},
                          Case{0.05f, true, false, "UiIcons.ArrowUp"}}) {
        BoardWorld world;
        world.Open();
        world.presenter.Scroll.Value(Platform::Vector3{0.0f, c.y, 0.0f});
        EXPECT_EQ(world.Element(".TopScrollGradient").isVisible(), c.top) << c.y;
        EXPECT_EQ(world.Element(".BottomScrollGradient").isVisible(), c.bottom) << c.y;
        EXPECT_EQ(world.Element(".ScrollArrow").iconId().Value, c.arrow) << c.y;
    }
}

TEST(ArenaBoard, TheLevelLabelsFormatTheStoredLevelAndTheRowsShowItPlusOne) {
    BoardWorld world;
    world.Progress(2, "B", {0, 1});
    world.Open();
    EXPECT_EQ(FormatArgument(world.Element(".Level")), 2);
    // The last row belongs to level 2 and reads "3", while the level label's format receives the
    // stored 2.
    EXPECT_EQ(RowLabels(world).back(), "3||");
}

TEST(ArenaBoard, ARestartWithEveryRewardClaimedIsClearedOnOpeningSoAFightMayStart) {
    BoardWorld world;
    // Every available level is also received, so the restart has no rewards left to wait for.
    world.Progress(0, "A", {0, 1, 2}, {0, 1, 2}, true);
    world.Open();
    EXPECT_FALSE(world.Arena().IsRestarted);
    EXPECT_TRUE(world.Arena().RewardsAvailable.empty());
    // The stored flag is cleared, yet the presenter still reports the restart for this showing,
    // and the message is the batch's own.
    EXPECT_TRUE(world.presenter.Restarted.Value());
    EXPECT_TRUE(world.Element(".EnterButton").isInteractable());
    EXPECT_EQ(world.Element(".CharacterMessage").localizationKey().Value, "Arena.Batch.A");
}

TEST(ArenaBoard, ARestartWithRewardsDueShowsItsMessageAndKeepsTheFightClosed) {
    BoardWorld world;
    // Levels 1 and 2 are still unclaimed, which holds the restart open.
    world.Progress(0, "A", {0, 1, 2}, {0}, true);
    world.Open();
    EXPECT_EQ(world.Element(".CharacterMessage").localizationKey().Value, "Ui.Arena.Restart");
    EXPECT_FALSE(world.Element(".EnterButton").isInteractable());
    // Tap calls the click callbacks whatever the element's interactable flag says, so the checks
    // below show that the press itself changes nothing, not just that the button looks disabled.
    Tap(world.Element(".EnterButton"));
    EXPECT_EQ(world.shared.arenaState().Value, Ecs::Shared::EArenaState::None);
    EXPECT_EQ(world.windows.backs, 0);
}

TEST(ArenaBoard, EnteringWaitsForThePlayerFromTheFirstWave) {
    BoardWorld world;
    world.Progress(0, "A");
    world.Open();
    // Progress stores wave 2; checking it first makes the later 0 a real change made by entering.
    ASSERT_EQ(world.Arena().Wave, 2);
    Tap(world.Element(".EnterButton"));
    EXPECT_EQ(world.shared.arenaState().Value, Ecs::Shared::EArenaState::WaitForPlayer);
    EXPECT_EQ(world.Arena().Wave, 0);
    EXPECT_EQ(world.windows.backs, 1);
}

} // namespace
} // namespace ArenaScreenTests
