#include "items/entities/containers/ItemRecordLoading.h"

#include "ecs/Items/ItemsEntity.h"
#include "items/entities/builders/ItemsContextExtension.h"
#include "items/entities/builders/ItemsContextFactory.h"
#include "items/storekeeper/EContainerType.h"
#include "persistence/dataservice/ILoadReport.h"
#include "platform/core/Exception.h"
#include "services/logging/D.h"

#include <locale>
#include <optional>
#include <sstream>
#include <string>

namespace Saves {

namespace {

// Shortest form, with "." as the decimal point whatever the user's locale.
std::string Number(float value) {
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << value;
    return text.str();
}

// Why the loaded item had to be brought back to its maximum, or none.
std::optional<std::string> BringIntoDomain(ItemsEntity& item) {
    std::optional<std::string> why;
    const auto add = [&why](const std::string& text) { why = why ? *why + ", " + text : text; };
    if (item.hasDurability() && item.durability().Value > item.durability().Max) {
        const float max = item.durability().Max;
        add("a durability of " + Number(item.durability().Value) + " above its " + Number(max));
        item.ReplaceDurability(max, max);
    }
    if (item.hasWeaponMagazine() && item.weaponMagazine().Value > item.weaponMagazine().Max) {
        const std::int32_t max = item.weaponMagazine().Max;
        add("a magazine of " + std::to_string(item.weaponMagazine().Value) + " above its " + std::to_string(max));
        item.ReplaceWeaponMagazine(max, max);
    }
    return why;
}

} // namespace

Platform::Result<> LoadItemRecord(Zelk::Storekeeper::CellSpan cells, const ItemSaveEntry& record,
                                  Ecs::Storekeeper::IStorekeeperItemsFactory& factory,
                                  Zelk::DataService::ILoadReport& report) {
    // Checked before the item is made, so a record passed over leaves no item behind.
    if (record.Cell < 0 || static_cast<std::size_t>(record.Cell) >= cells.size() || !cells[record.Cell]) {
        return Platform::Fail("the container has " + std::to_string(cells.size()) + " cells");
    }
    // A stack is at least one unit; an empty one would read as held.
    if (record.Quantity < 1) return Platform::Fail("a stack of " + std::to_string(record.Quantity));
    ItemsEntity* item = nullptr;
    try {
        item = &factory.Create(record.Id);
    } catch (const Platform::Exception& error) {
        return Platform::Fail(error.what());
    }
    cells[record.Cell]->Set(item->itemInstanceId().Value, record.Quantity);
    Ecs::Storekeeper::ItemsContextExtension::Load(*item, record);
    if (const std::optional<std::string> why = BringIntoDomain(*item)) {
        const std::string what = record.Id.Value() + " in cell " + std::to_string(record.Cell) + " of " +
                                 Ecs::Storekeeper::ToString(record.Container);
        D::Warning("[LoadItemRecord] " + what + " held " + *why + ": it loads at its maximum");
        report.Dropped(what + " (" + *why + ")");
    }
    return {};
}

} // namespace Saves
