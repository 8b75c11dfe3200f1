#pragma once

#include "character/CharacterName.h"
#include "economy/store/keys/ECustomerType.h"
#include "ecs/Shared/SharedContext.h"
#include "platform/core/Exception.h"
#include "startup/scenes/keys/LocationId.h"
#include "ui/hud/keys/EHudOrganizerButton.h"
#include "world/structures/keys/TimesOfDay/ETimeOfDay.h"

#include <cmath>
#include <concepts>
#include <cstdint>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace Ecs::Shared {

// Character keys of the character names list.
namespace CharacterNameConstant {
inline constexpr std::string_view Player = "Player";
inline constexpr std::string_view Dog = "Dog";
} // namespace CharacterNameConstant

// Look-ups of the Shared component classes.
std::optional<std::string> FindName(const CharacterNamesComponent& component, std::string_view character);
bool HasName(const CharacterNamesComponent& component, std::string_view character);
int FindNameIndex(const CharacterNamesComponent& component, std::string_view character);
// (found, index, level) of the first entry of the station; (false, 0, 0) when there is none.
std::tuple<bool, int, int> Contains(const StationsComponent& component, const Stations::StationId& stationId);
bool IsPayer(const CohortComponent& component);
bool CanShow(const OfferShowComponent& component);
// The one field of the single-field components (their conversions).
TradeImplementation::ECohortType ValueOf(const CohortComponent& component);
const Plan::LocationId& ValueOf(const CurrentLocationComponent& component);
const std::string& ValueOf(const PresetComponent& component);
const std::string& ValueOf(const UpdateInfoComponent& component);
const std::vector<::Saves::ItemSaveEntry>& ValueOf(const InventoryComponent& component);
const std::vector<::Trade::ItemRecord>& ValueOf(const CompensationItemsComponent& component);
const std::vector<std::string>& ValueOf(const SubscriptionsComponent& component);

// The members of a flag enumeration in ascending order of value, walked lazily by
// GetUniqueFlags; the sequence can't be started over.
template <typename TEnum>
class FlagSequence {
public:
    class Iterator {
    public:
        using difference_type = std::ptrdiff_t;
        using value_type = TEnum;

        Iterator() = default;
        Iterator(const FlagSequence* sequence, std::size_t at) : _sequence(sequence), _at(at) { Skip(); }
        TEnum operator*() const { return _sequence->_members[_at]; }
        Iterator& operator++() {
            ++_at;
            Skip();
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const {
            return _sequence == nullptr || _at >= _sequence->_members.size();
        }

    private:
        void Skip() {
            while (_sequence && _at < _sequence->_members.size() && !_sequence->Contains(_sequence->_members[_at]))
                ++_at;
        }
        const FlagSequence* _sequence = nullptr;
        std::size_t _at = 0;
    };

    FlagSequence(TEnum value, std::span<const TEnum> members) : _value(value), _members(members) {}

    // One walk only, as the sequence it stands for.
    Iterator begin() {
        if (_started) throw Platform::Exception("Specified method is not supported: the flag sequence can't be reset");
        _started = true;
        return Iterator(this, 0);
    }
    std::default_sentinel_t end() const { return {}; }
    void Reset() { throw Platform::Exception("Specified method is not supported: the flag sequence can't be reset"); }

private:
    bool Contains(TEnum member) const {
        const auto bits = static_cast<std::uint64_t>(member);
        return (static_cast<std::uint64_t>(_value) & bits) == bits;
    }

