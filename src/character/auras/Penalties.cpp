/*
 * Builds the penalty table from a JSON array and tests its entries against creatures. Read turns
 * the rows into entries through ReadEntry and rejects repeated ids; the constructor then stores
 * the result as constant data and indexes it by id. Lookups by id and FindPenalty therefore return
 * pointers into the same storage, valid as long as the table lives. CheckCondition joins the
 * target test with Check, which reads the creature's values anew on each call.
 */
#include "character/auras/Penalties.h"

#include "character/CharacterDatabase.h"
#include "character/entities/UmpireContextExtension.h"
#include "character/entities/buffs/BuffFactory.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "platform/core/Exception.h"
#include "services/databases/ContentFields.h"

#include <cmath>
#include <string>
#include <unordered_set>
#include <utility>

namespace Ecs::Umpire {

namespace {

using ::Storekeeper::EConsumableParameter;

// Used by Equal alone. On a fraction it spans a whole percentage point each way: 0.505 counts as
// equal to 0.5.
constexpr float EqualTolerance = 0.01f;
const char* const TableName = "Penalties";

// The parameters a penalty condition can read; every other reads 0.
bool HasValue(EConsumableParameter parameter) {
    switch (parameter) {
    case EConsumableParameter::Health:
    case EConsumableParameter::Thirst:
    case EConsumableParameter::Hunger:
    case EConsumableParameter::Psyche:
    case EConsumableParameter::Immunity:
    case EConsumableParameter::Experience:
    case EConsumableParameter::Stamina:
    case EConsumableParameter::InventoryWeight:
        return true;
    // A condition on such a parameter is still evaluated, against 0: "Smaller 1" then holds for
    // every creature and "Greater 0" for none. A parameter that becomes readable has to be listed
    // above.
    default:
        return false;
    }
}

// An effect the penalty rule can turn into an aura: a marker, the dying timer, or a buff.
bool MakesAura(const PenaltyEffect& effect, const IBuffFactory& buffs) {
    // These two need no buff, so the factory is not asked about them.
    if (effect.Parameter() == EConsumableParameter::Enemies || effect.Parameter() == EConsumableParameter::Dying)
        return true;
    return buffs.Carries(effect.Parameter());
}

PenaltiesTypes::Entry ReadEntry(const nlohmann::json& row, std::size_t index, const IBuffFactory& buffs) {
    std::string where = std::string(TableName) + ": row [" + std::to_string(index) + "]";
    PenaltiesTypes::Entry entry;
    // The id is looked up ahead of the real read so that errors can name the entry as well as its
    // index. A row that is no object, or whose id is no string, is named by index alone.
    if (row.is_object()) {
        const auto id = row.find("Id");
        if (id != row.end() && id->is_string())
            where += " (id " + ::Databases::Content::Quoted(id->get<std::string>()) + ")";
    }
    ::Databases::Content::Fields fields(row, where);
    std::string id;
    fields.Required("Id", id);
    if (id.empty()) fields.Refuse("Id", "empty");
    entry.Id = AuraId(std::move(id));
    fields.Enum("ApplicableTo", entry.ApplicableTo, EPenaltyTargetMembers, "penalty target");
    fields.Read("Level", entry.Level);
    fields.Objects("Conditions", [&entry](::Databases::Content::Fields& item) {
        PenaltyCondition& condition = entry.Conditions.emplace_back();
        item.RequiredEnum("Parameter", condition.Parameter, ::Storekeeper::EConsumableParameterMembers);
        item.RequiredEnum("Operation", condition.Operation, EComparisonOperationMembers, "comparison");
        item.Required("Amount", condition.Amount);
        item.Read("IsPercentage", condition.IsPercentage);
    });
    // The refusal below goes through the row's fields, not the item's, so the effect's position,
    // from 0, is counted here to name it.
    std::size_t effectIndex = 0;
    fields.Objects("Effects", [&](::Databases::Content::Fields& item) {
        EConsumableParameter parameter = EConsumableParameter::None;
        float multiplier = 0;
        float add = 0;
        bool hasIcon = false;
        item.RequiredEnum("Parameter", parameter, ::Storekeeper::EConsumableParameterMembers);
        item.Read("Multiplier", multiplier);
        item.Read("Add", add);
        item.Read("HasIcon", hasIcon);
        // Built only after its values are read, because they go in through the inherited
        // constructor; that one knows nothing of HasIcon, which is set separately.
        PenaltyEffect effect(parameter, multiplier, add);
        effect.HasIcon = hasIcon;
        if (!MakesAura(effect, buffs))
            fields.Refuse("Effects[" + std::to_string(effectIndex) + "].Parameter",
                          "no aura for " + ::Databases::Content::Quoted(::Storekeeper::ToString(parameter)) +
                              " (neither Enemies, Dying nor a parameter of a buff)");
        entry.Effects.push_back(std::move(effect));
        ++effectIndex;
    });
    fields.Objects("Consumables", [&entry](::Databases::Content::Fields& item) {
        std::string itemId;
        std::int32_t quantity = 0;
        item.Required("Item", itemId);
        item.Required("Quantity", quantity);
        entry.Consumables.push_back({::Zelk::Storekeeper::ItemId(std::move(itemId)), quantity});
    });
    fields.Enum("Type", entry.Type, EPenaltyTypeMembers, "penalty type");
    std::string product;
    fields.Read("HealProduct", product);
    entry.HealProduct = ::Trade::ProductAliasId(std::move(product));
    fields.Done();
    return entry;
}

} // namespace

bool PenaltiesTypes::Entry::IsApplicable(const UmpireEntity& entity) const {
    switch (ApplicableTo) {
    case EPenaltyTarget::Any:
        return true;
    case EPenaltyTarget::PlayerOnly:
        return entity.isPlayer();
    default:
        return !entity.isPlayer();
    }
}

bool PenaltiesTypes::Entry::Check(const UmpireEntity& entity, const PenaltyCondition& condition) {
    float value = 0;
    if (HasValue(condition.Parameter)) {
        // The flag decides the scale Amount must be written in: with a value of 30 out of 120, the
        // percentage form compares 0.25 and the plain form compares 30.
        value = condition.IsPercentage ? UmpireContextExtension::GetParameterPercentage(entity, condition.Parameter)
                                       : UmpireContextExtension::GetParameter(entity, condition.Parameter);
    }
    // Every case returns, so only a number outside the enumeration reaches the throw. The bounds
    // are exact except for Equal: a value of 0.25 against an Amount of 0.25 fails Smaller and
    // passes EqualSmaller.
    switch (condition.Operation) {
    case EComparisonOperation::Equal:
        return std::fabs(value - condition.Amount) < EqualTolerance;
    case EComparisonOperation::Greater:
        return value > condition.Amount;
    case EComparisonOperation::Smaller:
        return value < condition.Amount;
    case EComparisonOperation::EqualGreater:
        return value >= condition.Amount;
    case EComparisonOperation::EqualSmaller:
        return value <= condition.Amount;
    }
    throw Platform::Exception("Penalty condition operation " +
                              std::to_string(static_cast<std::int32_t>(condition.Operation)) + " is not a comparison");
}

// An entry without conditions holds for every creature it applies to. The first failing condition
// ends the walk, so an invalid operation after it does not throw for that creature.
bool PenaltiesTypes::Entry::CheckCondition(const UmpireEntity& entity) const {
    if (!IsApplicable(entity)) return false;
    for (const PenaltyCondition& condition : Conditions)
        if (!Check(entity, condition)) return false;
    return true;
}

Penalties::Data Penalties::Read(const nlohmann::json& all, const IBuffFactory& buffs) {
    if (!all.is_array()) throw Platform::DataException(std::string(TableName) + ": the table is not an array");
    Data data;
    // Only saves reallocations; pointers to the entries are first taken in the constructor, when
    // the vector no longer grows.
    data.All.reserve(all.size());
    std::unordered_set<std::string> ids;
    for (std::size_t i = 0; i < all.size(); ++i) {
        Entry entry = ReadEntry(all[i], i, buffs);
        // Checked before the entry is moved into the table, since both the set and the error text
        // need its id. An empty array passes and gives an empty table.
        if (!ids.insert(entry.Id.Value()).second)
            throw Platform::DataException(std::string(TableName) + ": row [" + std::to_string(i) + "] (id " +
                                          ::Databases::Content::Quoted(entry.Id.Value()) + "): the id is repeated");
        data.All.push_back(std::move(entry));
    }
    return data;
}

// Both arguments are used only while constructing; the table keeps no reference to the database or
// the factory.
Penalties::Penalties(CharacterDatabase& characters, IBuffFactory& buffs)
    : Penalties(FromArray{}, characters.Penalties(), buffs) {}

// The data is read in full before any entry is indexed, so an exception from Read leaves no partly
// filled table. The data sits behind a pointer, so its address does not depend on where the table
// object is.
Penalties::Penalties(FromArray, const nlohmann::json& all, const IBuffFactory& buffs)
    : ADatabase("Ecs.Umpire.Penalties"), _data(std::make_unique<const Data>(Read(all, buffs))) {
    // The entries stay where they are, so the table can hand out pointers to them.
    for (const Entry& entry : _data->All) Add(entry.Id, &entry);
}

// A plain scan, as the index knows only ids. Loading does not reject two entries of the same type
// and level; the later one is then reachable by id but not from here. Levels may have gaps, so
// callers have to expect null.
const PenaltiesTypes::Entry* Penalties::FindPenalty(EPenaltyType type, std::int32_t level) const {
    for (const Entry& entry : _data->All)
        if (entry.Type == type && entry.Level == level) return &entry;
    return nullptr;
}

} // namespace Ecs::Umpire
