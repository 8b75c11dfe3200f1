// The character sheet published as text for the player only, and the immunity flips.

#include "debug/cheats/player/CharacterCheats.h"
#include "character/entities/UmpireContextExtension.h"
#include "debug/cheats/CheatsSystems.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace CharacterCheatsTest {

using Ui::Cheats::CharacterInfoCheat;

// Runs the character sheet cheat and the immunity flips on characters made in a bare umpire
// context. The sheet tests subscribe to the controller, call Execute and cut the text it sends
// into lines, so that names and positions can be checked one by one. Execute works on characters
// that were created or replaced since, which is why a test makes or replaces one before each call.
// The immunity test needs none of this and reads the flags straight from the entities.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // For "a\nb\n" the cuts fall at 1 and 3 and start ends at 4, the size of the text. A last line
    // without its break would be left out of the result, and start would stay short of the size,
    // which the check after the loop reports.
    for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    EXPECT_EQ(start, text.size()) << "every line ends in a line break";
    return lines;
}

struct CharacterInfo : ::testing::Test {
    CharacterInfo() {
        // The constructor body runs when all members exist, so the callback may write to sent
        // although sent is declared after the controller.
        controller.Subscribe({}, Ui::Cheats::CharacterInfoCheatController::SendTextCallback::Of(
                                     *this, [this](const std::string& text) { sent.push_back(text); }));
    }
    UmpireEntity& Character(bool player) {
        // Only a few values are set; those that the tests look up by line are among them, so they
        // are not all left at their defaults.
        Ecs::Umpire::Character sheet;
        sheet.HealthMaximum = 100;
        sheet.Level = 4;
        sheet.Vampiric = 0.25f;
        sheet.HealEffect = 1.5f;
        sheet.AdditionalStationCraftSpeed = 2.0f;
        UmpireEntity& entity = Ecs::Umpire::UmpireContextExtension::CreateCharacter(umpire, sheet);
        entity.isPlayer(player);
        return entity;
    }

    UmpireContext umpire;
    Ui::Cheats::CharacterInfoCheatController controller;
    std::vector<std::string> sent;
    CharacterInfoCheat cheat{controller, umpire};
};

TEST_F(CharacterInfo, ThePlayersSheetIsSentLevelFirstThenTheNamedValuesInOrder) {
    // Both characters carry the same sheet, so the text alone would not show whose it is. The
    // count of one message shows that this one was passed over.
    Character(false);
    UmpireEntity& player = Character(true);
    cheat.Execute();
    ASSERT_EQ(sent.size(), 1u);
    const std::vector<std::string> lines = Lines(sent[0]);
    // One line for the level and 43 named values, which take the indexes 1 to 43.
    ASSERT_EQ(lines.size(), 44u);
    EXPECT_EQ(lines[0], "Level: 4");
    // The expected numbers come from the buffed sheet's own values, so the test fixes names and
    // order but not how a number is formatted.
    const auto& buffed = *player.buffedCharacter().Reference;
    EXPECT_EQ(lines[1], "Attack: " + buffed.Attack.ToString());
    EXPECT_EQ(lines[27], "VampiricMultiplier: " + buffed.Vampiric.ToString());
    EXPECT_EQ(lines[35], "HealEffectMultiplier: " + buffed.HealEffect.ToString());
    EXPECT_EQ(lines[38], "StationCraftSpeed: " + buffed.AdditionalStationCraftSpeed.ToString());
    EXPECT_EQ(lines[43], "PsycheRate: " + buffed.PsycheRate.ToString());

    // The builder starts empty for the next change.
    player.ReplaceCharacter(player.character().Reference);
    cheat.Execute();
    ASSERT_EQ(sent.size(), 2u);
    // The same sheet was set again, so the values are equal and only text left over from the first
    // run could make the two differ.
    EXPECT_EQ(sent[1], sent[0]);
}

TEST_F(CharacterInfo, ANonPlayersChangeSendsNothing) {
    Character(false);
    cheat.Execute();
    // Not even an empty text may go out.
    EXPECT_TRUE(sent.empty());
}

TEST(ImmunityCheats, EachButtonFlipsItsSideOnly) {
    UmpireContext umpire;
    Ui::Cheats::ImmunityCheats cheats{umpire};
    Ecs::Umpire::Character sheet;
    UmpireEntity& player = Ecs::Umpire::UmpireContextExtension::CreateCharacter(umpire, sheet);
    player.isPlayer(true);
    UmpireEntity& mutant = Ecs::Umpire::UmpireContextExtension::CreateCharacter(umpire, sheet);
    UmpireEntity& immune = Ecs::Umpire::UmpireContextExtension::CreateCharacter(umpire, sheet);
    // One non-player starts immune and the other does not, so a cheat that simply switched
    // immunity on for everyone would fail here.
    immune.isImmunityToNegativeEffect(true);
    cheats.FlipNonPlayers();
    EXPECT_FALSE(player.isImmunityToNegativeEffect());
    EXPECT_TRUE(mutant.isImmunityToNegativeEffect());
    EXPECT_FALSE(immune.isImmunityToNegativeEffect());
    cheats.FlipPlayer();
    EXPECT_TRUE(player.isImmunityToNegativeEffect());
    // The mutant keeps the immunity from the first flip, so the player's button did not reach it.
    EXPECT_TRUE(mutant.isImmunityToNegativeEffect());
}

} // namespace CharacterCheatsTest
