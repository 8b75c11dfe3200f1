/*
 * Turns the parsed stash table into a StashDatabaseAsset, one entry for each row, checking each
 * row's slots as it reads them.
 */
#include "economy/offers/stash/StashTableFile.h"

#include "services/databases/ContentFields.h"

#include <nlohmann/json.hpp>

namespace Stash {

std::shared_ptr<StashDatabaseAsset> ReadStashTable(const nlohmann::json& document, const std::string& fileName) {
    ::Databases::Content::Fields root(document, fileName);
    const nlohmann::json& rows = root.RequiredArray("Stashes");
    root.Done();
    auto table = std::make_shared<StashDatabaseAsset>();
    table->Stashes = ::Databases::Content::ReadRows<StashEntry>(
        rows, fileName + ": Stashes", "Id", true,
        [](::Databases::Content::Fields& fields, StashEntry& entry, const std::string& id) {
            entry.Id = StashId(id);
            const nlohmann::json& slots = fields.RequiredArray("Slots");
            if (slots.empty()) fields.Refuse("Slots", "empty");
            for (std::size_t i = 0; i < slots.size(); ++i) {
                // The type is tested first, because reading a number as a string would throw the
                // JSON library's own error, without the file and row. Positions count from zero,
                // so a bad second slot is reported as item [1].
                if (!slots[i].is_string() || slots[i].get<std::string>().empty()) {
                    fields.Refuse("Slots", "item [" + std::to_string(i) + "] is not a loot-box id");
                }
                entry.Slots.push_back({Ecs::Lootbox::LootBoxId(slots[i].get<std::string>())});
            }
            fields.Read("Icon", entry.Icon);
        });
    return table;
}

} // namespace Stash
