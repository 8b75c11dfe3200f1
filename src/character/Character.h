#pragma once

#include "character/CharacterFields.h"
#include "character/Operation.h"

#include <cstdint>

namespace Ecs::Umpire {

class BuffedCharacter;

// The character sheet: a table row (the base sheet) or the evaluated numbers the game reads.
class Character {
public:
#define VARNHOLT_SHEET_FLOAT(name, initial, scale) float name = initial;
#define VARNHOLT_SHEET_INT(name) std::int32_t name = 0;
    VARNHOLT_CHARACTER_FIELDS(VARNHOLT_SHEET_FLOAT, VARNHOLT_SHEET_INT)
#undef VARNHOLT_SHEET_FLOAT
#undef VARNHOLT_SHEET_INT

    // Copies every field into the other sheet.
    void Duplicate(Character& other) const;
    // Starts every accumulator of the buffed sheet from this sheet, discarding its modifiers.
    void Evaluate(BuffedCharacter& buffed) const;
};

// One modifier accumulator per number of the sheet. New ones are never-constructed Operations, so
// a buffed sheet evaluates to zeros until a base sheet has been evaluated into it.
class BuffedCharacter {
public:
#define VARNHOLT_SHEET_FLOAT(name, initial, scale) Operation name;
#define VARNHOLT_SHEET_INT(name) std::int32_t name = 0;
    VARNHOLT_CHARACTER_FIELDS(VARNHOLT_SHEET_FLOAT, VARNHOLT_SHEET_INT)
#undef VARNHOLT_SHEET_FLOAT
#undef VARNHOLT_SHEET_INT

    // Writes every accumulator's value into the effective sheet.
    void Evaluate(Character& effective) const;
};

inline void Character::Duplicate(Character& other) const {
#define VARNHOLT_SHEET_COPY(name, ...) other.name = name;
    VARNHOLT_CHARACTER_FIELDS(VARNHOLT_SHEET_COPY, VARNHOLT_SHEET_COPY)
#undef VARNHOLT_SHEET_COPY
}

inline void Character::Evaluate(BuffedCharacter& buffed) const {
#define VARNHOLT_SHEET_FLOAT(name, initial, scale)                                                                     \
    buffed.name = Operation(name);                                                                                     \
    if constexpr ((scale) != 1) buffed.name.Multiply = (scale);
#define VARNHOLT_SHEET_INT(name) buffed.name = name;
    VARNHOLT_CHARACTER_FIELDS(VARNHOLT_SHEET_FLOAT, VARNHOLT_SHEET_INT)
#undef VARNHOLT_SHEET_FLOAT
#undef VARNHOLT_SHEET_INT
}

inline void BuffedCharacter::Evaluate(Character& effective) const {
#define VARNHOLT_SHEET_FLOAT(name, initial, scale) effective.name = name.Value();
#define VARNHOLT_SHEET_INT(name) effective.name = name;
    VARNHOLT_CHARACTER_FIELDS(VARNHOLT_SHEET_FLOAT, VARNHOLT_SHEET_INT)
#undef VARNHOLT_SHEET_FLOAT
#undef VARNHOLT_SHEET_INT
}

} // namespace Ecs::Umpire
