#pragma once

// The enemies' folder: immunity, healing, damage and killing of the hostile creatures, their attack
// orders, the spawn buttons, and the developer's enemy report.

#include "ai/npc/keys/NpcId.h"
#include "core/ids/InstanceId.h"
#include "debug/cheats/CheatConfig.h"
#include "platform/di/Injection.h"
#include "platform/di/Installer.h"
#include "platform/di/Kernel.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

class GameContext;
class GameEntity;
class StructureContext;
class UmpireContext;
class UmpireEntity;

namespace Ecs::Npc {
class NpcBuilder;
}
namespace Ecs::Structures {
class IStructureBuilder;
}
namespace Tarvesk::Windows {
class IWindowOpener;
}
namespace Ui {
class CharacterAppearanceBuilder;
}
namespace Ui::Popup {
class IPopupBuilder;
}

namespace Ui::Cheats {

class SpawnEnemyCheats;

// The last enemy search, one list for every enemies' cheat of the run. It lives in the project
// container; each scene's cheat empties it when its scene goes, so no entity outlives its scene here.
class EnemyList {
public:
    std::vector<GameEntity*> Entities;
};

// Binds the shared enemy list into the project container of a game run with cheats.
class EnemyListInstaller final : public Platform::Di::IInstaller {
public:
    void InstallBindings(Platform::Di::Container& container) override;

private:
    EnemyList _list;
};

// What EnemyCheats keeps.
struct EnemyCheatsNeeds {
    GameContext& _game;
    Ecs::Npc::NpcBuilder& _npcBuilder;
    // The authoring asset when the scene holds one; the shipped scenes hold none.
    std::vector<CharacterAppearanceBuilder*> _appearance;
    UmpireContext& _umpire;
    StructureContext& _structure;
    Ecs::Structures::IStructureBuilder& _structureBuilder;
    Popup::IPopupBuilder& _popupBuilder;
    CheatPopupPanelDrawer& _popupDrawer;
    Tarvesk::Windows::IWindowOpener& _windowOpener;
    SpawnEnemyCheats& _spawnEnemyCheats;
    EnemyList& _enemies;
};

class EnemyCheats final : public ICheat,
                          public Platform::Di::IDisposable,
                          private Platform::Di::Keeps<EnemyCheatsNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ICheat, Platform::Di::IDisposable>;
    using Keeps::Keeps;

    static constexpr std::string_view Name = "Ui.Cheats.EnemyCheats";
    static constexpr std::string_view Folder = "Enemies";
    static constexpr std::string_view FolderIcon = "Boomer";
    static constexpr std::string_view Tag = "[EnemyCheats]";
    static constexpr std::array<std::string_view, 3> NpcIds = {"Crazy", "Mechanic", "Fat"};

    static constexpr float HealAmount = 100.0f;
    static constexpr float DamageAmount = -50.0f;
    static constexpr float KillAmount = -10000.0f;

    std::string_view FullName() const override { return Name; }
    void Create(CheatPanelDrawer& drawer) override;
    void Dispose() override { _enemies.Entities.clear(); }

    // The hostile creatures of that NPC id, every one for None, in the creatures' group order: a
    // creature is hostile when it lists the player's team or the player lists its team. Without a
    // player there is none.
    const std::vector<GameEntity*>& GetEnemies(const Ecs::Npc::NpcId& npcId);

    void SetImmunityTo(bool isImmune);
    void HealAll();
    void OnDamageAll();
    void ShowKillPopup();
    void KillEnemies(const Ecs::Npc::NpcId& npcId);
    // Every hostile creature is ordered at that target and made hostile to its team.
    void EnemiesAttackTo(InstanceId targetId);
    void AttackMyTarget();
    void AttackMe();
    void AttackDog();
    // The appearance asset's body mask made again from its cloth items.
    void CreateFromScriptable();
    void ToggleBreakOnSpawn() { _breakOnSpawn = !_breakOnSpawn; }
    bool BreakOnSpawn() const { return _breakOnSpawn; }

    // The popup listing every hostile creature, each button logging its report.
    void ShowEnemies();
    void GetInfo(GameEntity& enemy);
    std::string EnemyReport(GameEntity& enemy);
    // The creature made at the player, of the mutants' team; when a break on spawn is asked, the
    // editor is asked to pause too.
    GameEntity* CreateEnemy(const std::string& npcId);
    // The creature spawn point nearest to the player, none without one.
    InstanceId GetNearest();
    // A spawn point asked for at the player under the location's "Outdoor" structure.
    void Build();

private:
    // The creature's character sheet entity, logged and skipped when it has none.
    UmpireEntity* UmpireOf(const GameEntity& enemy, std::string_view action);
    // Health queued on every enemy found, each one without a sheet skipped.
    void ApplyToEnemies(const Ecs::Npc::NpcId& npcId, float amount, std::string_view action);

    bool _breakOnSpawn = false;
};

} // namespace Ui::Cheats
