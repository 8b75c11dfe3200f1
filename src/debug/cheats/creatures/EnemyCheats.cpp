/*
 * Fills the enemies' folder of the cheat panel and performs its actions on the creatures hostile
 * to the player. Nearly every action starts with GetEnemies, which refills one shared list on each
 * call, so the result is good only until the next search. Health and immunity are applied to the
 * character sheet found under the creature's id, while attack orders change the creature itself. A
 * missing player, sheet or target ends the action or skips that creature.
 */
#include "debug/cheats/creatures/EnemyCheats.h"

#include "ai/npc/builders/NpcBuilder.h"
#include "ai/npc/keys/NpcIdConstant.h"
#include "character/entities/UmpireContextExtension.h"
#include "combat/keys/Umpire/ETeam.h"
#include "creatures/GameContextExtensions.h"
#include "creatures/views/skins/CharacterAppearanceBuilder.h"
#include "debug/cheats/creatures/SpawnEnemyCheats.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Game/GameMatcher.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "platform/engine/EditorApplication.h"
#include "services/logging/D.h"
#include "ui/framework/popups/IPopupBuilder.h"
#include "ui/framework/popups/blocks/ButtonPopupBlock.h"
#include "ui/framework/popups/blocks/ClosePopupBlock.h"
#include "ui/framework/popups/blocks/TextPopupBlock.h"

#include <algorithm>
#include <utility>

