/*
 * Draws the Player folder and applies its buttons to the player's entities. Needs, health,
 * experience and sheet changes go through the Umpire player, found by one helper that logs when it
 * is absent. Hiding from enemies works on Game entities, and the gear score comes from the Shared
 * player and is shown through the test helper label. Number buttons take a detour through a popup,
 * so their method runs only after text has been entered.
 */
#include "debug/cheats/player/PlayerCheats.h"

#include "character/CharacterDatabase.h"
#include "character/entities/UmpireContextExtension.h"
#include "debug/cheats/CheatDrawers.h"
#include "debug/cheats/CheatsSystems.h"
#include "debug/cheats/player/NumberPrompt.h"
#include "economy/store/keys/IInventory.h"
#include "economy/store/keys/TradeKeys.h"
#include "ecs/ContextProviders.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Game/GameMatcher.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "services/logging/D.h"
#include "ui/testhelpers/TestHelperPanel.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace Ui::Cheats {

namespace Umpire = Ecs::Umpire::UmpireContextExtension;

void PlayerCheats::Create(CheatPanelDrawer& drawer) {
    drawer.BeginFolder("Player", "Gender.Male", false);

    drawer.BeginHorizontalGroup("Health");
    drawer.AddToggle({"Immune\nOFF", "Immune\nON"}, 30.0f, [this](bool value) { SetImmune(value); });
    drawer.AddButton("Heal", [this] { Heal(); });
    drawer.AddButton("Feed", [this] { Feed(); });
    drawer.EndGroup();

    drawer.BeginHorizontalGroup("Death");
    drawer.AddButton("Fast Die", [this] { FastDie(); });
    drawer.AddButton("Damage", [this] { Damage(); });
    drawer.EndGroup();

    drawer.BeginHorizontalGroup("Give");
    drawer.AddButton("+LVL", [this] { LevelUp(); });
    // The outer action opens the prompt and the inner one runs when a number comes back. Both hold
    // this object by pointer, so it must outlive the open popup.
    drawer.AddButton("+XP", [this] { AskNumber(_windowOpener, "+XP", [this](std::int32_t n) { AddExperience(n); }); });
    drawer.AddButton("=LVL", [this] { AskNumber(_windowOpener, "=LVL", [this](std::int32_t n) { SetLevel(n); }); });
    drawer.AddButton("", "Coins",
                     [this] { AskNumber(_windowOpener, "Coins", [this](std::int32_t n) { SetCoins(n); }); });
    drawer.EndGroup();
    drawer.AddButton("Стать невидимым", [this] { BecomeInvisible(); });

    drawer.BeginHorizontalGroup("Give");
    drawer.AddButton("SpeedUp", [this] { ChangeSpeed(SpeedStep); });
    drawer.AddButton("SpeedDown", [this] { ChangeSpeed(-SpeedStep); });
    drawer.EndGroup();

    drawer.BeginHorizontalGroup("Gear score");
    drawer.AddToggle({"Gear Score", "Gear score"}, 20.0f, [this](bool value) { ShowGearScore(value); });
    drawer.AddButton("Reset\nGear Score", [this] { ResetGearScore(); });
    drawer.EndGroup();

    drawer.EndFolder();
}

UmpireEntity* PlayerCheats::Player(const char* action) const {
    UmpireEntity* player = _umpire.playerEntity();
    if (player == nullptr) D::Warning("[PlayerCheats]", action, "needs a player character: nothing changed");
    return player;
}

void PlayerCheats::SetImmune(bool value) {
    if (UmpireEntity* player = Player("Immune")) player->isImmunityToNegativeEffect(value);
}

// Raises health, psyche, stamina and immunity only; thirst and hunger belong to Feed.
void PlayerCheats::Heal() {
    UmpireEntity* player = Player("Heal");
    if (player == nullptr) return;
    Umpire::ApplyHealth(*player, 100.0f);
    Umpire::ApplyPsyche(*player, 100.0f);
    Umpire::ApplyStamina(*player, 100.0f);
    Umpire::ApplyImmunity(*player, 100.0f);
}

void PlayerCheats::Feed() {
    UmpireEntity* player = Player("Feed");
    if (player == nullptr) return;
    Umpire::ApplyThirst(*player, 100.0f);
    Umpire::ApplyHunger(*player, 100.0f);
}

void PlayerCheats::FastDie() {
    UmpireEntity* player = Player("Fast Die");
    // Health is required up front because the last step reads it; without it none of the other
    // needs are touched either.
    if (player == nullptr || !player->hasHealth()) return;
    Umpire::ApplyThirst(*player, -100.0f);
    Umpire::ApplyPsyche(*player, -100.0f);
    Umpire::ApplyHunger(*player, -100.0f);
    Umpire::ApplyImmunity(*player, -100.0f);
    Umpire::ApplyStamina(*player, -50.0f);
    // Takes nine tenths of the health the player has at this moment, after the other needs have
    // been lowered: at 80 the change is -72. The player is left weak, not killed by this step
    // alone.
    Umpire::ApplyHealth(*player, -0.9f * player->health().Value);
}

void PlayerCheats::Damage() {
    if (UmpireEntity* player = Player("Damage")) Umpire::ApplyHealth(*player, -50.0f);
}

