// The "Player" folder: needs and health queued for the character rules, experience and level,
// the coin balance, invisibility, speed and the gear-score label; the number prompt's reading.

#include "debug/cheats/player/PlayerCheats.h"
#include "character/CharacterDatabase.h"
#include "character/entities/UmpireContextExtension.h"
#include "debug/cheats/DecimalInteger.h"
#include "debug/cheats/player/NumberPrompt.h"
#include "debug/cheats/player/ReceivingWindow.h"
#include "debug/testhelpers/PopupTextInput.h"
#include "ecs/ContextProviders.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Game/GameMatcher.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "platform/core/LogSink.h"
#include "support/debug/cheats/CheatFixture.h"
#include "support/economy/CountingInventory.h"
#include "support/ui/framework/windows/RecordingWindowOpener.h"
#include "ui/testhelpers/TestHelperPanel.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace PlayerCheatsTest {

using Ecs::Umpire::ETeam;
using Ui::Cheats::PlayerCheats;

// Three sheets of the player: experience maxima 1000, 2000, 3000.
std::unique_ptr<Ecs::Umpire::CharacterDatabase> Characters() {
    return Ecs::Umpire::CharacterDatabase::Parse(
        R"({"Characters": [{"Id": "Player", "Character": [
            {"Level": 1, "HealthMaximum": 100, "ExperienceMaximum": 1000},
            {"Level": 2, "HealthMaximum": 110, "ExperienceMaximum": 2000},
            {"Level": 3, "HealthMaximum": 120, "ExperienceMaximum": 3000}]}]})",
        "characters.json");
}

// The constructor body runs after all members are built, so it can use the sheets, the context and
// the shared entity declared further down. The player exists twice: as a character in umpire and
// as an entity in shared, each with its own player flag.
struct Player : ::testing::Test {
    Player() {
        // Index 0 is the sheet of level 1. It is copied into a local, so what is handed to
        // CreateCharacter is not the table's own sheet.
        Ecs::Umpire::Character sheet = *characters->Find("Player", 0);
        umpirePlayer = &Ecs::Umpire::UmpireContextExtension::CreateCharacter(umpire, sheet);
        umpirePlayer->isPlayer(true);
        sharedPlayer->isPlayer(true);
    }

    // What the queue of that need holds.
    static std::vector<float> Queued(const std::shared_ptr<std::vector<float>>& list) { return *list; }
    GameEntity& Creature(ETeam team, std::vector<ETeam> hostile) {
        GameEntity* creature = game.CreateEntity();
        creature->AddTeam(team);
        creature->AddHostileTeams(hostile);
        return *creature;
    }

    Platform::LogCapture logs;
    // Declared before cheats, which receives the table, and kept in the fixture so that the table
    // lives as long as they do.
    std::unique_ptr<Ecs::Umpire::CharacterDatabase> characters = Characters();
    UmpireContext umpire;
    // Null until the constructor creates the character, since that needs the sheets as well as the
    // context.
    UmpireEntity* umpirePlayer = nullptr;
    GameContext game;
    SharedContext shared;
    // Built from shared, so it has to stay below it.
    SharedEntity* sharedPlayer = shared.CreateEntity();
    Shared::SharedContextProvider sharedProvider{shared};
    Support::Economy::CountingInventory inventory;
    Support::Windows::RecordingWindowOpener opener;
    Ui::TestHelperPanelPresenter presenter;
    PlayerCheats cheats{
        Ui::Cheats::PlayerCheatsNeeds{opener, umpire, inventory, *characters, game, presenter, sharedProvider}};
};

TEST_F(Player, HealFeedFastDieAndDamageQueueTheirAmounts) {
    // Health is set apart from the maximum of 100, so an amount taken from the current health can
    // be told from one taken from the maximum.
    umpirePlayer->ReplaceHealth(80.0f);
    cheats.Heal();
    cheats.Feed();
    cheats.FastDie();
    cheats.Damage();
    // The -72 is nine tenths of the current 80. The 100 from healing is only queued at that point,
    // because no character rules run here, so it does not count towards it.
    EXPECT_EQ(Queued(umpirePlayer->healthModification().List), (std::vector<float>{100.0f, -72.0f, -50.0f}));
    EXPECT_EQ(Queued(umpirePlayer->psycheModification().List), (std::vector<float>{100.0f, -100.0f}));
    EXPECT_EQ(Queued(umpirePlayer->staminaModification().List), (std::vector<float>{100.0f, -50.0f}));
    EXPECT_EQ(Queued(umpirePlayer->immunityModification().List), (std::vector<float>{100.0f, -100.0f}));
    EXPECT_EQ(Queued(umpirePlayer->thirstModification().List), (std::vector<float>{100.0f, -100.0f}));
    EXPECT_EQ(Queued(umpirePlayer->hungerModification().List), (std::vector<float>{100.0f, -100.0f}));
}

