/*
 * Spawns a chosen creature beside the player from buttons drawn in named rows. The id arrays feed
 * CreateNpcGroup, which makes one button per id through BuildNpcButton, and a press hands that id
 * to CreateEnemy. There the id selects the database entry that supplies the team, while the player
 * supplies position and facing. Nothing is looked up while drawing, so an unknown id shows itself
 * only when its button is pressed.
 */
#include "debug/cheats/creatures/SpawnEnemyCheats.h"

#include "ai/npc/NpcDatabase.h"
#include "ai/npc/NpcEntry.h"
#include "ai/npc/builders/NpcBuilder.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "services/logging/D.h"

#include <array>

namespace Ui::Cheats {

namespace SpawnEnemyCheatsGroups {

// These strings serve twice: as the database id of the creature and, in rows drawn with icons, as
// the icon name. Renaming one affects both uses.
constexpr std::array<std::string_view, 3> MutantsScared = {"Crazy", "Spitter", "Screamer"};
constexpr std::array<std::string_view, 3> MutantsMechanicVersions = {"Mechanic", "Predator", "Liquidator"};
constexpr std::array<std::string_view, 3> MutantsFatVersions = {"Fat", "Meat", "Boomer"};
constexpr std::array<std::string_view, 5> Animals = {"Boar", "BoarZombie", "Bear", "BearZombie", "Sheep"};
constexpr std::array<std::string_view, 3> Nests = {"Nest", "Nest_1", "Nest_2"};

} // namespace SpawnEnemyCheatsGroups

void SpawnEnemyCheats::Create(APanelDrawer& drawer) {
    using namespace SpawnEnemyCheatsGroups;
    CreateNpcGroup(drawer, "MutantsScared", MutantsScared, true);
    CreateNpcGroup(drawer, "MutantsMechanicVersions", MutantsMechanicVersions, true);
    CreateNpcGroup(drawer, "MutantsFatVersions", MutantsFatVersions, true);
    CreateNpcGroup(drawer, "Animals", Animals, true);
    CreateNpcGroup(drawer, "Nests", Nests, false);
}

void SpawnEnemyCheats::CreateNpcGroup(APanelDrawer& drawer, const std::string& groupName,
                                      std::span<const std::string_view> npcIds, bool useIcons) {
    drawer.BeginHorizontalGroup(groupName);
    // The views are turned into owned strings because the button code and the database id work
    // with std::string.
    for (std::string_view npcId : npcIds) BuildNpcButton(drawer, std::string(npcId), useIcons);
    drawer.EndGroup();
}

void SpawnEnemyCheats::BuildNpcButton(APanelDrawer& drawer, const std::string& npcId, bool useIcon) {
    // npcId is captured by value: the reference points to a temporary of the loop in
    // CreateNpcGroup, which is gone long before a press.
    AButtonBuilder& button = drawer.BuildButton([this, npcId] { CreateEnemy(npcId); });
    if (useIcon) {
        button.SetIcon(npcId);
        button.SetFontSize(IconFontSize);
    } else {
        button.SetLabel(npcId);
        button.SetFontSize(LabelFontSize);
    }
    button.Apply();
}

GameEntity* SpawnEnemyCheats::CreateEnemy(const std::string& npcId) {
    const Ecs::Npc::NpcId id(npcId);
    // The lookup comes before the player check, so a bad id is reported by its exception even when
    // there is no player.
    const Ecs::Npc::NpcEntry& entry = _npcDatabase.GetNpc(id);
    GameEntity* player = _game.playerEntity();
    if (player == nullptr || !player->hasPosition() || !player->hasRotation()) {
        D::Warning("[SpawnEnemyCheats]", "No player to spawn " + npcId + " beside");
        return nullptr;
    }
    Platform::Vector3 position = player->position().Vector;
    // Two named draws fix which one goes to x and which to z. A draw of 0.5 shifts its axis by 0.5
    // * 0.02 = 0.01; y stays at the player's height.
    const float r1 = _random.Value();
    const float r2 = _random.Value();
    position.x += r1 * Scatter;
    position.z += r2 * Scatter;
    // The new creature takes the player's rotation. The builder returns a pair, of which only the
    // entity is passed on.
    return _npcBuilder.Create(position, player->rotation().Angle, id, entry.Team).first;
}

} // namespace Ui::Cheats
