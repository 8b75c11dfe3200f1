/*
 * Appends a character's starting items to a list of save entries, leaving the entries already
 * there in place. The item's id doubles as a container settings id, which is how an item that has
 * cells of its own gets its size and special cells. A character without a starting set adds
 * nothing.
 */
#include "startup/inventory/StartingInventoryProcessor.h"

#include <cstdint>
#include <memory>

namespace Ecs::Umpire::Systems {

void StartingInventoryProcessor::Fill(const std::string& characterId,
                                      std::vector<Saves::ItemSaveEntry>& entries) const {
    if (!_startingInventory.Has(characterId)) return;
    for (const Ecs::Databases::ContainerIngredientsEntry& container : _startingInventory.Get(characterId)) {
        std::int32_t cell = 0;
        for (const Blueprints::Ingredient& ingredient : container.Ingredients) {
            // Counted before the quantity test, so a skipped ingredient leaves its cell empty:
            // quantities 2, 0, 5 fill cells 0 and 2.
            const std::int32_t position = cell++;
            if (ingredient.Quantity <= 0) continue;

            Saves::ItemSaveEntry entry;
            entry.Container = container.Container;
            entry.Cell = position;
            entry.Id = ingredient.Item;
            entry.Quantity = ingredient.Quantity;
            entry.Durability = -1.0f;
            entry.AdditionalDurability = 0.0f;
            entry.AdditionalDurabilityMax = 0.0f;
            entry.IsAutoEquipProcessed = true;

            std::vector<Ecs::ContainerCell> cells;
            if (_containerSettings.TryGet(ingredient.Item.Value(), cells)) {
                for (const Ecs::ContainerCell& itemCell : cells) {
                    // Plain cells are summed and other types kept as separate settings: Cell 8,
                    // Cell 4 and ChestLockedCell5 1 add 12 to the size and one setting.
                    if (itemCell.Type == Ui::Organizers::EContainerCellType::Cell) {
                        entry.BackpackSize += itemCell.Quantity;
                    } else {
                        entry.CellSettings->push_back(itemCell);
                    }
                }
            }
            entries.push_back(std::move(entry));
        }
    }
}

} // namespace Ecs::Umpire::Systems