TEST_F(Player, PlusLevelQueuesTheExperienceMissingToTheSheetsMaximum) {
    umpirePlayer->ReplaceExperience(640.0f);
    cheats.LevelUp();
    cheats.AddExperience(50);
    // The sheet's maximum of 1000 less the 640 already there gives 360. Adding experience then
    // appends its own entry and does not merge with the first.
    EXPECT_EQ(Queued(umpirePlayer->experienceModification().List), (std::vector<float>{360.0f, 50.0f}));
}

// The balance becomes the number entered: the difference added, or removed, 0 included.
TEST_F(Player, CoinsSetTheBalance) {
    struct Case {
        std::int32_t entered;
        std::int32_t removed;
    };
    // From a balance of 400 the cases go down by 150, stay, and go up by 100.
    for (const Case& c : {Case{250, 150}, Case{400, 0}, Case{500, 0}}) {
        // Each case gets a fresh inventory, so neither the balance nor the record of removals
        // carries over.
        Support::Economy::TradeCounts counts;
        counts.counts["Currency.Coins"] = 400;
        PlayerCheats coins{
            Ui::Cheats::PlayerCheatsNeeds{opener, umpire, counts, *characters, game, presenter, sharedProvider}};
        coins.SetCoins(c.entered);
        EXPECT_EQ(counts.counts["Currency.Coins"], c.entered) << c.entered;
        // A balance already there still removes nothing, as a remove of 0.
        const std::vector<std::string> removed =
            c.entered <= 400 ? std::vector<std::string>{"Currency.Coins " + std::to_string(c.removed)}
                             : std::vector<std::string>{};
        EXPECT_EQ(counts.removed, removed) << c.entered;
    }
}

// A balance far below a negative count still lands where it was asked, with no overflow.
TEST_F(Player, CoinsFarFromTheBalanceDoNotOverflow) {
    inventory.Set(Trade::TradeItemId("Currency.Coins"), -2000000000);
    cheats.SetCoins(2000000000);
    // The distance between the two numbers is 4000000000, more than 32 bits with a sign can hold.
    // The balance rises by 2147483647, the largest such value, and -2000000000 + 2147483647 =
    // 147483647.
    EXPECT_EQ(inventory.Count(Trade::TradeItemId("Currency.Coins")), 147483647);
}

TEST_F(Player, SetLevelPutsThatSheetOnThePlayerAndRefusesLevelsTheTableLacks) {
    cheats.SetLevel(3);
    // The sheets are told apart by their experience maximum: 3000 stands for level 3.
    EXPECT_EQ(umpirePlayer->baseCharacter().Reference->ExperienceMaximum, 3000.0f);
    // Below the table, just above it, and negative. After each refusal the sheet of level 3 must
    // still be in place.
    for (const std::int32_t level : {0, 4, -1}) {
        logs.Clear();
        cheats.SetLevel(level);
        // The reference is tested before it is read, so a lost sheet ends the test with the level
        // named instead of a crash.
        ASSERT_TRUE(umpirePlayer->baseCharacter().Reference) << level;
        EXPECT_EQ(umpirePlayer->baseCharacter().Reference->ExperienceMaximum, 3000.0f) << level;
        EXPECT_EQ(logs.Count(Platform::ELogLevel::Warning), 1u) << level;
    }
}

TEST_F(Player, SpeedChangesTheSheetObjectInPlace) {
    // The pointer is kept so that the end of the test can compare identity. Any other holder of
    // this sheet sees the new speed too.
    const std::shared_ptr<Ecs::Umpire::Character> sheet = umpirePlayer->baseCharacter().Reference;
    const float speed = sheet->MovementSpeed;
    cheats.ChangeSpeed(PlayerCheats::SpeedStep);
    cheats.ChangeSpeed(PlayerCheats::SpeedStep);
    cheats.ChangeSpeed(-PlayerCheats::SpeedStep);
    EXPECT_EQ(umpirePlayer->baseCharacter().Reference, sheet);
    // Two steps up and one down leave one step, which is 2.
    EXPECT_EQ(sheet->MovementSpeed, speed + 2.0f);
}

