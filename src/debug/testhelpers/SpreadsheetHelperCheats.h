#pragma once

// A tester's dump of the current location for a spreadsheet: its containers with their loot, the
// items and item types in total, the holders, the enemies and the blockers, as tab-separated
// tables written to the log in one message.

#include "debug/cheats/CheatConfig.h"
#include "items/storekeeper/ConsumableParameter.h"
#include "items/storekeeper/EConsumableParameter.h"
#include "items/storekeeper/EContainerType.h"
#include "platform/di/Injection.h"
#include "platform/engine/SeededRandom.h"

#include <cstdint>
#include <set>
#include <span>
#include <string>
#include <string_view>

class ActionsContext;
class GameContext;
class ItemsContext;
class StorekeeperContext;
class StructureContext;

namespace Ecs::Npc {
class INpcLevelProvider;
class NpcDatabase;
} // namespace Ecs::Npc
namespace Ecs::Structures {
class ActionsDatabase;
}
namespace Trade {
class ILootBoxDatabase;
}
namespace Zelk::Storekeeper {
class IItemsDatabase;
}

namespace Ui::TestHelpers {

// What SpreadsheetHelperCheats keeps.
struct SpreadsheetHelperCheatsNeeds {
    GameContext& _game;
    ActionsContext& _actions;
    StorekeeperContext& _storekeeper;
    ItemsContext& _items;
    StructureContext& _structure;
    const Trade::ILootBoxDatabase& _lootBoxes;
    const Zelk::Storekeeper::IItemsDatabase& _itemsDatabase;
    const Ecs::Structures::ActionsDatabase& _actionsDatabase;
    Ecs::Npc::INpcLevelProvider& _npcLevels;
    const Ecs::Npc::NpcDatabase& _npcDatabase;
};

class SpreadsheetHelperCheats final : public ICheat, private Platform::Di::Keeps<SpreadsheetHelperCheatsNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ICheat>;
    using Keeps::Keeps;

    static constexpr std::string_view Name = "Ui.TestHelpers.SpreadsheetHelperCheats";
    static constexpr std::string_view Button = "Collect data";
    static constexpr char _csvDelimiter = '\t';

    std::string_view FullName() const override { return Name; }
    void Create(Cheats::CheatPanelDrawer& drawer) override;
    // Logs the dump once it is whole; a failing part logs nothing of it.
    void OnCollectData();
    // The dump's text.
    std::string BuildDump();

    // The sum of the amounts of that parameter, each truncated toward zero.
    static std::int64_t CountParameter(std::span<const ::Storekeeper::ConsumableParameter> parameters,
                                       ::Storekeeper::EConsumableParameter type);
    // The container kinds the dump leaves out: the player's and the inner ones.
    static bool Ignored(Ecs::Storekeeper::EContainerType type);

private:
    // A warning the first time a missing record leaves cells blank in one dump.
    void Missing(const std::string& what);

    std::set<std::string> _missing;
    // The pick of an item from an unopened loot box is the dump's own, so the game's rolls stay.
    Platform::Engine::CosmeticRandom _random;
};

} // namespace Ui::TestHelpers
