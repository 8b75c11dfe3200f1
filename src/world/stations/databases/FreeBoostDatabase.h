#pragma once

#include "platform/core/InsertionOrderedMap.h"
#include "platform/di/Injection.h"
#include "world/stations/keys/BlueprintId.h"

#include <cstdint>

namespace Stations {

using FreeBoosts = Platform::InsertionOrderedMap<Blueprints::BlueprintId, std::int32_t>;

// Free, instant crafts that dialogue scripts grant, counted per blueprint.
class IFreeBoostDatabase {
public:
    virtual ~IFreeBoostDatabase() = default;

    // Every blueprint ever granted with its count, in the order of its first grant.
    virtual const FreeBoosts& All() const = 0;
    // One more free craft of the blueprint; a blueprint not granted before starts at 0.
    virtual void Add(const Blueprints::BlueprintId& blueprint) = 0;
};

// One for the whole run, so grants outlive scene changes.
class FreeBoostDatabase final : public IFreeBoostDatabase {
public:
    using Injection = Platform::Di::Interfaces<IFreeBoostDatabase>;

    const FreeBoosts& All() const override { return _boosts; }
    // A count at its 32-bit ceiling stays there rather than wrapping to a negative one.
    void Add(const Blueprints::BlueprintId& blueprint) override;

private:
    FreeBoosts _boosts;
};

} // namespace Stations
