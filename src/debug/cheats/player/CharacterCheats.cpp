/*
 * Shows the player's buffed values as text and flips immunity marks on characters. The text is
 * built by reaction: a collector gathers changed characters, Filter keeps the player, and React
 * writes the sheet through a table of labels and member pointers before passing it to the
 * controller. The toggle only switches that controller on or off and does not build text. The
 * immunity buttons act at once on entity groups, through one shared Flip.
 */
#include "debug/cheats/player/CharacterCheats.h"

#include "character/Character.h"
#include "debug/cheats/CheatDrawers.h"
#include "debug/cheats/CheatsSystems.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireMatcher.h"

#include <string>

namespace Ui::Cheats {

namespace CharacterCheatsLines {

using Ecs::Umpire::BuffedCharacter;
using Ecs::Umpire::Operation;

// One row ties a label to a member of the sheet, so a single loop can print all rows and a new
// number needs only a new row. The member must be an Operation; the level is not in the table and
// is written separately.
struct Line {
    const char* Name;
    Operation BuffedCharacter::*Value;
};

// The sheet's numbers in the order testers read them; three read a value of another name.
constexpr Line Lines[] = {
    {"Attack", &BuffedCharacter::Attack},
    {"AttackMultiplier", &BuffedCharacter::AttackMultiplier},
    {"Crafting", &BuffedCharacter::Crafting},
    {"CriticalChance", &BuffedCharacter::CriticalChance},
    {"CriticalMultiplier", &BuffedCharacter::CriticalMultiplier},
    {"Defense", &BuffedCharacter::Defense},
    {"ExperienceMaximum", &BuffedCharacter::ExperienceMaximum},
    {"ExperienceMultiplier", &BuffedCharacter::ExperienceMultiplier},
    {"HealthMaximum", &BuffedCharacter::HealthMaximum},
    {"HungerMaximum", &BuffedCharacter::HungerMaximum},
    {"HungerRate", &BuffedCharacter::HungerRate},
    {"Immunity", &BuffedCharacter::Immunity},
    {"InventorySlots", &BuffedCharacter::InventorySlots},
    {"InventorySlotsMax", &BuffedCharacter::InventorySlotsMax},
    {"MovementCrouch", &BuffedCharacter::MovementCrouch},
    {"MovementRegular", &BuffedCharacter::MovementRegular},
    {"StaminaCostMultiplier", &BuffedCharacter::StaminaCostMultiplier},
    {"StaminaMaximum", &BuffedCharacter::StaminaMaximum},
    {"ThirstMaximum", &BuffedCharacter::ThirstMaximum},
    {"ThirstRate", &BuffedCharacter::ThirstRate},
    {"TimeCostMultiplier", &BuffedCharacter::TimeCostMultiplier},
    {"HealthLossPerAction", &BuffedCharacter::HealthLossPerAction},
    {"MovementSpeed", &BuffedCharacter::MovementSpeed},
    {"DamageTakenMultiplier", &BuffedCharacter::DamageTakenMultiplier},
    {"AttackCooldown", &BuffedCharacter::AttackCooldown},
    {"StealthDamageMultiplier", &BuffedCharacter::StealthDamageMultiplier},
    {"VampiricMultiplier", &BuffedCharacter::Vampiric},
    {"EnemyDetectionTimeMultiplier", &BuffedCharacter::EnemyDetectionTimeMultiplier},
    {"ClothDurability", &BuffedCharacter::ClothDurability},
    {"ToolDurability", &BuffedCharacter::ToolDurability},
    {"WeaponDurability", &BuffedCharacter::WeaponDurability},
    {"MaxFreeLootChance", &BuffedCharacter::MaxFreeLootChance},
    {"MaxResourcesChance", &BuffedCharacter::MaxResourcesChance},
    {"AdditionalAmmo", &BuffedCharacter::AdditionalAmmo},
    {"HealEffectMultiplier", &BuffedCharacter::HealEffect},
    {"Evasion", &BuffedCharacter::Evasion},
    {"AdditionalStackSize", &BuffedCharacter::AdditionalStackSize},
    {"StationCraftSpeed", &BuffedCharacter::AdditionalStationCraftSpeed},
    {"AttackSpeedMultiplier", &BuffedCharacter::AttackSpeedMultiplier},
    {"RunSpeedMultiplier", &BuffedCharacter::RunSpeedMultiplier},
    {"PsycheDamage", &BuffedCharacter::PsycheDamage},
    {"PsycheExecutionDamage", &BuffedCharacter::PsycheExecutionDamage},
    {"PsycheRate", &BuffedCharacter::PsycheRate},
};

} // namespace CharacterCheatsLines

// The collector watches all characters, not just the player, which is why Filter is needed.
CharacterInfoCheat::CharacterInfoCheat(CharacterInfoCheatController& controller, UmpireContext& umpire)
    : AReactiveSystem(umpire.CreateCollector(UmpireMatcher::Character())), _controller(controller) {}

void CharacterInfoCheat::Create(CheatPanelDrawer& drawer) {
    // The row is shared with other toggles, so it is continued rather than begun. Both states
    // carry the same caption.
    drawer.ContinueHorizontalGroup("Toggles");
    drawer.AddToggle({"Character\ninfo", "Character\ninfo"}, 20.0f,
                     [this](bool value) { _controller.SetActive(value); });
    drawer.EndGroup();
}

// Text is added to what the string already holds; emptying it is left to the caller.
void CharacterInfoCheat::AppendSheet(std::string& text, const Ecs::Umpire::BuffedCharacter& sheet) {
    text += "Level: " + std::to_string(sheet.Level) + "\n";
    for (const CharacterCheatsLines::Line& line : CharacterCheatsLines::Lines) {
        text += line.Name;
        text += ": ";
        // The parentheses are required: without them ToString would be applied to the member
        // pointer in the row, not to the value in the sheet.
        text += (sheet.*line.Value).ToString();
        text += '\n';
    }
}

bool CharacterInfoCheat::Filter(UmpireEntity* entity) { return entity->isPlayer(); }

void CharacterInfoCheat::React(std::vector<UmpireEntity*>& entities) {
    for (UmpireEntity* entity : entities) {
        // The component may be there without a sheet, so both are tested before the reference is
        // followed.
        if (entity->hasBuffedCharacter() && entity->buffedCharacter().Reference)
            AppendSheet(_text, *entity->buffedCharacter().Reference);
    }
    // This runs even when no sheet was found, in which case an empty text is passed on.
    _controller.UpdateInfo(_text);
    // Without this the next change would append a second sheet below the old one.
    _text.clear();
}

ImmunityCheats::ImmunityCheats(UmpireContext& umpire)
    : _characters(umpire.GetGroup(UmpireMatcher::Character())), _players(umpire.GetGroup(UmpireMatcher::Player())) {}

void ImmunityCheats::Create(CheatPanelDrawer& drawer) {
    drawer.BeginFolder("Immunity", "Penalty.Infection", false);
    drawer.BeginHorizontalGroup("Immune");
    drawer.AddButton("Not Player", [this] { FlipNonPlayers(); });
    drawer.AddButton("Player", [this] { FlipPlayer(); });
    drawer.EndGroup();
    drawer.EndFolder();
}

// The player is among the characters too, so it has to be skipped here.
void ImmunityCheats::FlipNonPlayers() { Flip(_characters, true); }

// This group holds the player, so skipping the player would leave nothing to flip.
void ImmunityCheats::FlipPlayer() { Flip(_players, false); }

void ImmunityCheats::Flip(Platform::Ecs::Group<UmpireEntity>& group, bool skipPlayer) {
    // The entities are copied into the buffer first, so the loop runs over a fixed list while
    // marks change.
    group.GetEntities(_buffer);
    for (UmpireEntity* entity : _buffer) {
        if (skipPlayer && entity->isPlayer()) continue;
        // Each entity is flipped from its own state, not set to a common one: if A is immune and B
        // is not, one press leaves B immune and A not, and a second press restores both.
        entity->isImmunityToNegativeEffect(!entity->isImmunityToNegativeEffect());
    }
    // Emptied so that no entity pointers stay behind between presses.
    _buffer.clear();
}

} // namespace Ui::Cheats