// Every creature forgets one entry of the player's team and its target; the list is the same
// object, changed without a replace, so nothing that follows hostility is told.
TEST_F(Player, InvisibilityTakesThePlayersTeamOffEveryHostileList) {
    GameEntity& player = Creature(ETeam::Player, {});
    player.isPlayer(true);
    // The player's team stands in the list twice with another team between. Only the first entry
    // goes, and the order of the rest is kept.
    GameEntity& mutant = Creature(ETeam::Mutants, {ETeam::Player, ETeam::Military, ETeam::Player});
    mutant.AddAttackTarget(InstanceId(7));
    // A creature that is not hostile to the player, whose list must come through unchanged.
    GameEntity& bandit = Creature(ETeam::Military, {ETeam::Mutants});
    // Created after the creatures and before the cheat, so their set-up does not count and
    // anything it collects would come from the cheat.
    auto collector = game.CreateCollector(GameMatcher::HostileTeams());
    cheats.BecomeInvisible();
    EXPECT_EQ(mutant.hostileTeams().List, (std::vector<ETeam>{ETeam::Military, ETeam::Player}));
    EXPECT_FALSE(mutant.hasAttackTarget());
    EXPECT_EQ(bandit.hostileTeams().List, (std::vector<ETeam>{ETeam::Mutants}));
    EXPECT_EQ(collector->count(), 0);
}

TEST_F(Player, GearScoreShowsTheSharedValueAndResetReadsBackZero) {
    // The score is read from the shared entity, not from the character.
    sharedPlayer->AddMaxGearScore(35);
    cheats.ShowGearScore(true);
    EXPECT_TRUE(presenter.LabelVisible.Value());
    EXPECT_EQ(presenter.LabelType.Value(), Ui::ECheatLabelType::GearScore);
    EXPECT_EQ(presenter.LabelText.Value(), "Gear score: 35");
    cheats.ResetGearScore();
    EXPECT_EQ(sharedPlayer->maxGearScore().Value, 0);
    // ShowGearScore is not called again, so the reset itself must bring the visible label up to
    // date.
    EXPECT_EQ(presenter.LabelText.Value(), "Gear score: 0");
}

// Without a player character every action logs once and changes nothing.
TEST(PlayerCheatsWithoutAPlayer, EveryActionLogsAndChangesNothing) {
    // This test stands outside the fixture because the fixture's constructor makes a player. Here
    // the umpire, game and shared contexts hold no entities at all.
    Platform::LogCapture logs;
    const std::unique_ptr<Ecs::Umpire::CharacterDatabase> characters = Characters();
    UmpireContext umpire;
    GameContext game;
    SharedContext shared;
    Shared::SharedContextProvider sharedProvider{shared};
    Support::Economy::CountingInventory inventory;
    Support::Windows::RecordingWindowOpener opener;
    Ui::TestHelperPanelPresenter presenter;
    PlayerCheats cheats{
        Ui::Cheats::PlayerCheatsNeeds{opener, umpire, inventory, *characters, game, presenter, sharedProvider}};
    cheats.Heal();
    cheats.Feed();
    cheats.FastDie();
    cheats.Damage();
    cheats.LevelUp();
    cheats.AddExperience(5);
    cheats.SetLevel(1);
    cheats.ChangeSpeed(2.0f);
    cheats.BecomeInvisible();
    cheats.ResetGearScore();
    // Ten calls give ten warnings. The total would not tell which action was silent if another
    // logged twice.
    EXPECT_EQ(logs.Count(Platform::ELogLevel::Warning), 10u);
}

// The prompt asks through the text popup; what the popup hands back is read as a decimal integer.
TEST_F(Player, NumberButtonsOpenTheTextPopup) {
    CheatFixture::Panel panel;
    cheats.Create(panel.drawer);
    // The button is found by the name of its scene object. An element may have no object, so that
    // is checked before the name is read.
    for (const Ui::Cheats::CheatElementData& element : panel.layout.Elements().Values()) {
        Platform::Engine::SceneObject* object = element.SceneObject.Get();
        if (object != nullptr && object->Name() == "+XP") CheatFixture::Panel::Click(*object);
    }
    ASSERT_EQ(opener.requests.size(), 1u);
    // This test stops at the request for the window; the next one follows the typed text into the
    // action.
    EXPECT_EQ(opener.requests[0].type, Ui::WindowTypeKey::Of<Ui::TestHelpers::PopupTextInputWindow>());
}

