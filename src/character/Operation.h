#pragma once

#include "services/logging/NumberText.h"

#include <algorithm>
#include <string>

namespace Ecs::Umpire {

// The modifier arithmetic of the character sheet: an amount with the contributions of buffs.
// A default Operation (all fields 0) is the "never constructed" form: its Value is 0 and, unlike
// Operation(0), it is not neutral under addition because its scales are 0.
struct Operation {
    float Add = 0;
    float Sub = 0;
    float Multiply = 0;
    float Flat = 0;
    float Final = 0;
    float Amount = 0;

    Operation() = default;
    explicit Operation(float amount) : Multiply(1), Final(1), Amount(amount) {}

    float Value() const { return Final * ((Amount + Flat) * Multiply + (Add - Sub)); }

    std::string ToString() const {
        std::string text;
        Logging::AppendFixed2(text, Value());
        text += " = ";
        Logging::AppendFixed2(text, Final);
        text += " * ((";
        Logging::AppendFixed2(text, Amount);
        text += " + ";
        Logging::AppendFixed2(text, Flat);
        text += ") * ";
        Logging::AppendFixed2(text, Multiply);
        text += " + (";
        Logging::AppendFixed2(text, Add);
        text += " - ";
        Logging::AppendFixed2(text, Sub);
        text += "))";
        return text;
    }

    // Scales combine around 1, so two +20 % buffs give 1.4 and an Operation(0) changes nothing.
    friend Operation operator+(const Operation& a, const Operation& b) {
        Operation result;
        result.Add = a.Add + b.Add;
        result.Sub = a.Sub + b.Sub;
        result.Multiply = a.Multiply + b.Multiply - 1;
        result.Flat = a.Flat + b.Flat;
        result.Final = a.Final + b.Final - 1;
        result.Amount = a.Amount + b.Amount;
        return result;
    }

    friend Operation operator*(const Operation& a, const Operation& b) {
        Operation result;
        result.Add = a.Add + b.Add;
        result.Sub = a.Sub + b.Sub;
        result.Multiply = a.Multiply * b.Multiply;
        result.Flat = a.Flat + b.Flat;
        result.Final = a.Final * b.Final;
        result.Amount = a.Amount + b.Amount;
        return result;
    }

    // Takes a contribution back out. The sums never go below 0; Multiply is left unclamped.
    friend Operation operator-(const Operation& a, const Operation& b) {
        Operation result;
        result.Add = std::max(a.Add - b.Add, 0.0f);
        result.Sub = std::max(a.Sub - b.Sub, 0.0f);
        result.Multiply = a.Multiply + 1 - b.Multiply;
        result.Flat = std::max(a.Flat - b.Flat, 0.0f);
        result.Final = std::max(a.Final - b.Final, 0.0f) + 1;
        result.Amount = std::max(a.Amount - b.Amount, 0.0f);
        return result;
    }

    // Applies an accumulator to a number of the caller's own.
    friend float operator+(float number, const Operation& op) { return (Operation(number) + op).Value(); }
};

} // namespace Ecs::Umpire
