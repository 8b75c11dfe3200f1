#pragma once

#include "economy/store/keys/ProductAliasId.h"
#include "items/storekeeper/ConsumableParameter.h"
#include "items/storekeeper/ItemId.h"
#include "platform/core/Assert.h"
#include "platform/core/Exception.h"
#include "progression/quests/keys/QuestId.h"
#include "world/stations/keys/BlueprintId.h"
#include "world/stations/keys/Ingredient.h"
#include "world/stations/keys/StationId.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace Blueprints {

enum class EBlueprintType : std::int32_t {
    None = 0,
    Upgrade = 1,
    Item = 2,
};

enum class EBlueprintCraftType : std::int32_t {
    Inventory = 0,
    Station = 1,
};

enum class EBlueprintProductType : std::int32_t {
    Boost = 0, // skips the craft time
    Buy = 1,   // buys the blueprint
};

// A store product tied to one level of a recipe.
struct BlueprintProduct {
    ::Trade::ProductAliasId Id{};
    EBlueprintProductType Type{};
};

// What a recipe takes.
class IBlueprintIngredients {
public:
    virtual ~IBlueprintIngredients() = default;
    virtual const std::vector<Ingredient>& GetIngredients() const = 0;
};

// One level of a recipe: level 0 is what stations and the craft screen make, each later level the
// next upgrade of the result item.
class BlueprintEntry : public IBlueprintIngredients {
public:
    double Duration{}; // seconds
    std::vector<Ingredient> Ingredients;
    std::vector<::Zelk::Storekeeper::ItemId> Tools; // held, never consumed
    std::vector<RangeIngredient> Result;            // the first row is the main result
    std::vector<::Storekeeper::ConsumableParameter> Parameters;
    std::vector<::Storekeeper::ConsumableParameter> Rewards;
    std::vector<BlueprintProduct> Products;
    ::Ecs::Quests::QuestId RequiredQuestId{};
    std::int32_t RequiredPlayerLevel{};

    const std::vector<Ingredient>& GetIngredients() const override { return Ingredients; }

    // The main result. The content loader refuses a level without a result row, so it is always there.
    const RangeIngredient& MainResult() const {
        VARNHOLT_ASSERT(!Result.empty(), "a level has its result row");
        return Result.front();
    }
    const ::Zelk::Storekeeper::ItemId& ResultItem() const { return MainResult().Item; }

    const ::Storekeeper::ConsumableParameter* GetConsumable(::Storekeeper::EConsumableParameter type) const {
        return FirstOf(Parameters, type);
    }
    const ::Storekeeper::ConsumableParameter* GetReward(::Storekeeper::EConsumableParameter type) const {
        return FirstOf(Rewards, type);
    }
    const BlueprintProduct* GetProduct(EBlueprintProductType type) const {
        for (const BlueprintProduct& product : Products)
            if (product.Type == type) return &product;
        return nullptr;
    }

private:
    static const ::Storekeeper::ConsumableParameter*
    FirstOf(const std::vector<::Storekeeper::ConsumableParameter>& rows, ::Storekeeper::EConsumableParameter type) {
        for (const ::Storekeeper::ConsumableParameter& row : rows)
            if (row.Type == type) return &row;
        return nullptr;
    }
};

// A recipe of the blueprint configuration. The content loader refuses one without a level, so
// level 0 is always there.
class Blueprint {
public:
    BlueprintId Id{};
    std::int32_t StationLevel{};
    ::Stations::StationId StationId{}; // stamped for upgrade blueprints when a station is set up
    bool IsActive{};
    std::int32_t Order{};
    EBlueprintType BlueprintType{};
    std::vector<BlueprintEntry> Levels;

    const BlueprintEntry& GetEntryForStation() const { return Level(0); }
    const RangeIngredient& DefaultResult() const { return GetEntryForStation().MainResult(); }
    std::int32_t RequiredLevel() const { return GetEntryForStation().RequiredPlayerLevel; }
    bool IsUpgradable() const { return Levels.size() > 1; }
    const std::vector<Ingredient>& GetIngredientsForLevel(std::int32_t level) const { return Level(level).Ingredients; }
    const BlueprintEntry& Level(std::int32_t level) const {
        VARNHOLT_ASSERT(level >= 0 && static_cast<std::size_t>(level) < Levels.size(), "a level of the recipe");
        return Levels[static_cast<std::size_t>(level)];
    }

    // The index of the first level whose main result is the item; -1 when none is.
    std::int32_t GetLevel(const ::Zelk::Storekeeper::ItemId& item) const {
        for (std::size_t i = 0; i < Levels.size(); ++i)
            if (!Levels[i].Result.empty() && Levels[i].Result[0].Item == item) return static_cast<std::int32_t>(i);
        return -1;
    }
    bool CanUpgrade2(const ::Zelk::Storekeeper::ItemId& item) const {
        const std::int32_t level = GetLevel(item);
        return level >= 0 && static_cast<std::size_t>(level) + 1 < Levels.size();
    }
    // The level after the item's one and its index; (null, -1) when the item is no level or the last.
    std::pair<const BlueprintEntry*, std::int32_t> FindNextItemLevel(const ::Zelk::Storekeeper::ItemId& item) const {
        if (!CanUpgrade2(item)) return {nullptr, -1};
        const std::int32_t next = GetLevel(item) + 1;
        return {&Levels[static_cast<std::size_t>(next)], next};
    }
    const BlueprintEntry& GetByResult(const ::Zelk::Storekeeper::ItemId& item) const {
        const std::int32_t level = GetLevel(item);
        if (level < 0) throw Platform::Exception("IEnumerable is Empty!");
        return Levels[static_cast<std::size_t>(level)];
    }

    std::string_view ToString() const { return "Blueprints.Blueprint"; }
};

// Components share the configuration's object: a station's list never holds copies.
using BlueprintRef = std::shared_ptr<Blueprint>;

} // namespace Blueprints
