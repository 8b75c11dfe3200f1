/*
 * Converts small groups of plain numbers into Operation accumulators and back. ToOperation starts
 * each accumulator from its number, and Evaluate reads the values out again, so an untouched round
 * trip returns what went in: 5 becomes 1 * ((5 + 0) * 1 + (0 - 0)) = 5.
 */
#pragma once

#include "character/Operation.h"

namespace Ecs::Umpire {

// Value pairs of the sheet generator that no rule uses: a model of plain numbers and its
// accumulators, converted field by field.
struct DamageOperation;
struct CooldownOperation;

struct DamageModel {
    float BaseMelee = 0;
    float BaseRanged = 0;
    float LeftArm = 0;
    float RightArm = 0;
    float True = 0;

    DamageOperation ToOperation() const;
};

// One made by default, not through ToOperation, evaluates to zeros whatever is put in Add, because
// Final is 0.
struct DamageOperation {
    Operation BaseMelee;
    Operation BaseRanged;
    Operation LeftArm;
    Operation RightArm;
    Operation True;

    DamageModel Evaluate() const {
        return {BaseMelee.Value(), BaseRanged.Value(), LeftArm.Value(), RightArm.Value(), True.Value()};
    }
};

// Defined down here because returning by value needs the complete type.
inline DamageOperation DamageModel::ToOperation() const {
    return {Operation(BaseMelee), Operation(BaseRanged), Operation(LeftArm), Operation(RightArm), Operation(True)};
}

struct CooldownModel {
    float Base = 0;
    float LeftArm = 0;
    float RightArm = 0;

    CooldownOperation ToOperation() const;
};

struct CooldownOperation {
    Operation Base;
    Operation LeftArm;
    Operation RightArm;

    CooldownModel Evaluate() const { return {Base.Value(), LeftArm.Value(), RightArm.Value()}; }
};

inline CooldownOperation CooldownModel::ToOperation() const {
    return {Operation(Base), Operation(LeftArm), Operation(RightArm)};
}

} // namespace Ecs::Umpire
