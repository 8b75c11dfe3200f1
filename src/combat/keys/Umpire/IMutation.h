#pragma once

#include "combat/keys/Umpire/MutationId.h"
#include "core/ids/InstanceId.h"

#include <cstdint>

class UmpireEntity;

namespace Ecs::Umpire {

// One active effect of a mutation level on a character. A level with several effects is several
// objects of one name and level; they come and go together.
class IMutation {
public:
    virtual ~IMutation() = default;
    virtual const MutationId& Name() const = 0;
    virtual bool IsUnique() const = 0;
    virtual std::int32_t Level() const = 0;
    // Puts the effect in force on the character (queued, as every change of a character is).
    virtual void Add(InstanceId applicator, UmpireEntity& character) = 0;
    virtual void Refresh(UmpireEntity& character) = 0;
    // Takes the effect away again.
    virtual void Remove(UmpireEntity& character) = 0;
};

} // namespace Ecs::Umpire
