/*
 * Turns character sheet values into the whole numbers the panel shows, keeping no state. The
 * figures are computed in float and then go through one of three rounding functions, which work in
 * double and finish in Saturate, where the conversion to an integer happens.
 */
#include "ui/inventory/character/CharacterFigures.h"

#include "character/Character.h"

#include <cmath>
#include <limits>

namespace Ui::Organizers::CharacterFigures {

namespace {

// A whole-number float held within the int range; not a number reads 0.
std::int32_t Saturate(double whole) {
    // Tested first because every ordered comparison with not a number is false, so it would slip
    // past both bounds to the cast.
    if (std::isnan(whole)) return 0;
    // A cast from outside the int range is undefined, so 3e9 stops here as 2147483647.
    if (whole >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    if (whole <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(whole);
}

} // namespace

std::int32_t Truncate(float value) { return Saturate(std::trunc(static_cast<double>(value))); }

std::int32_t Ceiling(float value) { return Saturate(std::ceil(static_cast<double>(value))); }

std::int32_t RoundHalfToEven(float value) {
    const double number = static_cast<double>(value);
    if (std::isnan(number) || std::isinf(number)) return Saturate(number);
    const double floor = std::floor(number);
    const double fraction = number - floor;
    double rounded = floor;
    if (fraction > 0.5) {
        rounded = floor + 1.0;
    } else if (fraction == 0.5) {
        // A tie goes to the even neighbour: 2.5 has floor 2 and stays 2, 3.5 becomes 4, and -2.5
        // has floor -3 and becomes -2.
        rounded = std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
    }
    return Saturate(rounded);
}

std::int32_t LevelIndex(std::int32_t level) { return level > 1 ? level - 1 : 0; }

std::int32_t MeleeAttack(const Ecs::Umpire::Character& character, float levelAttack,
                         std::optional<std::int32_t> weaponAttack) {
    const float attack = weaponAttack ? levelAttack + static_cast<float>(*weaponAttack) : levelAttack;
    // The multipliers add up before they apply: (10 + 5) * (1.0 + 0.25) is 18.75, cut to 18.
    return Truncate(attack * (character.AttackMultiplier + character.AttackMeleeMultiplier));
}

std::int32_t RangedAttack(const Ecs::Umpire::Character& character, float levelAttack,
                          std::optional<std::int32_t> weaponAttack) {
    // A weapon with 0 attack is not the same as none: it still scores the level attack.
    if (!weaponAttack) return 0;
    return Truncate((levelAttack + static_cast<float>(*weaponAttack)) *
                    (character.AttackMultiplier + character.AttackRangeMultiplier));
}

std::int32_t Power(const Ecs::Umpire::Character& character) {
    return Ceiling((character.Attack * character.AttackMultiplier + character.HealthMaximum + character.Defense) /
                   3.0f);
}

std::int32_t Defense(const Ecs::Umpire::Character& character) { return Ceiling(character.Defense); }

std::int32_t Stealth(const Ecs::Umpire::BuffedCharacter& buffed) {
    // The modifier is added, not multiplied: 12.5 gives 112.5, which rounds to 112.
    return RoundHalfToEven(100.0f + buffed.EnemyDetectionTimeMultiplier);
}

} // namespace Ui::Organizers::CharacterFigures
