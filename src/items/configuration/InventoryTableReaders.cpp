// The readers of the item, cloth, blueprint and consumable tables, the fields several tables share,
// and the check of the tables against each other.

#include "items/configuration/InventoryTableReaders.h"

#include "core/text/EnumText.h"
#include "creatures/keys/NoiseSourceIdConverter.h"
#include "items/configuration/InventoryTableFields.h"
#include "services/databases/ContentFields.h"

#include <nlohmann/json.hpp>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Storekeeper::Tables {

namespace Reading {

// Object gives a null pointer when there is nothing to convert, and out then keeps the value the
// row was built with. Otherwise the converter's result decides: an error becomes a refusal that
// carries its text, a good id is stored as a plain string. Weapons and Tools both read their noise
// through here.
void ReadNoiseSourceId(Fields& fields, std::string& out) {
    const nlohmann::json* value = fields.Object("NoiseSourceId");
    if (value == nullptr) return;
    auto id = ::Ecs::Games::NoiseSourceIdConverter::ReadJson(*value);
    // Refuse must not return, because the next line takes the value out of id without testing it
    // again.
    if (!id) fields.Refuse("NoiseSourceId", id.Error());
    out = id->Value();
}

// Appends to out in file order and does not merge repeated types. The order matters to
// ClothItem::FindParameter, which gives the first match: with Attack 5 followed by Attack 9 it
// finds 5.
void ReadClothParameters(Fields& fields, std::vector<Clothes::ClothParameter>& out) {
    fields.Objects("Parameters", [&out](Fields& item) {
        // The reference holds only until the next emplace_back on the same vector, so it must not
        // outlive this call for one element.
        Clothes::ClothParameter& parameter = out.emplace_back();
        item.RequiredEnum("Type", parameter.Type, Clothes::EClothParameterMembers);
        item.Read("Amount", parameter.Amount);
        item.Read("Percent", parameter.Percent);
    });
}

} // namespace Reading

using namespace Reading;

