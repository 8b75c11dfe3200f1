#include "DeathPanelWorld.h"

#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "platform/di/SignalBus.h"
#include "world/structures/signals/location/ExitCommands.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace DeathScreenTests {
namespace {

using Ecs::Incidents::EMutantAttackFailedDue;
using Ecs::Shared::EArenaState;

// What a mutant-attack punishment of two chest losses at 30 % looks like.
Ui::Dead::GiveUpPunishment ChestLosses() {
    Ui::Dead::GiveUpPunishment punishment;
    punishment.ResourcesPercentage = 0.3f;
    punishment.RevivePrice = 44;
    // Two entries with four items in total. The mutant-attack tests expect the loss call to end in
    // 2, so it is the entries that count there, not their quantities.
    punishment.Loses = {Loss("Wood", 3), Loss("Stone", 1)};
    return punishment;
}

// The result follows the order of the list below, not the layout on screen, so expected vectors
// must name buttons as Default, Submit, Price, Ads, ReviveKit. The element name is built from the
// button's own name: Ads becomes ".AdsButton".
std::vector<std::string> VisibleButtons(const DeathWorld& world) {
    std::vector<std::string> shown;
    for (EDeathPanelButton button : {EDeathPanelButton::Default, EDeathPanelButton::Submit, EDeathPanelButton::Price,
                                     EDeathPanelButton::Ads, EDeathPanelButton::ReviveKit})
        if (world.Visible("." + std::string(Ui::Death::ToString(button)) + "Button"))
            shown.push_back(Ui::Death::ToString(button));
    return shown;
}

// Collects the text of the visible description labels from top to bottom. Hidden labels are
// skipped without leaving a gap, so the result shows the order of the lines but not which label
// holds which.
std::vector<std::string> Lines(const DeathWorld& world) {
    std::vector<std::string> lines;
    for (int line = 1; line <= 3; ++line) {
        const DuderoEntity& element = world.Element(".DescriptionLabel_00" + std::to_string(line));
        // Visibility is checked before the text is read, so text in a hidden label does not count
        // as a line.
        if (element.isVisible()) lines.push_back(element.string().Value);
    }
    return lines;
}

// Turns a thrown Platform::Exception into its message so that a test can compare it. Another
// exception type is not caught here and reaches the test framework as a failure of the test.
std::string Failure(const std::function<void()>& call) {
    try {
        call();
    } catch (const Platform::Exception& failure) {
        return failure.what();
    }
    // The marker for a call that returned normally. Tests that accept whatever message comes
    // compare against it with EXPECT_NE.
    return "no failure";
}

// The rows show the order of the decision. A running arena wins, even over a mutant message.
// Otherwise a mutant message with a reason decides together with whether the player is dead: Time
// gives MutantsKilledPlayerAndTimeOut when dead and MutantsBrokeBase when alive, while Death and
// Exit give MutantsKilledPlayer or MutantsRetreat. What remains is a plain death.
TEST(DeathPanelState, IsChosenByTheArenaTheMessageWhyTheAttackFailedAndThePlayersDeath) {
    struct Case {
        const char* name;
        EArenaState arena;
        // When false, the row's due value is not used, since the message is then created without
        // it.
        bool mutantMessage;
        EMutantAttackFailedDue due;
        bool dead;
        EDeathPanelState expected;
    };
    // WaitForPlayer counts as no arena at all, while WaitForTimer and Dying count as an arena
    // death. A mutant message whose reason is None also falls back to Dead.
    const Case cases[] = {
        {"a plain death", EArenaState::None, false, EMutantAttackFailedDue::None, true, EDeathPanelState::Dead},
        {"the arena waiting for the player", EArenaState::WaitForPlayer, false, EMutantAttackFailedDue::None, true,
         EDeathPanelState::Dead},
        {"the arena counting down", EArenaState::WaitForTimer, false, EMutantAttackFailedDue::None, true,
         EDeathPanelState::ArenaDead},
        {"the arena dying", EArenaState::Dying, true, EMutantAttackFailedDue::Time, true, EDeathPanelState::ArenaDead},
        {"the arena's load after a death", EArenaState::ExitOnDeath, false, EMutantAttackFailedDue::None, true,
         EDeathPanelState::ArenaDeadOnLoad},
        {"an attack failed for no reason", EArenaState::None, true, EMutantAttackFailedDue::None, true,
         EDeathPanelState::Dead},
        {"killed in time", EArenaState::None, true, EMutantAttackFailedDue::Death, true,
         EDeathPanelState::MutantsKilledPlayer},
        {"left dead", EArenaState::None, true, EMutantAttackFailedDue::Exit, true,
         EDeathPanelState::MutantsKilledPlayer},
        {"killed after the time", EArenaState::None, true, EMutantAttackFailedDue::Time, true,
         EDeathPanelState::MutantsKilledPlayerAndTimeOut},
        {"the time ran out alive", EArenaState::None, true, EMutantAttackFailedDue::Time, false,
         EDeathPanelState::MutantsBrokeBase},
        {"left alive", EArenaState::None, true, EMutantAttackFailedDue::Exit, false, EDeathPanelState::MutantsRetreat},
        {"alive, by a death", EArenaState::None, true, EMutantAttackFailedDue::Death, false,
         EDeathPanelState::MutantsRetreat},
    };
    for (const Case& test : cases) {
        // A new world for each row keeps the arena state and messages of one row out of the next.
        DeathWorld world;
        world.shared.ReplaceArenaState(test.arena);
        world.player.isDead(test.dead);
        // Rows without a mutant message still get a plain deferred message, so the presenter's
        // pointer is never null here and the choice has to depend on what the message carries.
        DeferredMessageEntity& message =
            test.mutantMessage ? world.MutantMessage(test.due) : *world.deferred.CreateEntity();
        world.presenter.DeferredMessage.Value(&message);
        EXPECT_EQ(world.states.CalculateState(), test.expected) << test.name;
    }
}

// CalculateState can return ArenaDeadOnLoad, as the table above shows, yet no state object is
// registered under it. Looking it up throws with the name of the missing key instead of returning
// some default state.
TEST(DeathPanelState, AStateNoPanelStateHasFailsOnItsLookUp) {
    DeathWorld world;
    EXPECT_EQ(Failure([&] { world.states.GetState(EDeathPanelState::ArenaDeadOnLoad); }),
              "The given key 'ArenaDeadOnLoad' was not present in the dictionary.");
    // Compares addresses: the lookup must return the world's own state object, not a copy of it.
    EXPECT_EQ(&world.states.GetState(EDeathPanelState::MutantsRetreat), &world.retreatState);
}

TEST(DeathPanel, ARegularDeathWithABackpackShowsItsLossesCaptionsAndTheRevivesButton) {
    DeathWorld world;
    // Templates with a {0} placeholder. The backpack's 2 cells turn the first into "2 cells
    // break", and the 0.25 share is shown as a percentage, "25% is lost".
    world.texts.texts = {{"Ui.DeathPanel.CellsBroke", "{0} cells break"},
                         {"Ui.DeathPanel.ResourcesWillBeDestroyed", "{0}% is lost"},
                         {"Ui.DeathPanel.ReviveMessageWithBackpack", "Revive?"}};
    Ui::Dead::GiveUpPunishment punishment;
    punishment.BackpackCells = Loss("Backpack.Small", 2);
    punishment.ResourcesPercentage = 0.25f;
    punishment.RevivePrice = 53;
    punishment.Loses = {Loss("Wood", 5), Loss("Stone", 2)};
    // Punishments are looked up by type, and a plain death asks for Regular. A punishment stored
    // under another type would not show on this screen.
    world.punishments.byType[EPunishmentType::Regular] = punishment;
    world.revive.available = ERevive::Ads;
    world.inventory.Set(Trade::TradeItemIdKeys::Coins, 120);
    world.Open();

    EXPECT_EQ(world.presenter.CurrentState.Value(), EDeathPanelState::Dead);
    EXPECT_EQ(world.presenter.ReviveType.Value(), ERevive::Ads);
    EXPECT_EQ(world.Element(".CaptionLabel").localizationKey().Value, "Ui.DeathPanel.Caption.YoureDead");
    EXPECT_EQ(world.Element(".PunishmentLabel").localizationKey().Value, "Ui.DeathPanel.GiveUp.LootLost");
    EXPECT_EQ(Lines(world), (std::vector<std::string>{"2 cells break", "25% is lost", "Revive?"}));
    EXPECT_TRUE(world.Visible(".SkullLeft"));
    EXPECT_TRUE(world.Visible(".SkullRight"));
    EXPECT_TRUE(world.Visible(".IconsContainer"));
    EXPECT_TRUE(world.Visible(".DeathPanel"));
    EXPECT_EQ(world.Element(".CoinsLabel").string().Value, "120");
    EXPECT_EQ(VisibleButtons(world), (std::vector<std::string>{"Default", "Ads"}));
    EXPECT_EQ(world.ButtonKey(EDeathPanelButton::Default), "Ui.DeathPanel.Button.BackToBase");
    // The advert button takes its key as its string value, the others as their localization key.
    EXPECT_EQ(world.Element(".AdsButton").string().Value, "Ui.DeathPanel.Button.ReviveOnSpot");
    // The price of 53 is set in the punishment, but the advert button must carry neither a
    // localization key nor a level, so the price does not leak onto it.
    EXPECT_FALSE(world.Element(".AdsButton").hasLocalizationKey());
    EXPECT_FALSE(world.Element(".AdsButton").hasLevel());

    // The backpack's broken cells come first, as a negative count.
    const DuderoEntity& backpack = world.Element(".RewardCell_001");
    EXPECT_EQ(backpack.iconId().Value, "Backpack.Small");
    EXPECT_EQ(backpack.index().Value, -2);
    // The boolean marks the backpack's cell. Ordinary losses such as Stone have it false and keep
    // a positive count in the index.
    EXPECT_TRUE(backpack.boolean().Value);
    EXPECT_EQ(world.Element(".RewardCell_002").iconId().Value, "Wood");
    EXPECT_EQ(world.Element(".RewardCell_003").index().Value, 2);
    EXPECT_FALSE(world.Element(".RewardCell_003").boolean().Value);
    // One backpack cell and two losses fill three cells, so the fourth has to stay hidden.
    EXPECT_FALSE(world.Visible(".RewardCell_004"));
    // The Open animation plays with input blocked.
    EXPECT_EQ(world.Element(".DeathPanelDirector").index().Value, static_cast<int>(EDeathPanelAnimation::Open));
    EXPECT_TRUE(world.Visible(".BlockInput"));
    // The input block is lifted by the end of the Open animation. That is why the tests that press
    // buttons finish this animation first.
    world.FinishAnimation();
    EXPECT_FALSE(world.Visible(".BlockInput"));
    EXPECT_EQ(world.analytics.selected, (std::vector<std::string>{"0 1 0"}));
}

// No punishment is stored, so there is no backpack and there are no losses. The lines for broken
// cells and lost resources disappear, the revive message uses its key without the backpack ending,
// and the free revive takes the Submit button.
TEST(DeathPanel, WithoutABackpackOnlyTheReviveMessageIsShownAndNoLoss) {
    DeathWorld world;
    world.texts.texts = {{"Ui.DeathPanel.ReviveMessage", "Revive here?"}};
    world.revive.available = ERevive::Free;
    world.Open();
    EXPECT_EQ(world.Element(".PunishmentLabel").localizationKey().Value, "Ui.DeathPanel.GiveUp.NoLoot");
    EXPECT_EQ(Lines(world), (std::vector<std::string>{"Revive here?"}));
    EXPECT_FALSE(world.Visible(".IconsContainer"));
    EXPECT_EQ(VisibleButtons(world), (std::vector<std::string>{"Default", "Submit"}));
    EXPECT_EQ(world.ButtonKey(EDeathPanelButton::Submit), "Ui.DeathPanel.Button.ReviveOnSpot");
}

TEST(DeathPanel, ThePaidReviveShowsItsPriceAndTheKitNone) {
    struct Case {
        ERevive revive;
        const char* button;
        const char* key;
    };
    for (const Case& test : {Case{ERevive::Paid, "Price", "Ui.DeathPanel.Button.ReviveOnSpot"},
                             Case{ERevive::ReviveKit, "ReviveKit", "Ui.DeathPanel.Button.UseReviveKit"}}) {
        DeathWorld world;
        Ui::Dead::GiveUpPunishment punishment;
        // The same price is set for both kinds of revive, so the missing level on the kit's button
        // comes from the kind and not from a missing price.
        punishment.RevivePrice = 53;
        world.punishments.byType[EPunishmentType::Regular] = punishment;
        world.revive.available = test.revive;
        world.Open();
        EXPECT_EQ(VisibleButtons(world), (std::vector<std::string>{"Default", test.button})) << test.button;
        const DuderoEntity& button = world.Element("." + std::string(test.button) + "Button");
        EXPECT_EQ(button.localizationKey().Value, test.key);
        if (test.revive == ERevive::Paid) {
            // The price shows up twice, as the button's level and as the text of its own label,
            // and both must be 53.
            EXPECT_EQ(button.level().Value, 53);
            EXPECT_EQ(world.Element(".PriceLabel").string().Value, "53");
        } else {
            EXPECT_FALSE(button.hasLevel()) << test.button;
        }
    }
}

// The row of icons holds six cells, and the backpack uses one of them. Nine losses without a
// backpack give six icons, the last showing 9 - 6 = 3. A backpack with seven losses makes eight
// entries, and the last icon shows 8 - 6 = 2.
TEST(DeathPanelLosses, SixIconsAtMostTheLastCountingWhatDidNotFit) {
    struct Case {
        const char* name;
        bool backpack;
        std::size_t losses;
        std::size_t icons;
        // Empty when the last icon is expected to be an ordinary loss rather than a counter.
        std::optional<std::int32_t> counter;
    };
    const Case cases[] = {
        {"six losses", false, 6, 6, std::nullopt},
        {"seven losses and no backpack", false, 7, 6, 1},
        {"nine losses and no backpack", false, 9, 6, 3},
        {"a backpack and five losses", true, 5, 6, std::nullopt},
        {"a backpack and six losses", true, 6, 6, std::nullopt},
        {"a backpack and seven losses", true, 7, 6, 2},
        {"nothing", false, 0, 0, std::nullopt},
    };
    for (const Case& test : cases) {
        Ui::Dead::GiveUpPunishment punishment;
        if (test.backpack) punishment.BackpackCells = Loss("Backpack", 1);
        for (std::size_t i = 0; i < test.losses; ++i)
            punishment.Loses.push_back(Loss("Item." + std::to_string(i), static_cast<std::int32_t>(10 + i)));
        std::vector<Ui::Death::DeathPanelPresenter::Punishment> icons;
        Ui::Death::DeathPanelStateBuilder::GenerateResourceLoses(punishment, icons);
        // Asserted rather than expected, because the checks below depend on the number of icons.
        ASSERT_EQ(icons.size(), test.icons) << test.name;
        // Written as i + 1 < size because the size is unsigned: size - 1 would wrap to a huge
        // number for an empty list and the loop would read past its end.
        for (std::size_t i = 0; i + 1 < icons.size(); ++i) EXPECT_FALSE(icons[i].LargeCounter) << test.name;
        // The "nothing" row ends here, since back() on an empty vector is undefined.
        if (icons.empty()) continue;
        EXPECT_EQ(icons.back().LargeCounter, test.counter.has_value()) << test.name;
        if (test.counter) {
            EXPECT_EQ(icons.back().Quantity, *test.counter) << test.name;
        }
    }
}

TEST(DeathPanel, TheLargeCounterReachesItsCellsFlag) {
    DeathWorld world;
    Ui::Dead::GiveUpPunishment punishment;
    // Seven losses of one piece each, so the sixth cell shows 7 - 6 = 1. That number equals the
    // quantity of a plain loss, and the flag is what tells the two apart.
    for (int i = 0; i < 7; ++i) punishment.Loses.push_back(Loss("Item." + std::to_string(i), 1));
    world.punishments.byType[EPunishmentType::Regular] = punishment;
    world.Open();
    EXPECT_TRUE(world.Element(".RewardCell_006").flag().Value);
    EXPECT_EQ(world.Element(".RewardCell_006").index().Value, 1);
    EXPECT_FALSE(world.Element(".RewardCell_005").flag().Value);
}

// A press only asks for the revive, and the panel waits for the answer. A refusal leaves it ready
// for another press. A grant records the choice and starts the Revive animation at once, but the
// revive itself and the closing of the window wait until that animation ends.
TEST(DeathPanel, AGrantedReviveRevivesAfterItsAnimationAndClosesTheWindowOnce) {
    DeathWorld world;
    DeferredMessageEntity& message = *world.deferred.CreateEntity();
    world.revive.available = ERevive::Ads;
    world.Open(&message);
    world.FinishAnimation();

    world.Press(EDeathPanelButton::Ads);
    ASSERT_EQ(world.revive.calls, (std::vector<std::string>{"TryRevive 1 0"}));
    // Refused: nothing on the panel changes.
    world.revive.Answer(false);
    EXPECT_EQ(world.Element(".DeathPanelDirector").index().Value, static_cast<int>(EDeathPanelAnimation::Open));
    EXPECT_FALSE(world.Visible(".BlockInput"));
    EXPECT_EQ(VisibleButtons(world), (std::vector<std::string>{"Default", "Ads"}));
    // Still just the entry made by opening: a refused revive is not recorded as a choice.
    EXPECT_EQ(world.analytics.selected.size(), 1u);

    world.Press(EDeathPanelButton::Ads);
    world.revive.Answer(true);
    EXPECT_EQ(world.Element(".DeathPanelDirector").index().Value, static_cast<int>(EDeathPanelAnimation::Revive));
    EXPECT_TRUE(world.Visible(".BlockInput"));
    EXPECT_EQ(world.analytics.selected.back(), "2 1 0");
    // Closing already at this point would cut off the Revive animation, so the window must not
    // have been told to go back yet.
    EXPECT_EQ(world.windows.backs, 0);

    world.FinishAnimation();
    EXPECT_EQ(world.revive.calls.back(), "DoRevive");
    EXPECT_EQ(world.windows.backs, 1);
    // Closing completes the message the panel was opened with and clears it from the presenter, so
    // no finished message is left behind.
    EXPECT_TRUE(message.isComplete());
    EXPECT_EQ(world.presenter.DeferredMessage.Value(), nullptr);
    EXPECT_FALSE(world.presenter.IsBack.Value());
    EXPECT_FALSE(world.Visible(".BlockInput"));
}

TEST(DeathPanel, TheRegularGiveUpGoesToTheGiveUpWithThePunishment) {
    DeathWorld world;
    Ui::Dead::GiveUpPunishment punishment;
    punishment.BackpackCells = Loss("Backpack", 1);
    punishment.Loses = {Loss("Wood", 5)};
    world.punishments.byType[EPunishmentType::Regular] = punishment;
    world.Open();
    world.FinishAnimation();
    world.Press(EDeathPanelButton::Default);
    EXPECT_EQ(world.Element(".DeathPanelDirector").index().Value, static_cast<int>(EDeathPanelAnimation::GiveUp));
    // The press alone must not hand over the punishment. It is passed on when the GiveUp animation
    // has finished.
    EXPECT_TRUE(world.giveUp.given.empty());
    world.FinishAnimation();
    // One handover, with the value 1 matching the single entry in Loses; the backpack cells are
    // not part of that number.
    EXPECT_EQ(world.giveUp.given, (std::vector<std::size_t>{1}));
    // Unlike a granted revive, the regular give-up does not send the window back itself.
    EXPECT_EQ(world.windows.backs, 0);
}

TEST(DeathPanel, TheCoinsOpenTheShopAndTheWayBackReadsOnlyTheCoins) {
    DeathWorld world;
    world.inventory.Set(Trade::TradeItemIdKeys::Coins, 5);
    world.Open();
    Tap(world.Element(".Coins"));
    ASSERT_EQ(world.shop.opened.size(), 1u);
    EXPECT_FALSE(world.shop.opened[0].first);
    EXPECT_EQ(world.shop.opened[0].second, Trade::EProductCategory::Coins);

    // The shop hides the panel; coming back without Back opens it again with the state recomputed.
    world.Hide();
    EXPECT_FALSE(world.Visible(".DeathPanel"));
    world.inventory.Set(Trade::TradeItemIdKeys::Coins, 105);
    world.Open();
    EXPECT_EQ(world.Element(".CoinsLabel").string().Value, "105");
    // One request from each of the two openings: a return without Back works the state out again,
    // and it records a second analytics entry as well.
    EXPECT_EQ(world.punishments.asked.size(), 2u);
    EXPECT_EQ(world.analytics.selected.size(), 2u);

    // Back before hiding marks the next opening as a mere return. That opening refreshes the coins
    // to 7 but neither asks for the punishment nor records an entry, so both counts stay at 2. It
    // also clears the mark, as the IsBack check shows.
    world.panel->Back();
    world.Hide();
    world.inventory.Set(Trade::TradeItemIdKeys::Coins, 7);
    world.Open();
    EXPECT_EQ(world.Element(".CoinsLabel").string().Value, "7");
    EXPECT_EQ(world.punishments.asked.size(), 2u);
    EXPECT_EQ(world.analytics.selected.size(), 2u);
    EXPECT_FALSE(world.presenter.IsBack.Value());
    EXPECT_EQ(world.scene.capture.Count(Platform::ELogLevel::Log), 1u);
}

TEST(DeathPanel, TheArenasDeathKeepsTheButtonsAnEarlierStateShowed) {
    DeathWorld world;
    world.revive.available = ERevive::Ads;
    world.Open();
    world.FinishAnimation();
    // The first opening left the Default and Ads buttons showing. The panel is hidden but not
    // rebuilt, so the second opening starts from those buttons.
    world.Hide();

    Ui::Dead::GiveUpPunishment tokens;
    tokens.RevivePrice = 30;
    tokens.Loses = {Loss("Arena.Token", 4)};
    world.punishments.byType[EPunishmentType::Arena] = tokens;
    world.shared.ReplaceArenaState(EArenaState::Dying);
    world.Open();
    EXPECT_EQ(world.presenter.CurrentState.Value(), EDeathPanelState::ArenaDead);
    // The arena offers a paid revive although adverts are what is available.
    EXPECT_EQ(world.presenter.ReviveType.Value(), ERevive::Paid);
    // Default is used by both states, Price comes from the arena, and Ads is left from the first
    // opening, because the arena state does not hide buttons it did not add.
    EXPECT_EQ(VisibleButtons(world), (std::vector<std::string>{"Default", "Price", "Ads"}));
    EXPECT_EQ(world.ButtonKey(EDeathPanelButton::Default), "Ui.DeathPanel.Button.BackToEllie");
    EXPECT_EQ(world.Element(".PriceButton").level().Value, 30);
    EXPECT_EQ(world.Element(".PunishmentLabel").localizationKey().Value, "Ui.DeathPanel.Arena.Points");
    // No text is stored for this key in the test, so the label shows the key itself. Other tests
    // here that expect bare keys as lines rely on the same behaviour.
    EXPECT_EQ(Lines(world), (std::vector<std::string>{"Ui.DeathPanel.GiveUp.OnArenaWithPoints"}));

    world.FinishAnimation();
    world.Press(EDeathPanelButton::Price);
    // The 30 is the RevivePrice of the arena punishment, so the paid request carries the price
    // shown on the button.
    EXPECT_EQ(world.revive.calls.back(), "TryRevive 2 30");
}

// Runs the same give-up twice, once with the arena state left alive and once with it disposed
// before the delayed close is due.
TEST(DeathPanel, TheArenasGiveUpClosesTheWindowASecondLaterUnlessTheSceneWentFirst) {
    for (bool unloaded : {false, true}) {
        DeathWorld world;
        world.shared.ReplaceArenaState(EArenaState::Dying);
        world.Open();
        world.FinishAnimation();
        world.Press(EDeathPanelButton::Default);
        EXPECT_EQ(world.Element(".DeathPanelDirector").index().Value,
                  static_cast<int>(EDeathPanelAnimation::GiveUpOnArena));
        world.FinishAnimation();
        // When the animation has finished, the arena's dying step returns None, while the window
        // is still open and waiting for its delay.
        EXPECT_EQ(world.dying.Execute(), EArenaState::None) << unloaded;
        EXPECT_EQ(world.windows.backs, 0);
        // Disposing the state has to cancel the pending close. Otherwise the window would be sent
        // back after its scene had gone.
        if (unloaded) world.arenaState->Dispose();
        world.scene.Frames(50);
        EXPECT_EQ(world.windows.backs, 0) << unloaded;
        // The delay ends between the two checks: nothing has closed after 50 frames, and after 110
        // in total the window has gone back once, unless the state was disposed.
        world.scene.Frames(60);
        EXPECT_EQ(world.windows.backs, unloaded ? 0 : 1) << unloaded;
    }
}

// Each state handles only the animations it can start itself, and the rows list ones that it must
// reject. The time-out state refuses Revive too. Failing with the animation's name keeps a wrong
// pairing from passing unnoticed.
TEST(DeathPanel, AnAnimationAStateDoesNotExpectFailsWithItsName) {
    struct Case {
        EDeathPanelState state;
        EDeathPanelAnimation animation;
        const char* name;
    };
    const Case cases[] = {
        {EDeathPanelState::Dead, EDeathPanelAnimation::GiveUpOnArena, "GiveUpOnArena"},
        {EDeathPanelState::ArenaDead, EDeathPanelAnimation::GiveUp, "GiveUp"},
        {EDeathPanelState::MutantsKilledPlayer, EDeathPanelAnimation::GiveUpOnArena, "GiveUpOnArena"},
        {EDeathPanelState::MutantsKilledPlayerAndTimeOut, EDeathPanelAnimation::Revive, "Revive"},
        {EDeathPanelState::MutantsKilledPlayerAndTimeOut, EDeathPanelAnimation::GiveUpOnArena, "GiveUpOnArena"},
        {EDeathPanelState::MutantsRetreat, EDeathPanelAnimation::GiveUpOnArena, "GiveUpOnArena"},
    };
    for (const Case& test : cases) {
        DeathWorld world;
        // The state is called directly, without opening the panel, so the failure comes from the
        // animation check and not from an earlier step.
        EXPECT_EQ(Failure([&] { world.states.GetState(test.state).OnAnimationComplete(test.animation); }),
                  "Unknown state with id '" + std::string(test.name) + "'!")
            << Ui::Death::ToString(test.state);
    }
    // What every state does with its Open animation and the base's lost screen with anything.
    DeathWorld world;
    for (EDeathPanelState state :
         {EDeathPanelState::Dead, EDeathPanelState::ArenaDead, EDeathPanelState::MutantsKilledPlayer,
          EDeathPanelState::MutantsKilledPlayerAndTimeOut, EDeathPanelState::MutantsBrokeBase,
          EDeathPanelState::MutantsRetreat})
        world.states.GetState(state).OnAnimationComplete(EDeathPanelAnimation::Open);
    world.brokeState.OnAnimationComplete(EDeathPanelAnimation::GiveUp);
    world.brokeState.OnAnimationComplete(EDeathPanelAnimation::GiveUpOnArena);
    // The end of an Open animation, and the animations given to the lost-base state here, must
    // leave no trace: no revive, no loss and no closed window.
    EXPECT_TRUE(world.revive.calls.empty());
    EXPECT_TRUE(world.strategy.calls.empty());
    EXPECT_EQ(world.windows.backs, 0);
}

TEST(DeathPanel, KilledByMutantsOffersACoinRevieOrTheKitAndTheSurrenderSendsThePlayerHome) {
    struct Case {
        ERevive available;
        // Differs from the available kind when that is Free or Ads: after a mutant attack both are
        // replaced by the paid revive, while the kit is offered as it is.
        ERevive offered;
        const char* button;
    };
    for (const Case& test :
         {Case{ERevive::Free, ERevive::Paid, "Price"}, Case{ERevive::Ads, ERevive::Paid, "Price"},
          Case{ERevive::Paid, ERevive::Paid, "Price"}, Case{ERevive::ReviveKit, ERevive::ReviveKit, "ReviveKit"}}) {
        DeathWorld world;
        world.texts.texts = {{"Ui.DeathPanel.MutantsAttacks.Cause", "{0}% of the chests"}};
        world.punishments.byType[EPunishmentType::MutantAttack] = ChestLosses();
        world.revive.available = test.available;
        // The incident has to exist before the surrender, because the loss is charged to it. The
        // test after this one covers its absence.
        world.Incident();
        // Collects the destinations announced through the signal bus, which is how the tests see
        // where the player is sent.
        std::vector<std::string> travels;
        world.scene.signals.Subscribe<Ui::Hud::OnGotoLocation>(
            [&](const Ui::Hud::OnGotoLocation& signal) { travels.push_back(signal.Location.Value()); });
        world.Open(&world.MutantMessage(EMutantAttackFailedDue::Death));
        EXPECT_EQ(world.presenter.CurrentState.Value(), EDeathPanelState::MutantsKilledPlayer);
        EXPECT_EQ(world.presenter.ReviveType.Value(), test.offered);
        EXPECT_EQ(world.Element(".CaptionLabel").localizationKey().Value, "Ui.DeathPanel.Caption.Caution");
        EXPECT_EQ(world.Element(".PunishmentLabel").localizationKey().Value,
                  "Ui.DeathPanel.MutantsAttacks.ResourcesWillBeLost");
        EXPECT_EQ(Lines(world),
                  (std::vector<std::string>{"30% of the chests", "Ui.DeathPanel.Base.StationsWillBeLost"}));
        EXPECT_EQ(VisibleButtons(world), (std::vector<std::string>{"Default", test.button}));
        EXPECT_EQ(world.ButtonKey(EDeathPanelButton::Default), "Ui.DeathPanel.MutantsAttacks.Surrender");
        // Opening only announces the losses here. They are taken when the surrender has finished
        // its animation, so a player who revives instead has not lost them yet.
        EXPECT_TRUE(world.strategy.calls.empty());

        world.FinishAnimation();
        world.Press(EDeathPanelButton::Default);
        world.FinishAnimation();
        // The final 2 is the number of entries in ChestLosses.
        EXPECT_EQ(world.strategy.calls, (std::vector<std::string>{"Lose Incident.MutantAttack 3 2"}));
        // Surrendering revives the player without charge and then sends them to the base.
        EXPECT_EQ(world.revive.calls, (std::vector<std::string>{"ReviveForFree"}));
        EXPECT_EQ(travels, (std::vector<std::string>{"Location.Base"}));
        EXPECT_FALSE(world.game.isNpcPaused());
    }
}

// No incident is created, so there is nothing to charge the loss to. The strategy is not called
// and one error is logged, but the free revive and the trip home still happen, so the player is
// not stuck on the panel.
TEST(DeathPanel, AMissingIncidentSkipsTheLossWithOneErrorAndTheGiveUpStillGoesOn) {
    DeathWorld world;
    world.punishments.byType[EPunishmentType::MutantAttack] = ChestLosses();
    std::vector<std::string> travels;
    world.scene.signals.Subscribe<Ui::Hud::OnGotoLocation>(
        [&](const Ui::Hud::OnGotoLocation& signal) { travels.push_back(signal.Location.Value()); });
    world.Open(&world.MutantMessage(EMutantAttackFailedDue::Time));
    EXPECT_EQ(world.presenter.CurrentState.Value(), EDeathPanelState::MutantsKilledPlayerAndTimeOut);
    world.FinishAnimation();
    world.Press(EDeathPanelButton::Default);
    world.FinishAnimation();
    EXPECT_TRUE(world.strategy.calls.empty());
    EXPECT_EQ(world.scene.capture.Count(Platform::ELogLevel::Error), 1u);
    EXPECT_EQ(world.revive.calls, (std::vector<std::string>{"ReviveForFree"}));
    EXPECT_EQ(travels, (std::vector<std::string>{"Location.Base"}));
}

// With the player alive and the time run out there is nothing left to decide, so the chests are
// taken while the panel opens and the button merely closes it.
TEST(DeathPanel, TheBaseLostInTimeTakesTheChestsAtOnceAndOkCloses) {
    DeathWorld world;
    world.punishments.byType[EPunishmentType::MutantAttack] = ChestLosses();
    world.player.isDead(false);
    // Created before Open, because this state looks for the incident while opening and not after a
    // button.
    world.Incident();
    DeferredMessageEntity& message = world.MutantMessage(EMutantAttackFailedDue::Time);
    world.Open(&message);
    EXPECT_EQ(world.presenter.CurrentState.Value(), EDeathPanelState::MutantsBrokeBase);
    EXPECT_EQ(world.strategy.calls, (std::vector<std::string>{"Lose Incident.MutantAttack 2 2"}));
    EXPECT_EQ(world.Element(".CaptionLabel").localizationKey().Value, "Ui.DeathPanel.Caption.Mutants");
    EXPECT_EQ(Lines(world), (std::vector<std::string>{"Ui.DeathPanel.MutantsAttacks.ResourcesAreLost",
                                                      "Ui.DeathPanel.MutantsAttacks.StationsAreLost"}));
    EXPECT_FALSE(world.Visible(".SkullLeft"));
    EXPECT_EQ(VisibleButtons(world), (std::vector<std::string>{"Default"}));
    EXPECT_EQ(world.ButtonKey(EDeathPanelButton::Default), "Ui.DeathPanel.MutantsAttacks.Ok");

    world.FinishAnimation();
    world.Press(EDeathPanelButton::Default);
    world.FinishAnimation();
    EXPECT_EQ(world.windows.backs, 1);
    EXPECT_TRUE(message.isComplete());
    // Still the one call made on opening: pressing Ok must not take the chests a second time.
    EXPECT_EQ(world.strategy.calls.size(), 1u);
    EXPECT_TRUE(world.revive.calls.empty());
}

// Runs both answers to the same screen. Staying closes the window and loses nothing. Surrendering
// reports the loss and travels to the map, without sending the window back itself.
TEST(DeathPanel, TheRetreatHoldsTheCreaturesAndStayOnlyClosesWhileSurrenderGoesToTheMap) {
    for (bool surrender : {false, true}) {
        DeathWorld world;
        world.player.isDead(false);
        world.Incident();
        std::vector<std::string> travels;
        world.scene.signals.Subscribe<Ui::Hud::OnGotoLocation>(
            [&](const Ui::Hud::OnGotoLocation& signal) { travels.push_back(signal.Location.Value()); });
        world.Open(&world.MutantMessage(EMutantAttackFailedDue::Exit));
        EXPECT_EQ(world.presenter.CurrentState.Value(), EDeathPanelState::MutantsRetreat);
        // The creatures are held while the living player makes the choice.
        EXPECT_TRUE(world.game.isNpcPaused());
        // No losses: no cause line.
        EXPECT_EQ(Lines(world), (std::vector<std::string>{"Ui.DeathPanel.Base.StationsWillBeLost"}));
        EXPECT_EQ(VisibleButtons(world), (std::vector<std::string>{"Default", "Submit"}));
        EXPECT_EQ(world.ButtonKey(EDeathPanelButton::Submit), "Ui.DeathPanel.MutantsAttacks.Stay");
        EXPECT_EQ(world.Element(".PunishmentLabel").localizationKey().Value,
                  "Ui.DeathPanel.MutantsAttacks.NoResources");

        world.FinishAnimation();
        world.Press(surrender ? EDeathPanelButton::Default : EDeathPanelButton::Submit);
        world.FinishAnimation();
        if (surrender) {
            // The final 0 shows that the loss is reported even when no punishment is stored and
            // there are no chests to take.
            EXPECT_EQ(world.strategy.calls, (std::vector<std::string>{"Lose Incident.MutantAttack 2 0"}));
            EXPECT_EQ(travels, (std::vector<std::string>{"Location.MapWorld"}));
            EXPECT_EQ(world.windows.backs, 0);
        } else {
            EXPECT_TRUE(world.strategy.calls.empty());
            EXPECT_TRUE(travels.empty());
            EXPECT_EQ(world.windows.backs, 1);
        }
    }
}

// Both outcomes go straight to the strategy with the incident's name, in the order of the calls,
// and no panel has to be opened for it.
TEST(DeathPanel, TheMutantAttackWindowsDefenceAndWinReachTheStrategy) {
    DeathWorld world;
    IncidentEntity& incident = world.Incident();
    world.mutants.OnDefence(incident);
    world.mutants.OnWin(incident);
    EXPECT_EQ(world.strategy.calls,
              (std::vector<std::string>{"Defense Incident.MutantAttack", "Win Incident.MutantAttack"}));
}

TEST(DeathPanel, AReviveKindOutsideTheFourIsRefused) {
    DeathWorld world;
    // A value outside Free, Paid, Ads and ReviveKit, made by a cast because the enum has no such
    // member.
    const ERevive bad = static_cast<ERevive>(9);
    // Only the fact that it throws is checked, not the wording. The same goes for the two states
    // below, which must refuse the unknown kind while opening rather than show a panel without a
    // revive button.
    EXPECT_NE(Failure([&] { world.builder.AddSecondButton(bad, nullptr, {}); }), "no failure");
    world.revive.available = bad;
    EXPECT_NE(Failure([&] { world.arenaState->Open(); }), "no failure");
    EXPECT_NE(Failure([&] { world.killedState.Open(); }), "no failure");
}

} // namespace
} // namespace DeathScreenTests

