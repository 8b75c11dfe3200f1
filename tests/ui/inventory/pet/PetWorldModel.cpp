// The dog's window model over the world, made when a test first asks for it, and the refill table
// the food display reads; apart from the world's making (PetWorld.cpp) so neither is one slow unit.

#include "PetWorld.h"

#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "platform/di/Container.h"
#include "support/ui/inventory/InventoryPanelWorld.h"
#include "ui/inventory/window/InventoryCells.h"

#include <string>

namespace PetTests {

Ui::Pet::PetInventoryPanelModel& PetWorld::Model() {
    if (!model) {
        model = std::make_unique<Ui::Pet::PetInventoryPanelModel>(Ui::Pet::PetInventoryPanelModelNeeds{
            presenter, shop.kit.shared, shop.contexts.umpire(), shop.contexts.game(), npcs, containers.storekeeper,
            containers.items, windows, shop.kit.inventory, takeAll, shop.duty,
            panels.scene.container.Resolve<Ui::Organizers::InventoryCellFacade>(),
            panels.scene.container.Resolve<Ui::Organizers::InventoryCellsSettingsBuilder>(), toss, shop.kit.analytics,
            shop.popup, bags, shop.kit.texts, itemUse});
    }
    return *model;
}

void PetWorld::Food(std::int64_t timestamp, std::int32_t quantity, std::int32_t maximum, bool withEntry) {
    SharedEntity* refill = shop.contexts.shared().refillingEntity();
    if (refill == nullptr) refill = shop.contexts.shared().CreateEntity();
    RefillingItems::RefillingRecords records;
    if (withEntry)
        records.Set(Trade::TradeItemId(std::string("Currency.PetFood")), {timestamp, 30, 0.0f, quantity, maximum});
    refill->ReplaceRefilling(timestamp, records);
}

} // namespace PetTests
