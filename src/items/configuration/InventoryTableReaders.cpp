#include "items/configuration/InventoryTableReaders.h"

#include "core/text/EnumText.h"
#include "creatures/keys/NoiseSourceIdConverter.h"
#include "services/databases/ContentFields.h"

#include <nlohmann/json.hpp>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Storekeeper::Tables {

namespace {

using ::Databases::Content::Fields;
using ::Ecs::Keys::EnumMember;
using ::Zelk::Storekeeper::EItemType;
using ::Zelk::Storekeeper::Item;
using ::Zelk::Storekeeper::ItemId;

constexpr EnumMember BlueprintTypes[] = {{0, "None"}, {1, "Upgrade"}, {2, "Item"}};
constexpr EnumMember BlueprintProductTypes[] = {{0, "Boost"}, {1, "Buy"}};
constexpr EnumMember StationBoosters[] = {{0, "None"},     {1, "Hammer"}, {2, "Filter"},      {3, "Blowtorch"},
                                          {4, "Scissors"}, {5, "Spice"},  {6, "LatexGloves"}, {7, "WaterCan"}};

template <class T>
InventoryDatabase::Table<T> Share(std::vector<T> rows) {
    return std::make_shared<const std::vector<T>>(std::move(rows));
}

// An id field read as its text: one left out or empty is the empty text, never a missing id, so
// "no replacement" and "no ammunition" read the same either way.
template <class TId>
void ReadId(Fields& fields, std::string_view name, TId& out) {
    std::string text;
    fields.Read(name, text);
    out = TId(std::move(text));
}

// The noise a weapon or tool makes, kept as its text. A value that is neither an id nor an object
// holding one is refused, naming the table and the row.
void ReadNoiseSourceId(Fields& fields, std::string& out) {
    const nlohmann::json* value = fields.Object("NoiseSourceId");
    if (value == nullptr) return;
    auto id = ::Ecs::Games::NoiseSourceIdConverter::ReadJson(*value);
    if (!id) fields.Refuse("NoiseSourceId", id.Error());
    out = id->Value();
}

void ReadClothParameters(Fields& fields, std::vector<Clothes::ClothParameter>& out) {
    fields.Objects("Parameters", [&out](Fields& item) {
        Clothes::ClothParameter& parameter = out.emplace_back();
        item.RequiredEnum("Type", parameter.Type, Clothes::EClothParameterMembers);
        item.Read("Amount", parameter.Amount);
        item.Read("Percent", parameter.Percent);
    });
}

template <class T, class F>
InventoryDatabase::Table<RecordPtr<T>> Extensions(const nlohmann::json& document, const std::string& name,
                                                  F&& readRow) {
    auto rows = ::Databases::Content::ReadRows<std::shared_ptr<T>>(
        document, name, "ParentId", true, [&readRow](Fields& fields, std::shared_ptr<T>& row, const std::string& id) {
            row = std::make_shared<T>();
            row->ParentId = ItemId(id);
            readRow(fields, *row);
        });
    return Share(std::vector<RecordPtr<T>>(rows.begin(), rows.end()));
}

template <class T>
std::set<std::string, std::less<>> ParentsOf(const std::vector<RecordPtr<T>>& rows) {
    std::set<std::string, std::less<>> parents;
    for (const RecordPtr<T>& row : rows) parents.insert(row->ParentId.Value());
    return parents;
}

std::string IdText(const std::string& id) { return nlohmann::json(id).dump(); }

void ReadIngredient(Fields& item, ::Blueprints::Ingredient& out) {
    std::string id;
    item.Required("Item", id);
    if (id.empty()) item.Refuse("Item", "empty");
    out.Item = ItemId(std::move(id));
    item.Required("Quantity", out.Quantity);
    if (out.Quantity < 0) item.Refuse("Quantity", "expected at least 0, found " + std::to_string(out.Quantity));
}

void ReadParameters(Fields& fields, std::string_view name, std::vector<ConsumableParameter>& out) {
    fields.Objects(name, [&out](Fields& item) {
        ConsumableParameter& parameter = out.emplace_back();
        item.RequiredEnum("Type", parameter.Type, EConsumableParameterMembers);
        item.Read("Amount", parameter.Amount);
    });
}

// Every rule reads level 0 and its first result row, so a recipe without either is refused here.
void ReadBlueprintLevels(Fields& fields, ::Blueprints::Blueprint& row) {
    if (fields.RequiredArray("Levels").empty()) fields.Refuse("Levels", "a blueprint needs at least one level");
    fields.Objects("Levels", [&row](Fields& level) {
        ::Blueprints::BlueprintEntry& entry = row.Levels.emplace_back();
        level.Read("Duration", entry.Duration);
        if (!(entry.Duration >= 0))
            level.Refuse("Duration", "expected at least 0, found " + ::Databases::Content::NumberText(entry.Duration));
        level.Objects("Ingredients",
                      [&entry](Fields& item) { ReadIngredient(item, entry.Ingredients.emplace_back()); });
        std::vector<std::string> tools;
        level.Read("Tools", tools);
        for (std::string& tool : tools) entry.Tools.emplace_back(std::move(tool));
        if (level.RequiredArray("Result").empty()) level.Refuse("Result", "a level needs at least one result row");
        level.Objects("Result", [&entry](Fields& item) {
            ::Blueprints::RangeIngredient& result = entry.Result.emplace_back();
            ReadIngredient(item, result);
            result.Max = result.Quantity;
            item.Read("Max", result.Max);
        });
        ReadParameters(level, "Parameters", entry.Parameters);
        ReadParameters(level, "Rewards", entry.Rewards);
        level.Objects("Products", [&entry](Fields& item) {
            ::Blueprints::BlueprintProduct& product = entry.Products.emplace_back();
            std::string id;
            item.Required("Id", id);
            product.Id = ::Trade::ProductAliasId(std::move(id));
            item.RequiredEnum("Type", product.Type, BlueprintProductTypes);
        });
        ReadId(level, "RequiredQuestId", entry.RequiredQuestId);
        level.Read("RequiredPlayerLevel", entry.RequiredPlayerLevel);
    });
}

} // namespace

