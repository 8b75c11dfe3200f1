#pragma once

#include "platform/core/InsertionOrderedMap.h"
#include "platform/di/Injection.h"
#include "world/stations/keys/BlueprintId.h"

#include <cstdint>
#include <vector>

namespace Stations {

using FreeBoosts = Platform::InsertionOrderedMap<Blueprints::BlueprintId, std::int32_t>;

// The stored free boosts: the blueprint at each index with the count at the same index. Blueprints
// with a count of 0 are stored too.
struct FreeBoostSave {
    std::vector<Blueprints::BlueprintId> Blueprints;
    std::vector<std::int32_t> Count;
};

// Free, instant boosts that dialogue scripts grant, counted per blueprint.
class IFreeBoostDatabase {
public:
    virtual ~IFreeBoostDatabase() = default;

    // Every blueprint ever granted with its count, in the order of its first grant.
    virtual const FreeBoosts& All() const = 0;
    // True while the blueprint has a count above 0.
    virtual bool Has(const Blueprints::BlueprintId& blueprint) const = 0;
    // One more free boost of the blueprint; a blueprint not granted before starts at 0.
    virtual void Add(const Blueprints::BlueprintId& blueprint) = 0;
    // One less; throws "Can't consume '<id>!'" when the blueprint has none.
    virtual void Consume(const Blueprints::BlueprintId& blueprint) = 0;
};

// One for the whole run, so grants outlive scene changes.
class FreeBoostDatabase final : public IFreeBoostDatabase {
public:
    using Injection = Platform::Di::Interfaces<IFreeBoostDatabase>;

    const FreeBoosts& All() const override { return _boosts; }
    bool Has(const Blueprints::BlueprintId& blueprint) const override;
    // A count at its 32-bit ceiling stays there rather than wrapping to a negative one.
    void Add(const Blueprints::BlueprintId& blueprint) override;
    void Consume(const Blueprints::BlueprintId& blueprint) override;
    // Sets each stored blueprint to its stored count, over what it had; blueprints the record does not
    // name keep theirs. Of two lists of different lengths only the pairs both hold are read.
    void Load(const FreeBoostSave& save);

private:
    FreeBoosts _boosts;
};

} // namespace Stations
