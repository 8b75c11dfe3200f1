#pragma once

// The spawn buttons of the enemies' folder: mutants, animals and nests, each made next to the player.

#include "debug/cheats/CheatDrawers.h"
#include "platform/di/Injection.h"
#include "platform/engine/SeededRandom.h"

#include <span>
#include <string>
#include <string_view>

class GameContext;
class GameEntity;

namespace Ecs::Npc {
class NpcBuilder;
class NpcDatabase;
} // namespace Ecs::Npc

namespace Ui::Cheats {

// What SpawnEnemyCheats keeps.
struct SpawnEnemyCheatsNeeds {
    GameContext& _game;
    Ecs::Npc::NpcBuilder& _npcBuilder;
    const Ecs::Npc::NpcDatabase& _npcDatabase;
};

// Not a cheat of its own: the enemies' cheat draws these groups into its folder.
class SpawnEnemyCheats final : private Platform::Di::Keeps<SpawnEnemyCheatsNeeds> {
public:
    using Keeps::Keeps;

    static constexpr float IconFontSize = 24.0f;
    static constexpr float LabelFontSize = 30.0f;
    // How far from the player a spawn may land on each ground axis.
    static constexpr float Scatter = 0.02f;

    // The five groups: icons for mutants and animals, labels for the nests.
    void Create(APanelDrawer& drawer);
    void CreateNpcGroup(APanelDrawer& drawer, const std::string& groupName, std::span<const std::string_view> npcIds,
                        bool useIcons);
    void BuildNpcButton(APanelDrawer& drawer, const std::string& npcId, bool useIcon);
    // The creature with that table row's team beside the player. An id the table lacks throws
    // before anything is made; without a player nothing is made and the lack is logged.
    GameEntity* CreateEnemy(const std::string& npcId);

private:
    // The scatter only moves a debug spawn, so it leaves the game's seeded draws alone.
    Platform::Engine::CosmeticRandom _random;
};

} // namespace Ui::Cheats
