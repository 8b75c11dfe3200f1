#pragma once

#include "character/Effect.h"
#include "combat/keys/Umpire/AuraId.h"
#include "core/text/EnumText.h"
#include "economy/store/keys/ProductAliasId.h"
#include "items/storekeeper/EConsumableParameter.h"
#include "platform/di/Injection.h"
#include "services/databases/ADatabase.h"
#include "world/stations/keys/Ingredient.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <vector>

class UmpireEntity;

namespace Ecs::Umpire {

class CharacterDatabase;
class IBuffFactory;

enum class EPenaltyTarget : std::int32_t {
    Any = 0,
    PlayerOnly = 1,
    EnemyOnly = 2,
};

inline constexpr Ecs::Keys::EnumMember EPenaltyTargetMembers[] = {{0, "Any"}, {1, "PlayerOnly"}, {2, "EnemyOnly"}};

enum class EPenaltyType : std::int32_t {
    Trauma = 0,
    Sleepiness = 1,
    Thirst = 2,
    RumblingBelly = 3,
    Fear = 4,
    Cold = 5,
};

inline constexpr Ecs::Keys::EnumMember EPenaltyTypeMembers[] = {{0, "Trauma"},        {1, "Sleepiness"}, {2, "Thirst"},
                                                                {3, "RumblingBelly"}, {4, "Fear"},       {5, "Cold"}};

enum class EComparisonOperation : std::int32_t {
    Equal = 0,
    Greater = 1,
    Smaller = 2,
    EqualGreater = 3,
    EqualSmaller = 4,
};

inline constexpr Ecs::Keys::EnumMember EComparisonOperationMembers[] = {
    {0, "Equal"}, {1, "Greater"}, {2, "Smaller"}, {3, "EqualGreater"}, {4, "EqualSmaller"}};

// One condition on a consumable value: the value itself, or as a fraction of its maximum.
struct PenaltyCondition {
    ::Storekeeper::EConsumableParameter Parameter = ::Storekeeper::EConsumableParameter::None;
    EComparisonOperation Operation = EComparisonOperation::Equal;
    float Amount = 0;
    bool IsPercentage = false;
};

// An effect of a penalty, with whether the interface shows its icon.
class PenaltyEffect : public Effect {
public:
    using Effect::Effect;
    bool HasIcon = false;
};

namespace PenaltiesTypes {

struct Entry {
    AuraId Id;
    EPenaltyTarget ApplicableTo = EPenaltyTarget::Any;
    std::int32_t Level = 0;
    std::vector<PenaltyCondition> Conditions;
    std::vector<PenaltyEffect> Effects;
    std::vector<::Blueprints::Ingredient> Consumables;
    EPenaltyType Type = EPenaltyType::Trauma;
    ::Trade::ProductAliasId HealProduct;

    // Any: every creature; PlayerOnly: the player; EnemyOnly (and any other value): every other.
    bool IsApplicable(const UmpireEntity& entity) const;
    // The condition against the entity's current value; throws Platform::Exception for an operation
    // outside the five.
    static bool Check(const UmpireEntity& entity, const PenaltyCondition& condition);
    // Applicable and every condition holds, in order.
    bool CheckCondition(const UmpireEntity& entity) const;
};

struct Data {
    std::vector<Entry> All;
};

} // namespace PenaltiesTypes

using IPenalties = ::Databases::IDatabase<AuraId, const PenaltiesTypes::Entry*>;

// The penalty table, read from the array the character table carries. It is checked whole when it
// loads: a repeated id, an unknown name, or an effect whose parameter is neither Enemies, Dying
// nor one the buff factory makes a buff of refuses it with the entry named.
class Penalties final : public ::Databases::ADatabase<AuraId, const PenaltiesTypes::Entry*> {
public:
    using Entry = PenaltiesTypes::Entry;
    using Data = PenaltiesTypes::Data;
    using Injection = Platform::Di::Interfaces<IPenalties>;

    Penalties(CharacterDatabase& characters, IBuffFactory& buffs);
    // The table over an array of the caller's.
    static Penalties From(const nlohmann::json& all, const IBuffFactory& buffs) {
        return Penalties(FromArray{}, all, buffs);
    }

    static Data Read(const nlohmann::json& all, const IBuffFactory& buffs);

    // The entries in table order.
    const std::vector<Entry>& Entries() const { return _data->All; }
    // The first entry of that type and level, in table order; null when none.
    const Entry* FindPenalty(EPenaltyType type, std::int32_t level) const;

private:
    struct FromArray {};
    Penalties(FromArray, const nlohmann::json& all, const IBuffFactory& buffs);

    std::unique_ptr<const Data> _data;
};

} // namespace Ecs::Umpire