namespace DeathScreenTests {
namespace {

TEST(DeadWindow, HandsItsMessageToThePanelItsContentAddsAndPausesNothing) {
    DeathWorld world;
    world.Open();
    // The window gets the panel as its content and passes the message on to it when opened.
    Ui::Death::DeadWindow window({world.panel});
    EXPECT_EQ(window.Name(), "DeadWindow");
    // The marker interface is looked for at run time; a null result would mean the window no
    // longer counts as one that leaves the game running.
    EXPECT_NE(dynamic_cast<Tarvesk::Windows::INoPauseWindow*>(&window), nullptr);
    DeferredMessageEntity& message = *world.deferred.CreateEntity();
    // Taken before opening, since the message may already have holders. The checks below then
    // measure just the panel's own hold.
    const int owners = message.retainCount();
    window.Open(&message);
    EXPECT_TRUE(window.OpenedWithMessage);
    EXPECT_EQ(world.presenter.DeferredMessage.Value(), &message);
    // Held by the panel while the presenter names it, let go when the window closes.
    EXPECT_EQ(message.retainCount(), owners + 1);
    // Clearing the presenter's message is what releases the hold, so the count must return to its
    // starting value. A missed release would keep the message alive after the window has closed.
    world.presenter.DeferredMessage.Value(nullptr);
    EXPECT_EQ(message.retainCount(), owners);

    // A window without content must also open, and a null message leaves OpenedWithMessage false.
    Ui::Death::DeadWindow bare;
    bare.Open(nullptr);
    EXPECT_FALSE(bare.OpenedWithMessage);
}

} // namespace
} // namespace DeathScreenTests

