#pragma once

#include "character/Operation.h"
#include "combat/keys/Umpire/IBuff.h"

#include <string>
#include <utility>

namespace Ecs::Umpire {

class BuffedCharacter;

// A buff that adds a flat amount and a fraction to one value of the buffed sheet. Never changed
// after construction: a character's buff list holds the very object its item holds, and a removal
// finds it by reference.
class AClothBuff : public IBuff {
public:
    const std::string& Name() const override { return _name; }
    bool IsUnique() const override { return false; }

    // Orders two buffs by their flat amount.
    int Compare(const AClothBuff& other) const { return _add < other._add ? -1 : (_add > other._add ? 1 : 0); }
    float GetAdd() const { return _add; }
    float GetPercent() const { return _percent; }
    float Add() const { return _add; }
    float Percent() const { return _percent; }

protected:
    AClothBuff(std::string name, float add, float percent) : _name(std::move(name)), _add(add), _percent(percent) {}

    // The operation this buff sums into its field: amount 0, its flat amount, 1 + its fraction.
    Operation Modifier() const {
        Operation modifier(0);
        modifier.Add = _add;
        modifier.Multiply = 1 + _percent;
        return modifier;
    }
    // Sums the modifier into the field of the entity's buffed sheet.
    void ApplyTo(UmpireEntity& entity, Operation BuffedCharacter::*field) const;

private:
    std::string _name;
    float _add;
    float _percent;
};

} // namespace Ecs::Umpire