InventoryDatabase::Table<Item> Reader::Items(std::string_view file) {
    return Share(::Databases::Content::ReadRows<Item>(
        _source(file), Name(file), "Id", true, [](Fields& fields, Item& row, const std::string& id) {
            row.Id = ItemId(id);
            fields.RequiredEnum("Type", row.Type, ::Zelk::Storekeeper::EItemTypeMembers);
            fields.Required("StackSize", row.StackSize);
            // A kind no cell can hold could never be given.
            if (row.StackSize < 1)
                fields.Refuse("StackSize", "expected at least 1, found " + std::to_string(row.StackSize));
            fields.Read("PackSize", row.PackSize);
            fields.Read("IsMergeable", row.IsMergeable);
            fields.Read("IsUnbreakable", row.IsUnbreakable);
            fields.Read("NotLostAtDeath", row.NotLostAtDeath);
            fields.Enum("Grade", row.Grade, ::Zelk::Storekeeper::EGradeMembers);
            fields.Read("Level", row.Level);
            ReadId(fields, "TypeId", row.TypeId);
            fields.Read("PurchaseProductId", row.PurchaseProductId);
        }));
}

InventoryDatabase::Table<RecordPtr<Clothes::ClothItem>> Reader::Cloth(std::string_view file) {
    return Extensions<Clothes::ClothItem>(_source(file), Name(file), [](Fields& fields, Clothes::ClothItem& row) {
        fields.RequiredEnum("TypeId", row.TypeId, ::Ecs::Shared::EClothMembers);
        fields.Read("Durability", row.Durability);
        fields.Read("IsRepairable", row.IsRepairable);
        ReadClothParameters(fields, row.Parameters);
        fields.Objects("Effects", [&row](Fields& item) {
            Clothes::ClothEffect& effect = row.Effects.emplace_back();
            item.Enum("Type", effect.Type, Clothes::EClothEffectMembers);
            item.Enum("Amount", effect.Amount, EPropertyLevelMembers);
        });
        fields.Flags("Mask", row.Mask, ::Ecs::Shared::EBodyMaskMembers);
        fields.Read("Model", row.Model);
        fields.Enum("SoundType", row.SoundType, ::Ecs::Games::Weapons::EItemSoundTypeMembers);
    });
}

InventoryDatabase::Table<::Blueprints::BlueprintRef> Reader::Blueprints(std::string_view file) {
    return Share(::Databases::Content::ReadRows<::Blueprints::BlueprintRef>(
        _source(file), Name(file), "Id", true,
        [](Fields& fields, ::Blueprints::BlueprintRef& row, const std::string& id) {
            row = std::make_shared<::Blueprints::Blueprint>();
            row->Id = ::Blueprints::BlueprintId(id);
            fields.Read("StationLevel", row->StationLevel);
            fields.Read("IsActive", row->IsActive);
            fields.Read("Order", row->Order);
            fields.Enum("BlueprintType", row->BlueprintType, BlueprintTypes);
            ReadBlueprintLevels(fields, *row);
        }));
}

