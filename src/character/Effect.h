/*
 * Describes a change to one parameter as a multiplier and an added amount. Code given an IEffect
 * can only read the three values, while the holder of an Effect can also replace them through
 * setters that overload the getter names. Values are stored as given, with no range check.
 */
#pragma once

#include "items/storekeeper/EConsumableParameter.h"

namespace Ecs::Umpire {

// One parameter modifier as configuration describes it; the buff factory turns it into a buff.
class IEffect {
public:
    // Lets an effect be deleted through an IEffect pointer.
    virtual ~IEffect() = default;
    virtual ::Storekeeper::EConsumableParameter Parameter() const = 0;
    virtual float Multiplier() const = 0;
    virtual float Add() const = 0;
};

class Effect : public IEffect {
public:
    Effect() = default;
    Effect(::Storekeeper::EConsumableParameter parameter, float multiplier, float add)
        : _parameter(parameter), _multiplier(multiplier), _add(add) {}

    ::Storekeeper::EConsumableParameter Parameter() const override { return _parameter; }
    void Parameter(::Storekeeper::EConsumableParameter value) { _parameter = value; }
    float Multiplier() const override { return _multiplier; }
    void Multiplier(float value) { _multiplier = value; }
    float Add() const override { return _add; }
    void Add(float value) { _add = value; }

private:
    ::Storekeeper::EConsumableParameter _parameter = ::Storekeeper::EConsumableParameter::None;
    float _multiplier = 0;
    float _add = 0;
};

} // namespace Ecs::Umpire
