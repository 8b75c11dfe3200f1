/*
 * Binds cheat-panel buttons to direct changes in the game's entity contexts. The Create methods
 * only lay out widgets and attach lambdas that capture this, so the cheat object must still be
 * alive when a button is pressed; the work happens at the press. The clearing cheats walk whole
 * entity sets, skip what belongs to the player, and leave flags, signals and health changes on the
 * rest. They erase no entity themselves.
 */
#include "debug/cheats/creatures/LootCheats.h"

#include "character/entities/UmpireContextExtension.h"
#include "commands/loot/LootDrop.h"
#include "core/strategies/OperateFlags.h"
#include "economy/lootbox/LootboxFactory.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Storekeeper/StorekeeperMatcher.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "items/storekeeper/ICell.h"
#include "services/logging/D.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/inventory/burglar/BurglarWindow.h"
#include "world/structures/plan/StructureContextExtension.h"

namespace Ui::Cheats {

using Zelk::Storekeeper::EGrade;

void LootCheats::Create(CheatPanelDrawer& drawer) {
    drawer.AddButton("Loot", [this] { Loot(); });
}

void LootCheats::Loot() {
    // Reads the player and stops there: nothing of the loot system is asked.
    static_cast<void>(_game.playerEntity());
}

void BurglarCheats::Create(CheatPanelDrawer& drawer) {
    // The captions are empty, so the icon name in the second argument is what tells these buttons
    // apart. The group must be closed by EndGroup, or later widgets would land in this row.
    drawer.BeginHorizontalGroup("");
    drawer.AddButton("", "ActionIcon.Burglar", [this] { OpenBurglar(); });
    drawer.AddButton("", "LootCrate.Rare", [this] { GiveLootbox(EGrade::Rare); });
    drawer.AddButton("", "LootCrate.Epic", [this] { GiveLootbox(EGrade::Epic); });
    drawer.AddButton("", "LootCrate.Legendary", [this] { GiveLootbox(EGrade::Legendary); });
    drawer.EndGroup();
}

void BurglarCheats::OpenBurglar() {
    _windowOpener.OpenWindow<Ui::Inventory::BurglarWindow>(Tarvesk::Windows::EOpenWindowType::Default);
}

// A cheat: a slot that is full gives no box, which the window shows.
void BurglarCheats::GiveLootbox(EGrade grade) { static_cast<void>(_lootboxFactory.TryGiveLootbox(grade)); }

void ClearLocationCheats::Create(CheatPanelDrawer& drawer) {
    // Folder is a string_view, which does not convert to std::string implicitly, hence the
    // explicit copy.
    drawer.BeginFolder(std::string(Folder), "Cheats.Folder", false);
    drawer.AddButton("Clear loot", [this] { ClearLoot(); });
    drawer.AddButton("KillAll", [this] { KillAll(); });
    drawer.EndFolder();
}

void ClearLocationCheats::ClearLoot() {
    for (StorekeeperEntity* container : _storekeeper.GetGroup(StorekeeperMatcher::Cells()).GetEntities()) {
        // The player's containers keep their items.
        if (container->isPlayerProperty()) continue;
        // Two kinds of gap are stepped over here: a container whose cell array is null, and a null
        // cell inside an array.
        const auto& cells = container->cells().Array;
        if (cells == nullptr) continue;
        for (const Zelk::Storekeeper::CellPtr& cell : *cells) {
            if (cell == nullptr) continue;
            // A cell holds an item instance id, not the item, so the entity is looked up in the
            // items context. An id with no entity yields null and is passed over. The item is only
            // flagged as destroyed; the cell is not emptied here.
            if (ItemsEntity* item = GetEntityWithItemInstanceId(_items, cell->Item())) item->isDestroyed(true);
        }
    }
    for (StructureEntity* structure : _structure.GetEntities()) {
        // Structures get no ownership test, unlike the containers above: whatever the context
        // holds receives signal 1.0 and then the Used operation.
        structure->ReplaceSignal(1.0);
        Ecs::Structures::StructureContextExtension::SetOperate(*structure, true,
                                                               Ecs::Structures::EStructureOperate::Used);
    }
}

void ClearLocationCheats::KillAll() {
    for (UmpireEntity* character : _umpire.GetEntities()) {
        if (character->isPlayer()) continue;
        // A sheet without the health queue is no creature that can die.
        if (!character->hasHealthModification()) continue;
        // The sign makes this a loss: KillAmount is -100000, passed as a health change and not as
        // a new health value.
        Ecs::Umpire::UmpireContextExtension::ApplyHealth(*character, KillAmount);
    }
}

} // namespace Ui::Cheats