namespace Ui::Cheats {

using Ecs::Umpire::ETeam;
using Ecs::Umpire::UmpireContextExtension::ApplyHealth;

void EnemyListInstaller::InstallBindings(Platform::Di::Container& container) { container.BindInstance(_list); }

namespace EnemyCheatsDrawing {

// BuildButton, SetLabel, SetFontSize, Apply.
void FontButton(APanelDrawer& drawer, const std::string& label, float fontSize, APanelDrawer::Action action) {
    AButtonBuilder& button = drawer.BuildButton(std::move(action));
    button.SetLabel(label);
    button.SetFontSize(fontSize);
    button.Apply();
}

} // namespace EnemyCheatsDrawing

// Begin and End calls must pair up, since a control is created under the group that is current at
// that moment. Each row is closed before the next one opens, and the folder is closed last.
void EnemyCheats::Create(CheatPanelDrawer& drawer) {
    using EnemyCheatsDrawing::FontButton;
    drawer.BeginFolder(std::string(Folder), std::string(FolderIcon), false);

    drawer.BeginHorizontalGroup("Health");
    drawer.AddToggle({"Immune\nOFF", "Immune\nON"}, 30.0f, [this](bool isImmune) { SetImmunityTo(isImmune); });
    drawer.AddButton("Heal All", [this] { HealAll(); });
    drawer.EndGroup();

    drawer.BeginHorizontalGroup("Death");
    drawer.AddButton("Kill [...]", [this] { ShowKillPopup(); });
    drawer.AddButton("Damage", [this] { OnDamageAll(); });
    drawer.EndGroup();

    // Another cheat draws its controls here while this folder is still open, so the spawn buttons
    // become part of it.
    _spawnEnemyCheats.Create(drawer);

    drawer.BeginHorizontalGroup("AttackTarget");
    FontButton(drawer, "Attack\nMy target", 20.0f, [this] { AttackMyTarget(); });
    FontButton(drawer, "Attack\nMe", 20.0f, [this] { AttackMe(); });
    FontButton(drawer, "Attack\nDog", 20.0f, [this] { AttackDog(); });
    drawer.EndGroup();

    drawer.AddButton("Create From Scriptable", [this] { CreateFromScriptable(); });
    drawer.AddToggle({"Normal spawn", "Break on spawn"}, [this](bool) { ToggleBreakOnSpawn(); });
    drawer.EndFolder();
}

// Clears and refills the shared list, then returns a reference to it. A caller that keeps the
// result past another search, or changes creatures in ways that could start one, needs its own
// copy.
const std::vector<GameEntity*>& EnemyCheats::GetEnemies(const Ecs::Npc::NpcId& npcId) {
    std::vector<GameEntity*>& enemies = _enemies.Entities;
    enemies.clear();
    GameEntity* player = _game.playerEntity();
    if (player == nullptr) {
        D::Warning(Tag, "No player: no creature is hostile");
        return enemies;
    }
    const bool playerHasTeam = player->hasTeam();
    // Any is only a filler here: listsPlayer tests playerHasTeam first, so the filler is never
    // compared with a creature's list.
    const ETeam playerTeam = playerHasTeam ? player->team().Value : ETeam::Any;
    for (GameEntity* entity : _game.GetGroup(GameMatcher::Npc()).GetEntities()) {
        // One direction is enough. A creature without a team still counts if it lists the player's
        // team, and one that lists nobody counts if the player lists its team.
        const bool listsPlayer =
            playerHasTeam && entity->hasHostileTeams() && entity->hostileTeams().IsHostileTo(playerTeam);
        const bool listedByPlayer =
            entity->hasTeam() && player->hasHostileTeams() && player->hostileTeams().IsHostileTo(entity->team().Value);
        if (!listsPlayer && !listedByPlayer) continue;
        // None switches the filter off, so it selects every hostile creature and not those lacking
        // an id.
        if (npcId == Ecs::Npc::NpcId::None() || entity->npc().Id == npcId) enemies.push_back(entity);
    }
    return enemies;
}

// The creature and its sheet are separate entities in two contexts, joined by the same instance
// id. A creature without an id therefore counts as having no sheet. The action's name only serves
// the warning.
UmpireEntity* EnemyCheats::UmpireOf(const GameEntity& enemy, std::string_view action) {
    UmpireEntity* sheet = enemy.hasId() ? GetEntityWithId(_umpire, enemy.id().Value) : nullptr;
    if (sheet == nullptr)
        D::Warning(Tag, std::string(action) + ": " + Ecs::Games::GameContextExtensions::GetAgentId(&enemy) +
                            " has no character, skipped");
    return sheet;
}

// The sign of the amount decides the effect: 100 heals, -50 damages. Healing, damage and killing
// all take this one path, so a change here affects all three.
void EnemyCheats::ApplyToEnemies(const Ecs::Npc::NpcId& npcId, float amount, std::string_view action) {
    for (GameEntity* enemy : GetEnemies(npcId))
        if (UmpireEntity* sheet = UmpireOf(*enemy, action)) ApplyHealth(*sheet, amount);
}

// Sets the flag on the creatures found at this moment. One that spawns afterwards is not covered
// until the toggle is used again.
void EnemyCheats::SetImmunityTo(bool isImmune) {
    for (GameEntity* enemy : GetEnemies(Ecs::Npc::NpcId::None()))
        if (UmpireEntity* sheet = UmpireOf(*enemy, "Immune")) sheet->isImmunityToNegativeEffect(isImmune);
}

void EnemyCheats::HealAll() { ApplyToEnemies(Ecs::Npc::NpcId::None(), HealAmount, "Heal All"); }

void EnemyCheats::OnDamageAll() { ApplyToEnemies(Ecs::Npc::NpcId::None(), DamageAmount, "Damage"); }

// Killing is a very large loss of health and not a removal of the entity, so death follows from
// the health change as it would for other damage.
void EnemyCheats::KillEnemies(const Ecs::Npc::NpcId& npcId) { ApplyToEnemies(npcId, KillAmount, "Kill"); }

void EnemyCheats::ShowKillPopup() {
    using namespace Ui::Popup;
    // The popup is put together on a shared builder between Create and Flush, so every block has
    // to be added before the Flush at the end.
    _popupBuilder.Create();
    LabelPopupBlockBuilderExtension::AddLabel(_popupBuilder, ETextBlockPosition::BottomCenter)
        .SetString("Убить всех противников?");
    for (std::string_view id : NpcIds) {
        // Captured by value below, because the button is pressed long after this loop variable is
        // gone. The enemies are searched at the press too, so the popup never acts on an outdated
        // list.
        const Ecs::Npc::NpcId npcId{std::string(id)};
        ButtonPopupBlockBuilderExtension::AddButton(_popupBuilder, EPopupButtonType::Button,
                                                    EButtonBlockPosition::Bottom)
            .SetLabel(std::string(id), true)
            .SetAction([this, npcId] { KillEnemies(npcId); });
    }
    ButtonPopupBlockBuilderExtension::AddButton(_popupBuilder, EPopupButtonType::Button, EButtonBlockPosition::Bottom)
        .SetLabel("All", true)
        .SetAction([this] { KillEnemies(Ecs::Npc::NpcId::None()); });
    ClosePopupBlockBuilderExtension::AddCloseButton(_popupBuilder, true, ECloseButtonBlockPosition::TopRight);
    BackgroundBlockBuilderExtension::AddBackground(_popupBuilder);
    _popupBuilder.Flush(true, false);
}

// Gives the order in two parts, the target's id and its team among the hostile ones. The target
// needs a team for the second part, so one without it is refused before any creature is changed.
void EnemyCheats::EnemiesAttackTo(InstanceId targetId) {
    const std::vector<GameEntity*>& enemies = GetEnemies(Ecs::Npc::NpcId::None());
    GameEntity* target = GetEntityWithId(_game, targetId);
    if (target == nullptr || !target->hasTeam()) {
        D::Warning(Tag, "The target " + targetId.ToString() + " is not a creature with a team: no order given");
        return;
    }
    const ETeam team = target->team().Value;
    // A copy: the search's list stays as it was while the orders change the creatures.
    const std::vector<GameEntity*> ordered = enemies;
    for (GameEntity* enemy : ordered) {
        enemy->ReplaceAttackTarget(targetId);
        std::vector<ETeam> teams = enemy->hasHostileTeams() ? enemy->hostileTeams().List : std::vector<ETeam>{};
        // Added only when absent, so repeating the order does not lengthen the list: a creature
        // hostile to one team has two after the first order and still two after the second.
        if (std::find(teams.begin(), teams.end(), team) == teams.end()) teams.push_back(team);
        // Replaced, not changed in place, so perception and the state machines see it.
        enemy->ReplaceHostileTeams(teams);
    }
}

// Having no target is an ordinary state for the player, so this returns without a warning, unlike
// the other two orders.
void EnemyCheats::AttackMyTarget() {
    GameEntity* player = _game.playerEntity();
    if (player == nullptr || !player->hasAttackTarget()) return;
    EnemiesAttackTo(player->attackTarget().Id);
}

void EnemyCheats::AttackMe() {
    GameEntity* player = _game.playerEntity();
    if (player == nullptr || !player->hasId()) {
        D::Warning(Tag, "Attack Me: no player");
        return;
    }
    EnemiesAttackTo(player->id().Value);
}

// Only the first dog found becomes the target, even if the location has several.
void EnemyCheats::AttackDog() {
    GameEntity* dog = Ecs::Games::GameContextExtensions::GetFirstNpc(_game, Ecs::Npc::NpcIdConstant::Dog());
    if (dog == nullptr || !dog->hasId()) {
        D::Warning(Tag, "Attack Dog: there is no dog in the location");
        return;
    }
    EnemiesAttackTo(dog->id().Value);
}

// Works on the first asset only; the list is empty in a scene without one.
void EnemyCheats::CreateFromScriptable() {
    if (_appearance.empty()) {
        D::Warning(Tag, "Create From Scriptable: no character appearance asset in the scene");
        return;
    }
    _appearance.front()->CreateMask();
}

GameEntity* EnemyCheats::CreateEnemy(const std::string& npcId) {
    GameEntity* player = _game.playerEntity();
    if (player == nullptr || !player->hasPosition() || !player->hasRotation()) {
        D::Warning(Tag, "No player to spawn " + npcId + " at");
        return nullptr;
    }
    // The builder returns a pair, and only its first part, the game entity, is handed on. The
    // creature stands on the player's spot and faces the same way.
    GameEntity* created =
        _npcBuilder.Create(player->position().Vector, player->rotation().Angle, Ecs::Npc::NpcId(npcId), ETeam::Mutants)
            .first;
    // Asked for after the creation, so the creature already exists when the editor pauses.
    if (_breakOnSpawn) Platform::Engine::EditorApplication::Break();
    return created;
}

} // namespace Ui::Cheats