InventoryDatabase::Table<RecordPtr<ConsumableItem>> Reader::Consumables(std::string_view file) {
    return Extensions<ConsumableItem>(_source(file), Name(file), [](Fields& fields, ConsumableItem& row) {
        fields.Enum("Type", row.Type, EConsumableMembers);
        ReadId(fields, "Replacement", row.Replacement);
        fields.Read("Durability", row.Durability);
        fields.Read("Duration", row.Duration);
        fields.Objects("Parameters", [&row](Fields& item) {
            ConsumableParameter& parameter = row.Parameters->emplace_back();
            item.RequiredEnum("Type", parameter.Type, EConsumableParameterMembers);
            item.Read("Amount", parameter.Amount);
        });
        fields.Objects("Effects", [&row](Fields& item) {
            ConsumableEffect& effect = row.Effects.emplace_back();
            item.Enum("Type", effect.Type, EConsumableEffectMembers);
            item.Enum("Level", effect.Level, EPropertyLevelMembers);
            item.Read("Duration", effect.Duration);
        });
    });
}

InventoryDatabase::Table<RecordPtr<Weapons::WeaponItem>> Reader::Weapons(std::string_view file) {
    return Extensions<Weapons::WeaponItem>(_source(file), Name(file), [](Fields& fields, Weapons::WeaponItem& row) {
        fields.RequiredEnum("TypeId", row.TypeId, ::Ecs::Shared::EWeaponTypeMembers);
        fields.Read("Durability", row.Durability);
        fields.Read("IsUnbreakable", row.IsUnbreakable);
        fields.Read("Attack", row.Attack);
        fields.Read("StealthMultiplier", row.StealthMultiplier);
        fields.Read("SelfDamage", row.SelfDamage);
        fields.Read("ExecutionSelfDamage", row.ExecutionSelfDamage);
        fields.Read("AttackCooldown", row.AttackCooldown);
        fields.Read("CriticalDamage", row.CriticalDamage);
        fields.Read("CriticalChance", row.CriticalChance);
        fields.Read("CanExecute", row.CanExecute);
        fields.Read("ReloadTime", row.ReloadTime);
        fields.Read("CapacityMagazine", row.CapacityMagazine);
        ReadId(fields, "Ammo", row.Ammo);
        // Rounds go into the magazine: ammunition without one could never be loaded.
        if (row.HasAmmo() && row.CapacityMagazine <= 0)
            fields.Refuse("CapacityMagazine",
                          "a weapon with \"Ammo\" needs more than 0, found " + std::to_string(row.CapacityMagazine));
        ReadId(fields, "Projectile", row.Projectile);
        ReadNoiseSourceId(fields, row.NoiseSourceId);
        fields.Read("IsRepairable", row.IsRepairable);
        ReadClothParameters(fields, row.Parameters);
        fields.Read("Range", row.Range);
        fields.Read("DamageRange", row.DamageRange);
        fields.Enum("AnimationType", row.AnimationType, ::Ecs::Games::EWeaponAnimationTypeMembers);
        fields.Read("Duration", row.Duration);
        fields.Enum("SoundType", row.SoundType, ::Ecs::Games::Weapons::EItemSoundTypeMembers);
        fields.Read("IsInfiniteDurability", row.IsInfiniteDurability);
        fields.Read("IsInfiniteAmmo", row.IsInfiniteAmmo);
    });
}

InventoryDatabase::Table<RecordPtr<Tools::ToolItem>> Reader::Tools(std::string_view file) {
    return Extensions<Tools::ToolItem>(_source(file), Name(file), [](Fields& fields, Tools::ToolItem& row) {
        fields.RequiredEnum("TypeId", row.TypeId, Tools::EToolTypeMembers);
        fields.Read("Durability", row.Durability);
        fields.Read("IsWeapon", row.IsWeapon);
        ReadClothParameters(fields, row.Parameters);
        ReadNoiseSourceId(fields, row.NoiseSourceId);
    });
}

