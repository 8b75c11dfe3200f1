#pragma once

#include <string>

class UmpireEntity;

namespace Ecs::Umpire {

// A modifier of one accumulator of a creature's buffed sheet. The character rules apply every buff
// of the creature's list whenever they rebuild the sheet; buffs never touch the sheet otherwise.
class IBuff {
public:
    virtual ~IBuff() = default;
    virtual const std::string& Name() const = 0;
    virtual bool IsUnique() const = 0;
    // Adds the buff's modifier to the entity's buffed sheet (its BuffedCharacter).
    virtual void Apply(UmpireEntity& entity) const = 0;
};

} // namespace Ecs::Umpire