    TEnum _value;
    std::span<const TEnum> _members;
    bool _started = false;
};

// The members of the flag enumerations the game enumerates, ascending.
template <typename TEnum>
struct FlagMembers;
template <>
struct FlagMembers<ECustomerType> {
    static constexpr ECustomerType values[] = {ECustomerType::None, ECustomerType::Vip};
};
template <>
struct FlagMembers<Structures::TimesOfDay::ETimeOfDay> {
    using E = Structures::TimesOfDay::ETimeOfDay;
    static constexpr E values[] = {E::None, E::Morning, E::Afternoon, E::Evening, E::Night};
};

// The operations features run on the Shared context. The ones that read the player, names,
// marks, arena or global-time entity fail with an error naming it when it is missing.
namespace SharedContextExtensions {

// "Tutorial." + the location id.
std::string TutorialName(std::string_view locationId);

SharedContext& SetCurrentTutorialActive(SharedContext& context, std::string_view locationId);
SharedEntity* GetActiveTutorial(SharedContext& context);
SharedEntity* GetTutorialByLocation(SharedContext& context, std::string_view tutorialName);
bool IsTutorialActive(SharedContext& context);
bool IsTutorialCompleteStep(SharedContext& context, int step);
bool IsTutorialNotCompleteStep(SharedContext& context, int step);
bool IsTutorialComplete(SharedContext& context, std::string_view locationId);
bool IsCurrentLocationTutorialComplete(SharedContext& context);

Plan::LocationId GetPlayerLocation(SharedContext& context);
bool CurrentLocationIs(SharedContext& context, const Plan::LocationId& location);

std::optional<std::string> GetPlayerName(SharedContext& context);
std::optional<std::string> GetCharacterName(SharedContext& context, std::string_view character);
// A key without an entry is an index error.
CharacterName GetCharacterNameData(SharedContext& context, std::string_view character);
void ChangeCharacterName(SharedContext& context, std::string_view character, std::string_view name);

void SetHudMark(SharedContext& context, EHudOrganizerButton button, bool value);
bool HasHudMark(SharedContext& context, EHudOrganizerButton button);
void RefreshArena(SharedContext& context);

void SetCustomer(SharedEntity& entity, bool turnOn, ECustomerType flags);
bool ContainsCustomer(const SharedEntity& entity, ECustomerType flags);

void UpdateGlobalTime(SharedContext& context, int seconds);
void RefreshTimeSpeed(SharedContext& context);
bool IsPayer(SharedContext& context);

void SavePlayerCharacter(SharedEntity& entity, const SaveCharacterComponent& character);

// Any entity whose context gives it a SaveCharacter component (the Npc context's entities).
// clang-format 14 runs a requires-clause into the declaration after it.
// clang-format off
template <typename TEntity>
    requires requires(TEntity& entity, const SaveCharacterComponent& c) {
        entity.ReplaceSaveCharacter(c.Level, c.Health, c.Experience, c.Hunger, c.Psyche, c.Stamina, c.Thirst,
                                    c.Mutations);
    } && (!std::same_as<TEntity, SharedEntity>)
void SavePlayerCharacter(TEntity& entity, const SaveCharacterComponent& character) {
    entity.ReplaceSaveCharacter(character.Level, character.Health, character.Experience, character.Hunger,
                                character.Psyche, character.Stamina, character.Thirst, character.Mutations);
}
// clang-format on

// Replaces the component at the index with itself, so that its groups and listeners run again.
void RefreshComponent(Platform::Ecs::Entity& entity, int index);

float PlayerTravelCostMultiplier(SharedContext& context);

// A world-map location's energy cost, scaled by the player's multiplier and rounded down; 0 when
// it has no travel cost.
// clang-format off
template <typename TLocation>
    requires requires(const TLocation& location) {
        { location.hasTravelCost() } -> std::convertible_to<bool>;
        { location.travelCost().Value } -> std::convertible_to<int>;
    }
// clang-format on
int GetTravelCostToLocation(SharedContext& context, const TLocation& location) {
    if (!location.hasTravelCost()) return 0;
    const float cost = static_cast<float>(location.travelCost().Value) * PlayerTravelCostMultiplier(context);
    // Saturates instead of the undefined conversion of a value beyond int.
    const float floored = std::floor(cost);
    if (!(floored > -2147483648.0f)) return floored != floored ? 0 : INT32_MIN;
    if (floored >= 2147483648.0f) return INT32_MAX;
    return static_cast<int>(floored);
}

template <typename TEnum>
FlagSequence<TEnum> GetUniqueFlags(TEnum value) {
    return FlagSequence<TEnum>(value, std::span<const TEnum>(FlagMembers<TEnum>::values));
}

} // namespace SharedContextExtensions

} // namespace Ecs::Shared
