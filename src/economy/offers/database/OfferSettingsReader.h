#pragma once

#include "economy/offers/keys/Database/OfferSettingsDatabase.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Ui::Offers::Database {

// {"All", "Tools", "Backpacks", "BackpackOffersSettings", "HudPaidSettings", "GridSettings",
// "ItemsStyle"}, each optional. offers: the ids of the products asset's offer rows, which a
// backpack variant's Offer and the rotation's StartOfferId name (none names no offer). Refused, as
// a data error naming the file, the row and the field: a backpack choice of other than one or two
// elements or whose PrimaryOfferIndex is outside them, an offer id naming no offer row, and
// backpack choices none of which is a VipBackpack one.
std::shared_ptr<OfferSettingsDatabase>
ReadOfferSettings(const nlohmann::json& document, const std::string& fileName,
                  const std::vector<TradeImplementation::Assets::OfferId>& offers);

} // namespace Ui::Offers::Database