namespace DeathScreenTests {
namespace {

// A scene that binds no give-up yet: the panel still opens on an empty punishment, and the give-up
// is one logged error rather than a crash.
TEST(DeathPanel, WithoutTheGiveUpBoundThePanelOpensAndTheGiveUpIsOneError) {
    DeathWorld world;
    // The empty first member stands for the give-up that was not bound; the presenter, the revive
    // and the texts are the world's own.
    Ui::Death::DeathPanelStateBuilder bare{{{}, world.presenter, world.revive, world.texts}};
    const Ui::Dead::GiveUpPunishment punishment = bare.GetPunishment(EPunishmentType::Regular);
    EXPECT_TRUE(punishment.Loses.empty());
    EXPECT_FALSE(punishment.BackpackCells.has_value());
    EXPECT_EQ(world.scene.capture.Count(Platform::ELogLevel::Error), 1u);

    // Here the last member is the empty one, so the model has nobody to hand the give-up to.
    Ui::Death::RegularDeathModel alone{{world.presenter, world.revive, {}}};
    alone.GiveUp();
    // The count covers the whole test: one error from asking for the punishment and one from this
    // give-up.
    EXPECT_EQ(world.scene.capture.Count(Platform::ELogLevel::Error), 2u);
}

} // namespace
} // namespace DeathScreenTests