namespace {

using ::Ecs::Keys::EnumMember;
using ::Zelk::Storekeeper::EItemType;
using ::Zelk::Storekeeper::Item;
using ::Zelk::Storekeeper::ItemId;

constexpr EnumMember BlueprintTypes[] = {{0, "None"}, {1, "Upgrade"}, {2, "Item"}};
// Here 0 is a real kind, Boost, and not a None as in the table above, so the reader of products
// asks for the type as a required field.
constexpr EnumMember BlueprintProductTypes[] = {{0, "Boost"}, {1, "Buy"}};

// Collects the item ids that have a row in one extension table. The set holds its own copies of
// the ids, and std::less<> lets it be searched with other string types without building a
// std::string first.
template <class T>
std::set<std::string, std::less<>> ParentsOf(const std::vector<RecordPtr<T>>& rows) {
    std::set<std::string, std::less<>> parents;
    for (const RecordPtr<T>& row : rows) parents.insert(row->ParentId.Value());
    return parents;
}

// Puts an id into an error message in JSON form, quoted and escaped: axe becomes "axe", and a
// quote inside the id gets a backslash.
std::string IdText(const std::string& id) { return nlohmann::json(id).dump(); }

// Fills the part that ingredients and result rows have in common; ReadBlueprintLevels passes a
// RangeIngredient for the latter. A quantity of 0 is accepted, -1 is refused.
void ReadIngredient(Fields& item, ::Blueprints::Ingredient& out) {
    std::string id;
    item.Required("Item", id);
    // Unlike the ids read with ReadId, an ingredient may not be the empty text. The test has to
    // stand before the move below, which leaves the string without a dependable value.
    if (id.empty()) item.Refuse("Item", "empty");
    out.Item = ItemId(std::move(id));
    item.Required("Quantity", out.Quantity);
    if (out.Quantity < 0) item.Refuse("Quantity", "expected at least 0, found " + std::to_string(out.Quantity));
}

// Serves both the Parameters and the Rewards of a level, which have the same shape; name picks the
// field. New entries go to the end of out.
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
    // Levels are appended in file order, so the first element of the array is the level 0 that the
    // rules read. The emptiness test above guarantees that there is one.
    fields.Objects("Levels", [&row](Fields& level) {
        ::Blueprints::BlueprintEntry& entry = row.Levels.emplace_back();
        level.Read("Duration", entry.Duration);
        // Written as a negation so that a NaN is refused too: for it both >= 0 and < 0 are false,
        // and a plain < 0 test would let it pass. A duration of 0 is allowed.
        if (!(entry.Duration >= 0))
            level.Refuse("Duration", "expected at least 0, found " + ::Databases::Content::NumberText(entry.Duration));
        level.Objects("Ingredients",
                      [&entry](Fields& item) { ReadIngredient(item, entry.Ingredients.emplace_back()); });
        // The tools are read as plain strings first, then each string is moved into the entry's
        // own element type, in the same order.
        std::vector<std::string> tools;
        level.Read("Tools", tools);
        for (std::string& tool : tools) entry.Tools.emplace_back(std::move(tool));
        if (level.RequiredArray("Result").empty()) level.Refuse("Result", "a level needs at least one result row");
        level.Objects("Result", [&entry](Fields& item) {
            ::Blueprints::RangeIngredient& result = entry.Result.emplace_back();
            ReadIngredient(item, result);
            // Max gets its default before the field is read, so a row without one yields a fixed
            // amount: Quantity 3 alone gives 3 to 3, Quantity 3 with Max 5 gives 3 to 5. The line
            // must stay after ReadIngredient, which sets Quantity, and before the read of Max,
            // which it would otherwise overwrite.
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
        // A level that needs no quest ends up with the empty id, not with an error.
        ReadId(level, "RequiredQuestId", entry.RequiredQuestId);
        level.Read("RequiredPlayerLevel", entry.RequiredPlayerLevel);
    });
}

} // namespace

// The true passed to ReadRows makes a repeated Id an error, which ItemsDatabase also needs, as it
// indexes these rows by id.
InventoryDatabase::Table<Item> Reader::Items(std::string_view file) {
    return Share(::Databases::Content::ReadRows<Item>(
        _source(file), Name(file), "Id", true, [](Fields& fields, Item& row, const std::string& id) {
            row.Id = ItemId(id);
            // Required because CheckReferences uses the type to decide in which extension table
            // the item must have a row.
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
            // In this table TypeId is kept as text; the cloth, weapon, tool and booster readers
            // take a field of the same name as an enum.
            ReadId(fields, "TypeId", row.TypeId);
            fields.Read("PurchaseProductId", row.PurchaseProductId);
        }));
}

// Extensions creates the ClothItem and sets its ParentId before the lambda runs, so only the
// remaining fields are filled here.
InventoryDatabase::Table<RecordPtr<Clothes::ClothItem>> Reader::Cloth(std::string_view file) {
    return Extensions<Clothes::ClothItem>(_source(file), Name(file), [](Fields& fields, Clothes::ClothItem& row) {
        // TypeId is the slot by which ClothDatabase groups its rows, so a row cannot do without
        // it.
        fields.RequiredEnum("TypeId", row.TypeId, ::Ecs::Shared::EClothMembers);
        fields.Read("Durability", row.Durability);
        fields.Read("IsRepairable", row.IsRepairable);
        ReadClothParameters(fields, row.Parameters);
        fields.Objects("Effects", [&row](Fields& item) {
            Clothes::ClothEffect& effect = row.Effects.emplace_back();
            item.Enum("Type", effect.Type, Clothes::EClothEffectMembers);
            // Amount is a level such as Tier1 and not a number, hence the enum read.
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
            // Must come first, since every line below writes through this pointer.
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
        // An item that leaves nothing behind has an empty Replacement.
        ReadId(fields, "Replacement", row.Replacement);
        fields.Read("Durability", row.Durability);
        fields.Read("Duration", row.Duration);
        fields.Objects("Parameters", [&row](Fields& item) {
            // Parameters is reached through a pointer while Effects below is held directly, so a
            // new ConsumableItem must already have a list for this line to append to.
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

// Dereferences the item, weapon, tool, consumable, modification kit and cloth tables, so all six
// must be loaded before the call. It stops at the first mismatch with a DataException that names
// the file, the row's index, its id and the field.
void Reader::CheckReferences(const InventoryDatabase& database) const {
    // Built once and used twice: for the tools that are weapons, and as the parents of the Weapon
    // family below.
    const auto weapons = ParentsOf(*database._weapons);
    const auto& tools = *database._tools;
    for (std::size_t index = 0; index < tools.size(); ++index) {
        const std::string& id = tools[index]->ParentId.Value();
        // A tool with IsWeapon set and the id axe passes only if the weapon table has a row whose
        // ParentId is axe. Tools without the flag need no such row.
        if (tools[index]->IsWeapon && !weapons.contains(id))
            throw Platform::DataException(
                ::Databases::Content::Where(Name(InventoryDatabase::ToolsFile), index, IdText(id), "IsWeapon") +
                "a tool that is a weapon needs its row in " + Name(InventoryDatabase::WeaponsFile));
    }

    // Ties an item type to the ids found in its extension table and to the file named when an id
    // is absent there.
    struct Family {
        EItemType type;
        std::set<std::string, std::less<>> parents;
        std::string_view file;
    };
    // The sets are built before the loop over the items, so each item costs a set lookup and not a
    // scan of a table. An item type that is not listed here passes without a check; a new kind
    // that is built from its own row needs an entry.
    const Family families[] = {
        {EItemType::Consumable, ParentsOf(*database._consumables), InventoryDatabase::ConsumablesFile},
        {EItemType::Modification, ParentsOf(*database._modificationKit), InventoryDatabase::ModificationKitsFile},
        {EItemType::Cloth, ParentsOf(*database._cloth), InventoryDatabase::ClothFile},
        {EItemType::Tool, ParentsOf(tools), InventoryDatabase::ToolsFile},
        {EItemType::Weapon, weapons, InventoryDatabase::WeaponsFile},
    };
    const auto& items = *database._items;
    for (std::size_t index = 0; index < items.size(); ++index) {
        // The listed types are all different, so at most one family applies to an item. A Cloth
        // item, for example, is looked up only among the cloth parents.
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
