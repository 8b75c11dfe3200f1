#pragma once

// How one offered product is presented: the products asset's ProductSettings rows and the offer
// settings' All and Tools rows. Below the store, which keeps them in its presentation table.

#include "economy/store/keys/ProductId.h"
#include "economy/store/keys/TradeImplementation/IProductSettingsEntry.h"
#include "items/storekeeper/BonusSetId.h"
#include "items/storekeeper/Tools/EToolType.h"
#include "platform/engine/AssetReference.h"

#include <string>
#include <vector>

namespace Ui::Offers::Database {

struct ProductSettingsEntry final : ::TradeImplementation::IProductSettingsEntry {
    ::Trade::ProductId Id;
    // The bonus set whose style frames the offer's items.
    ::Storekeeper::BonusSetId SetId;
    // Sprites; an empty key refers to none.
    Platform::Engine::AssetReference BackgroundReference;
    Platform::Engine::AssetReference CharacterReference;
    Platform::Engine::AssetReference IconReference;
};

// One line of a tool offer.
struct ToolOfferElementEntry {
    std::string Icon;
    // Localization key.
    std::string Description;
};

struct ToolProductSettingsEntry final : ::TradeImplementation::IProductSettingsEntry {
    ::Storekeeper::Tools::EToolType Type = ::Storekeeper::Tools::EToolType::None;
    ::Trade::ProductId Id;
    std::string Icon;
    // Localization keys.
    std::string Header;
    std::string Description;
    std::vector<ToolOfferElementEntry> Elements;
};

} // namespace Ui::Offers::Database