// What the tester types into the popup each number button opens reaches that button's action.
TEST_F(Player, EachNumberButtonsTypedNumberReachesItsAction) {
    // This opener keeps the action handed to the popup, so the test can call it with a text as if
    // a tester had typed it.
    PlayerCheatsTests::HandingOpener<Ui::TestHelpers::TextInputAction> popup;
    PlayerCheats asking{
        Ui::Cheats::PlayerCheatsNeeds{popup, umpire, inventory, *characters, game, presenter, sharedProvider}};
    CheatFixture::Panel panel;
    asking.Create(panel.drawer);
    // The button of that name, or, for "after NAME", the one drawn next.
    const auto type = [&](const std::string& button, const std::string& text) {
        // Emptied first, so an action left from an earlier call cannot pass for the one this
        // button should hand over.
        popup.window.received.reset();
        const bool next = button.starts_with("after ");
        // Drops the six characters of "after ", the space included.
        const std::string name = next ? button.substr(6) : button;
        bool passed = false;
        for (const Ui::Cheats::CheatElementData& element : panel.layout.Elements().Values()) {
            Platform::Engine::SceneObject* object = element.SceneObject.Get();
            if (object == nullptr) continue;
            // With "after ", the flag set at the end of the previous round makes this the next
            // element that has an object. The named button itself is not clicked.
            if (passed || (!next && object->Name() == name)) {
                CheatFixture::Panel::Click(*object);
                break;
            }
            passed = next && object->Name() == name;
        }
        // Inside the lambda this returns from the lambda only, but it does keep the empty action
        // from being called.
        ASSERT_TRUE(popup.window.received.has_value()) << button;
        (*popup.window.received)(text);
    };
    type("+XP", "50");
    // The text is no number, so the queue keeps just the 50. This is also the one warning counted
    // at the end of the test.
    type("+XP", "fifty");
    EXPECT_EQ(Queued(umpirePlayer->experienceModification().List), (std::vector<float>{50.0f}));
    type("=LVL", "2");
    EXPECT_EQ(umpirePlayer->baseCharacter().Reference->ExperienceMaximum, 2000.0f);
    // The coins button, drawn after "=LVL", has an icon and no label.
    type("after =LVL", "500");
    // The number typed for coins is the new balance and not an amount to add to it.
    EXPECT_EQ(inventory.Count(Trade::TradeItemId("Currency.Coins")), 500);
    EXPECT_EQ(logs.Count(Platform::ELogLevel::Warning), 1u);
}

TEST(NumberPrompt, OnlyADecimalIntegerReachesTheAction) {
    struct Case {
        const char* text;
        // Empty means that the text must be refused.
        std::optional<std::int32_t> number;
    };
    // Spaces around the number and one sign are accepted. The limits are tried from both sides:
    // 2147483647 passes and 2147483648, one more, does not. Nothing is read in part, so "5x" and
    // "1.5" give no 5 and no 1.
    for (const Case& c : {Case{"50", 50}, Case{" -3 ", -3}, Case{"+7", 7}, Case{"2147483647", 2147483647},
                          Case{"-2147483648", INT32_MIN}, Case{"2147483648", std::nullopt}, Case{"", std::nullopt},
                          Case{"  ", std::nullopt}, Case{"5x", std::nullopt}, Case{"1.5", std::nullopt},
                          Case{"+-1", std::nullopt}, Case{"+", std::nullopt}, Case{"0x10", std::nullopt}}) {
        EXPECT_EQ(Ui::Cheats::ReadDecimalInteger(c.text), c.number) << '"' << c.text << '"';
        Platform::LogCapture logs;
        // Starts empty for each case, so an action that was not called compares equal to a refused
        // text.
        std::optional<std::int32_t> got;
        Ui::Cheats::ReadNumber("+XP", c.text, [&got](std::int32_t n) { got = n; });
        EXPECT_EQ(got, c.number) << '"' << c.text << '"';
        // Each refusal logs one warning, and an accepted number logs none.
        EXPECT_EQ(logs.Count(Platform::ELogLevel::Warning), c.number ? 0u : 1u) << '"' << c.text << '"';
    }
}

} // namespace PlayerCheatsTest