// With a maximum of 1000 and 350 already earned, 650 is applied. The sheet pointer and the
// experience are checked first because both go into the subtraction; if either is absent the call
// ends without a log line.
void PlayerCheats::LevelUp() {
    UmpireEntity* player = Player("+LVL");
    if (player == nullptr || !player->hasCharacter() || !player->character().Reference || !player->hasExperience())
        return;
    Umpire::ApplyExperience(*player, player->character().Reference->ExperienceMaximum - player->experience().Value);
}

void PlayerCheats::AddExperience(std::int32_t amount) {
    // The amount is passed on with its sign, so a negative entry is applied as a negative change.
    if (UmpireEntity* player = Player("+XP")) Umpire::ApplyExperience(*player, static_cast<float>(amount));
}

void PlayerCheats::SetLevel(std::int32_t level) {
    UmpireEntity* player = Player("=LVL");
    if (player == nullptr) return;
    const Ecs::Umpire::CharacterEntry* entry = _characters.Find(PlayerCharacter);
    // An unknown character counts as zero sheets, so every level is then refused by the range
    // check.
    const std::size_t sheets = entry != nullptr ? entry->Character.size() : 0;
    // Levels count from 1; a level the table has no sheet for would leave the player without one.
    if (level < 1 || static_cast<std::size_t>(level) > sheets) {
        D::Warning("[PlayerCheats]", "=LVL", level, "is not a level from 1 to", sheets, ": nothing changed");
        return;
    }
    // The table is indexed from 0, so level 1 asks for sheet 0 and level 10 for sheet 9.
    std::shared_ptr<Ecs::Umpire::Character> sheet = _characters.Find(PlayerCharacter, level - 1);
    if (!sheet) return;
    player->ReplaceBaseCharacter(sheet);
}

void PlayerCheats::SetCoins(std::int32_t balance) {
    const Trade::TradeItemId coins(std::string(Trade::TradeItemIdKeys::CoinsId));
    // In 64 bits: a balance and a count of opposite signs can differ by more than 32 bits hold.
    const std::int64_t difference = std::int64_t{balance} - _inventory.Count(coins);
    // With 120 coins, asking for 500 adds 380 and asking for 100 gives -20, so 20 are removed.
    // Either amount is capped at INT32_MAX before the cast, because the 64-bit difference may not
    // fit the 32-bit argument.
    if (difference >= 1)
        _inventory.Add(coins, static_cast<std::int32_t>(std::min<std::int64_t>(difference, INT32_MAX)));
    else
        _inventory.Remove(coins, static_cast<std::int32_t>(std::min<std::int64_t>(-difference, INT32_MAX)));
}

void PlayerCheats::BecomeInvisible() {
    GameEntity* player = _game.playerEntity();
    if (player == nullptr || !player->hasTeam()) {
        D::Warning("[PlayerCheats]", "Invisibility needs the player's creature with a team: nothing changed");
        return;
    }
    const Ecs::Umpire::ETeam team = player->team().Value;
    // A copy of the group: removing a target changes groups while this runs.
    const std::vector<GameEntity*> creatures = _game.GetGroup(GameMatcher::HostileTeams()).GetEntities();
    for (GameEntity* creature : creatures) {
        // The target is dropped whatever it is and whether or not the player's team is in this
        // creature's list, so fights with others are interrupted too.
        if (creature->hasAttackTarget()) creature->RemoveAttackTarget();
        // In place, with no replace: the systems that follow hostility changes are not told.
        std::vector<Ecs::Umpire::ETeam>& hostile = creature->hostileTeams().List;
        const auto found = std::find(hostile.begin(), hostile.end(), team);
        if (found != hostile.end()) hostile.erase(found);
    }
}

void PlayerCheats::ChangeSpeed(float delta) {
    // The sign only picks the name used in the warning; the amount itself is added below.
    UmpireEntity* player = Player(delta > 0.0f ? "SpeedUp" : "SpeedDown");
    if (player == nullptr || !player->hasBaseCharacter() || !player->baseCharacter().Reference) return;
    // The very sheet object, so the change holds until the table is read again.
    std::shared_ptr<Ecs::Umpire::Character> sheet = player->baseCharacter().Reference;
    // The pointer is shared, so every holder of this sheet sees the new speed: 5 becomes 7 after
    // one step up. Steps add up, and no lower limit is applied here.
    sheet->MovementSpeed += delta;
    player->ReplaceBaseCharacter(sheet);
}

// The label's type and text are set even when it is being hidden. A missing Shared player or a
// missing score is shown as 0 and not logged.
void PlayerCheats::ShowGearScore(bool value) {
    _testHelperPresenter.LabelVisible.Value(value);
    _testHelperPresenter.LabelType.Value(ECheatLabelType::GearScore);
    SharedEntity* shared = _shared.Context().playerEntity();
    const std::int32_t score = shared != nullptr && shared->hasMaxGearScore() ? shared->maxGearScore().Value : 0;
    _testHelperPresenter.LabelText.Value(GearScoreInfoCheatSystem::Text(score));
}

void PlayerCheats::ResetGearScore() {
    SharedEntity* shared = _shared.Context().playerEntity();
    if (shared == nullptr) {
        D::Warning("[PlayerCheats]", "Reset Gear Score needs the Shared player: nothing changed");
        return;
    }
    shared->ReplaceMaxGearScore(0);
    // The text is built from the score read back after the replace, so the label shows what is
    // stored. Its visibility and type are left alone.
    _testHelperPresenter.LabelText.Value(GearScoreInfoCheatSystem::Text(shared->maxGearScore().Value));
}

} // namespace Ui::Cheats
