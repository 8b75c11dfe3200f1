#pragma once

// The character panel's numbers worked out from the player's sheets, apart from the drawing so the
// rounding rules stay in one place.

#include <cstdint>
#include <optional>

namespace Ecs::Umpire {
class BuffedCharacter;
class Character;
} // namespace Ecs::Umpire

namespace Ui::Organizers::CharacterFigures {

// Cut toward zero; past the integer range it saturates, not a number reads 0.
std::int32_t Truncate(float value);
// Rounded up, with the same bounds as Truncate.
std::int32_t Ceiling(float value);
// To the nearest whole number, halves to the even one, with the same bounds as Truncate.
std::int32_t RoundHalfToEven(float value);

// The level index of the character table's row: the level less one, never below the first row.
std::int32_t LevelIndex(std::int32_t level);

// (level attack + weapon attack, or the level attack alone without a weapon) times
// (attack multiplier + melee multiplier), cut toward zero.
std::int32_t MeleeAttack(const Ecs::Umpire::Character& character, float levelAttack,
                         std::optional<std::int32_t> weaponAttack);
// The same with the range multiplier; 0 without a ranged weapon.
std::int32_t RangedAttack(const Ecs::Umpire::Character& character, float levelAttack,
                          std::optional<std::int32_t> weaponAttack);
// ceiling((attack x attack multiplier + maximum health + defense) / 3).
std::int32_t Power(const Ecs::Umpire::Character& character);
std::int32_t Defense(const Ecs::Umpire::Character& character);
// The detection-time modifier applied to a base of 100, rounded halves to even.
std::int32_t Stealth(const Ecs::Umpire::BuffedCharacter& buffed);

} // namespace Ui::Organizers::CharacterFigures
