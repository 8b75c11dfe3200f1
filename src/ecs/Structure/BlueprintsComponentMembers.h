/*
 * Searches a station's blueprint list by id, by result item, or by type, level and active flag.
 * Each look-up walks the list front to back through Items, which puts an empty list in place of a
 * null one, and skips null entries. The single look-ups return the first match, so list order
 * decides between several. A miss gives null, except in GetById, which throws.
 */
#pragma once

#include "platform/core/Exception.h"
#include "platform/ecs/Component.h"
#include "world/stations/model/Blueprint.h"

#include <cstdint>
#include <memory>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

namespace Ecs::Structures {

// The hand-written members of Ecs.Structures.BlueprintsComponent: look-ups on a station's active
// blueprints, which the station factory keeps sorted by Order.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct BlueprintsComponentMembers : Fields {
    using Fields::List;
    using Ref = ::Blueprints::BlueprintRef;

    operator const std::shared_ptr<std::vector<Ref>>&() const { return List; }

    // The reference points into the list's own vector, so it can go stale once that vector is
    // changed or released.
    const Ref& GetById(const ::Blueprints::BlueprintId& id) const {
        if (const Ref* found = FindIn(id)) return *found;
        throw Platform::Exception("Blueprint with id '" + id.Value() + "' was not found!");
    }
    Ref FindById(const ::Blueprints::BlueprintId& id) const {
        const Ref* found = FindIn(id);
        return found ? *found : nullptr;
    }
    Ref FindByResult(const ::Zelk::Storekeeper::ItemId& item) const {
        for (const Ref& blueprint : Items())
            if (blueprint && blueprint->DefaultResult().Item == item) return blueprint;
        return nullptr;
    }
    // Level -1 matches any station level.
    Ref FindFirstElement(::Blueprints::EBlueprintType type, std::int32_t level, bool ignoreActive) const {
        for (const Ref& blueprint : Items())
            if (Matches(blueprint, type, level, ignoreActive)) return blueprint;
        return nullptr;
    }
    // The same test, walked lazily in list order.
    auto GetBlueprints(::Blueprints::EBlueprintType type, std::int32_t level, bool ignoreActive) const {
        // The view refers to the vector without owning it, so the list must outlive the walk.
        return Items() | std::views::filter([type, level, ignoreActive](const Ref& blueprint) {
                   return Matches(blueprint, type, level, ignoreActive);
               });
    }

private:
    const std::vector<Ref>& Items() const {
        // Static, so the reference returned for a null List stays valid after the call.
        static const std::vector<Ref> none;
        return List ? *List : none;
    }
    const Ref* FindIn(const ::Blueprints::BlueprintId& id) const {
        for (const Ref& blueprint : Items())
            if (blueprint && blueprint->Id == id) return &blueprint;
        return nullptr;
    }
    static bool Matches(const Ref& blueprint, ::Blueprints::EBlueprintType type, std::int32_t level,
                        bool ignoreActive) {
        // With level 2 a level 3 blueprint fails; with -1 both pass. An inactive one passes only
        // with ignoreActive.
        return blueprint && blueprint->BlueprintType == type && (level == -1 || blueprint->StationLevel == level) &&
               (ignoreActive || blueprint->IsActive);
    }
};

} // namespace Ecs::Structures
