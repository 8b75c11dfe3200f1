#pragma once

// The offer settings asset: how offers are presented (product art, tool offers, the backpack
// choices and their rotation, the HUD's paid buttons per location, the item grid of an offer
// window and the colour of each item grade). Read once from content and then only read; the save
// of the backpack counter reads it too, so it lives below the contexts. Its reader, with the load
// checks, is economy/offers/database/OfferSettingsReader.h.

#include "economy/offers/keys/Database/BackpackOfferElement.h"
#include "economy/offers/keys/Database/ProductSettingsEntry.h"
#include "economy/store/keys/EHudPaidButton.h"
#include "items/storekeeper/EGrade.h"
#include "platform/core/Exception.h"
#include "platform/math/Color.h"
#include "startup/scenes/keys/LocationId.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Ui::Offers::Database {

// The grid shape for one number of products: the cells of each line, top line first.
struct CountSettings {
    std::int32_t ProductCount = 0;
    std::vector<std::int32_t> CellsInLine;

    // 0 for a line at or past the end; a negative line is a programming error.
    std::int32_t GetCellsForLine(std::int32_t line) const {
        if (line < 0) throw Platform::Exception("line: " + std::to_string(line) + " is out of range");
        if (static_cast<std::size_t>(line) >= CellsInLine.size()) return 0;
        return CellsInLine[static_cast<std::size_t>(line)];
    }
};

// The cell size for a number of cells in a line.
struct SizeByCount {
    std::int32_t Count = 0;
    std::int32_t Size = 0;
};

struct OfferGridSettings {
    std::vector<CountSettings> Counts;
    std::vector<SizeByCount> Sizes;
    CountSettings Default;

    // The first entry for that product count, else Default.
    const CountSettings& GetSettings(std::int32_t count) const {
        const auto found = std::find_if(Counts.begin(), Counts.end(),
                                        [count](const CountSettings& entry) { return entry.ProductCount == count; });
        return found != Counts.end() ? *found : Default;
    }

    // The size of the first entry for that many cells; none is a configuration error and throws.
    std::int32_t GetSize(std::int32_t count) const {
        const auto found = std::find_if(Sizes.begin(), Sizes.end(),
                                        [count](const SizeByCount& entry) { return entry.Count == count; });
        if (found == Sizes.end()) throw Platform::Exception("IEnumerable is Empty!");
        return found->Size;
    }
};

struct OfferItemStyle {
    ::Zelk::Storekeeper::EGrade Grade = ::Zelk::Storekeeper::EGrade::None;
    Platform::Color Color;
};

// The backpack offer rotation.
struct BackpackOffersSettings {
    // The Shared entity that counts the start-up showings, and the key of its save record.
    static constexpr std::string_view Id = "BackpackOffer";

    // The offer the shop makes current when no backpack offer is; none when the shop has none.
    ::TradeImplementation::Assets::OfferId StartOfferId;
    // Whose primary discount offer the showing counter follows.
    EBackpackOfferType OfferType = EBackpackOfferType::None;
    // The counter's showings when there is no save record.
    std::int32_t InitialShowCount = 0;
    // The collections the start-up window lets pass between two showings of the location offer.
    std::int32_t ShowInterval = 0;
};

// The paid buttons the HUD shows at one location.
struct HudPaidButtonLocationSetting {
    ::Plan::LocationId LocationId;
    std::vector<::Ui::Hud::EHudPaidButton> Types;
};

struct HudPaidSettings {
    std::vector<HudPaidButtonLocationSetting> LocationSettings;
    HudPaidButtonLocationSetting DefaultSettings;

    // The first setting of that location, else DefaultSettings.
    const HudPaidButtonLocationSetting& FindSettings(const ::Plan::LocationId& location) const {
        const auto found =
            std::find_if(LocationSettings.begin(), LocationSettings.end(),
                         [&location](const HudPaidButtonLocationSetting& row) { return row.LocationId == location; });
        return found != LocationSettings.end() ? *found : DefaultSettings;
    }
};

class OfferSettingsDatabase {
public:
    static constexpr std::string_view FileName = "offer_settings.json";

    std::vector<ProductSettingsEntry> All;
    std::vector<ToolProductSettingsEntry> Tools;
    std::vector<BackpackOfferElement> Backpacks;
    ::Ui::Offers::Database::BackpackOffersSettings BackpackOffersSettings;
    ::Ui::Offers::Database::HudPaidSettings HudPaidSettings;
    OfferGridSettings GridSettings;
    std::vector<OfferItemStyle> ItemsStyle;

    // The first tool offer of that product, or none.
    const ToolProductSettingsEntry* FindToolSettings(const ::Trade::ProductId& id) const {
        for (const ToolProductSettingsEntry& entry : Tools)
            if (entry.Id == id) return &entry;
        return nullptr;
    }

    // As FindToolSettings; a product without a tool offer is a configuration error and throws.
    const ToolProductSettingsEntry& GetToolSettings(const ::Trade::ProductId& id) const {
        const ToolProductSettingsEntry* entry = FindToolSettings(id);
        if (entry == nullptr) throw Platform::Exception("Не найден стиль для оффера [" + id.Value() + "]");
        return *entry;
    }

    // The first tool offer about that tool, or none.
    const ToolProductSettingsEntry* FindOfferByTool(::Storekeeper::Tools::EToolType type) const {
        for (const ToolProductSettingsEntry& entry : Tools)
            if (entry.Type == type) return &entry;
        return nullptr;
    }

    // The first backpack choice of that type, or none.
    const BackpackOfferElement* FindBackpack(EBackpackOfferType type) const {
        for (const BackpackOfferElement& element : Backpacks)
            if (element.Type == type) return &element;
        return nullptr;
    }

    // The first choice holding that SKU on either side of one of its elements, the discount side
    // compared first; or none.
    const BackpackOfferElement* FindBackpackBySku(const ::Trade::SkuId& sku) const {
        for (const BackpackOfferElement& element : Backpacks)
            for (const BackpackOfferTypeElement& entry : element.Elements)
                if (entry.Discount.Sku == sku || entry.Regular.Sku == sku) return &element;
        return nullptr;
    }

    // The first choice whose levels hold that level, both ends included; or none.
    const BackpackOfferElement* FindBackpackByBackpackLevel(std::int32_t level) const {
        for (const BackpackOfferElement& element : Backpacks)
            if (element.AcceptLevels.Contains(level)) return &element;
        return nullptr;
    }

    // The smallest Min to the largest Max over every choice; (2147483647, 0) with none, the values
    // the two searches start from.
    RangeInt GetAcceptRange() const {
        RangeInt range{std::numeric_limits<std::int32_t>::max(), 0};
        for (const BackpackOfferElement& element : Backpacks) {
            range.Min = std::min(range.Min, element.AcceptLevels.Min);
            range.Max = std::max(range.Max, element.AcceptLevels.Max);
        }
        return range;
    }

    // The colour of the first style of that grade; all zeros when none has it.
    Platform::Color GetItemColor(::Zelk::Storekeeper::EGrade grade) const {
        for (const OfferItemStyle& style : ItemsStyle)
            if (style.Grade == grade) return style.Color;
        return {};
    }
};

} // namespace Ui::Offers::Database
