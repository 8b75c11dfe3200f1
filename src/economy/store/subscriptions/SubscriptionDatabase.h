#pragma once

// The subscription table: what each subscription grants (character effects, an extra building
// quota) and how its window presents it.

#include "character/Effect.h"
#include "economy/store/keys/ProductId.h"
#include "world/structures/keys/Building/AdditionalBuildings.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Ecs::Subscriptions {

// One character effect in force while subscribed.
class SubscriptionEffectEntry final : public Ecs::Umpire::Effect {
public:
    using Effect::Effect;
};

using AdditionalBuildings = Ecs::Shared::AdditionalBuildings;

// One row of a sheet's icon list.
struct SubscriptionSheetElement {
    std::string Icon;
};

// One page of the subscription window.
struct SubscriptionSheet {
    std::string Id;
    std::string Background;
    std::string Header;
    std::string Description;
    std::string ShortDescription;
    std::vector<SubscriptionSheetElement> DescriptionElements;
    std::vector<SubscriptionSheetElement> BonusElements;
};

struct SubscriptionEntry {
    // Also the trade item the product grants first, and what the Shared list holds.
    std::string Id;
    Trade::ProductId ProductId;
    std::vector<SubscriptionEffectEntry> Effects;
    std::vector<AdditionalBuildings> Buildings;
    std::int32_t PopupSheetIndex = 0;
    std::vector<SubscriptionSheet> Sheets;
    std::string DealHeader;
    std::vector<SubscriptionSheetElement> DealElements;
};

// Bound as the scene's settings asset, under its own class only.
class SubscriptionDatabase final {
public:
    // The subscription every window shows.
    static constexpr const char* DefaultId = "Subscription.Default";
    static constexpr std::string_view FileName = "subscriptions.json";

    SubscriptionDatabase() = default;
    explicit SubscriptionDatabase(std::vector<SubscriptionEntry> subscriptions)
        : Subscriptions(std::move(subscriptions)) {}

    // The one entry of the id (ordinal equality); none or several throw.
    const SubscriptionEntry& Get(const std::string& id) const;

    std::vector<SubscriptionEntry> Subscriptions;

    // {"Subscriptions": [rows]}. A row without sheets (its window would have no last sheet), an
    // unknown field or a bad value throws a data error naming the file and the row.
    static std::shared_ptr<SubscriptionDatabase> Read(const nlohmann::json& document, const std::string& fileName);
    static std::shared_ptr<SubscriptionDatabase> Load(const std::filesystem::path& file);
};

} // namespace Ecs::Subscriptions