InventoryDatabase::Table<RecordPtr<BoosterItem>> Reader::Boosters(std::string_view file) {
    return Extensions<BoosterItem>(_source(file), Name(file), [](Fields& fields, BoosterItem& row) {
        fields.RequiredEnum("TypeId", row.TypeId, StationBoosters);
        fields.Read("Duration", row.Duration);
        fields.Enum("EffectType", row.EffectType, EBoosterEffectMembers);
        fields.Read("EffectAmount", row.EffectAmount);
    });
}

InventoryDatabase::Table<RecordPtr<ModificationKits::ModificationKitItem>>
Reader::ModificationKits(std::string_view file) {
    return Extensions<ModificationKits::ModificationKitItem>(
        _source(file), Name(file), [](Fields& fields, ModificationKits::ModificationKitItem& row) {
            fields.Objects("Parameters", [&row](Fields& item) {
                ModificationKits::ModificationKitParameter& parameter = row.Parameters->emplace_back();
                item.RequiredEnum("Type", parameter.Type, ModificationKits::EModificationParameterMembers);
                item.Read("Amount", parameter.Amount);
            });
        });
}

InventoryDatabase::Table<RecordPtr<BonusSet>> Reader::BonusSets(std::string_view file) {
    // The tiers of one set share its id, so an id may stand in several rows.
    auto rows = ::Databases::Content::ReadRows<std::shared_ptr<BonusSet>>(
        _source(file), Name(file), "Id", false,
        [](Fields& fields, std::shared_ptr<BonusSet>& row, const std::string& id) {
            row = std::make_shared<BonusSet>();
            row->Id = BonusSetId(id);
            fields.Enum("Grade", row->Grade, ::Zelk::Storekeeper::EGradeMembers);
            fields.Required("CountRequired", row->CountRequired);
            fields.Read("UniqueBuff", row->UniqueBuff);
            std::vector<std::string> items;
            fields.Read("Items", items);
            for (std::string& item : items) row->Items.emplace_back(std::move(item));
            fields.Objects("Effects", [&row](Fields& item) {
                BonusSetEffect& effect = row->Effects.emplace_back();
                EConsumableParameter parameter = EConsumableParameter::None;
                item.RequiredEnum("Parameter", parameter, EConsumableParameterMembers);
                float multiplier = 0;
                float add = 0;
                item.Read("Multiplier", multiplier);
                item.Read("Add", add);
                effect = BonusSetEffect(parameter, multiplier, add);
            });
            std::vector<std::string> icons;
            fields.Read("Icons", icons);
            auto shared = std::make_shared<std::vector<::Zelk::Storekeeper::BonusId>>();
            for (std::string& icon : icons) shared->emplace_back(std::move(icon));
            row->Icons = std::move(shared);
        });
    return Share(std::vector<RecordPtr<BonusSet>>(rows.begin(), rows.end()));
}

void Reader::CheckReferences(const InventoryDatabase& database) const {
    const auto weapons = ParentsOf(*database._weapons);
    const auto& tools = *database._tools;
    for (std::size_t index = 0; index < tools.size(); ++index) {
        const std::string& id = tools[index]->ParentId.Value();
        if (tools[index]->IsWeapon && !weapons.contains(id))
            throw Platform::DataException(
                ::Databases::Content::Where(Name(InventoryDatabase::ToolsFile), index, IdText(id), "IsWeapon") +
                "a tool that is a weapon needs its row in " + Name(InventoryDatabase::WeaponsFile));
    }

    struct Family {
        EItemType type;
        std::set<std::string, std::less<>> parents;
        std::string_view file;
    };
    const Family families[] = {
        {EItemType::Consumable, ParentsOf(*database._consumables), InventoryDatabase::ConsumablesFile},
        {EItemType::Modification, ParentsOf(*database._modificationKit), InventoryDatabase::ModificationKitsFile},
        {EItemType::Cloth, ParentsOf(*database._cloth), InventoryDatabase::ClothFile},
        {EItemType::Tool, ParentsOf(tools), InventoryDatabase::ToolsFile},
        {EItemType::Weapon, weapons, InventoryDatabase::WeaponsFile},
    };
    const auto& items = *database._items;
    for (std::size_t index = 0; index < items.size(); ++index) {
        for (const Family& family : families) {
            const std::string& id = items[index].Id.Value();
            if (items[index].Type == family.type && !family.parents.contains(id))
                throw Platform::DataException(
                    ::Databases::Content::Where(Name(InventoryDatabase::ItemsFile), index, IdText(id), "Type") +
                    "an item of this kind is built from its row in " + Name(family.file) + ", which has none");
        }
    }
}

} // namespace Storekeeper::Tables
