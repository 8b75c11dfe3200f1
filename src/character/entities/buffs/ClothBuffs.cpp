/*
 * Supplies the buffs' names from the class table and the one routine by which field buffs change a
 * buffed sheet.
 */
#include "character/entities/buffs/ClothBuffs.h"

#include "ecs/Umpire/UmpireEntity.h"
#include "platform/core/Exception.h"

#include <array>

namespace Ecs::Umpire {

std::string ToString(EBuffName name) {
    // Indexed by enum value but filled in row order, so the table must follow EBuffName: value 3
    // reads the fourth row, DefenseParameter.
    static const std::array<std::string, BuffNameCount> names{
#define VARNHOLT_FIELD_NAME(className, name, field) #name,
#define VARNHOLT_INERT_NAME(className, name) #name,
        VARNHOLT_CLOTH_BUFFS(VARNHOLT_FIELD_NAME, VARNHOLT_INERT_NAME)
#undef VARNHOLT_FIELD_NAME
#undef VARNHOLT_INERT_NAME
    };
    const auto value = static_cast<std::int32_t>(name);
    if (value >= 0 && value < BuffNameCount) return names[static_cast<std::size_t>(value)];
    return std::to_string(value);
}

void AClothBuff::ApplyTo(UmpireEntity& entity, Operation BuffedCharacter::*field) const {
    BuffedCharacter* buffed = entity.hasBuffedCharacter() ? entity.buffedCharacter().Reference.get() : nullptr;
    if (!buffed) throw Platform::Exception("A buff was applied to an Umpire entity without a buffed sheet");
    // Adds to what is there, so several buffs can share a field.
    buffed->*field = buffed->*field + Modifier();
}

} // namespace Ecs::Umpire
