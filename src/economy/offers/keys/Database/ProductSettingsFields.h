#pragma once

// The fields of a product presentation row as content writes them, shared by the offer settings
// and the products asset, which both ship such rows.

#include "economy/offers/keys/Database/ProductSettingsEntry.h"
#include "services/databases/ContentFields.h"

#include <string>
#include <string_view>
#include <utility>

namespace Ui::Offers::Database {

// {"Id", "SetId", "BackgroundReference", "CharacterReference", "IconReference"}: a product id is
// required; the set and the sprite keys may be left out, an empty key referring to none.
inline void ReadProductSettingsEntry(::Databases::Content::Fields& fields, ProductSettingsEntry& row) {
    std::string id;
    fields.Required("Id", id);
    if (id.empty()) fields.Refuse("Id", "expected a product id");
    row.Id = ::Trade::ProductId(std::move(id));
    std::string set;
    fields.Read("SetId", set);
    row.SetId = ::Storekeeper::BonusSetId(std::move(set));
    const auto reference = [&fields](std::string_view name, Platform::Engine::AssetReference& out) {
        fields.Read(name, out.Key);
    };
    reference("BackgroundReference", row.BackgroundReference);
    reference("CharacterReference", row.CharacterReference);
    reference("IconReference", row.IconReference);
}

} // namespace Ui::Offers::Database
