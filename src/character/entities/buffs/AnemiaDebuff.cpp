/*
 * Lowers the maximum health on the buffed sheet by summing an Operation into it, so the loss
 * combines with whatever other buffs put in the same field.
 */
#include "character/entities/buffs/AnemiaDebuff.h"

#include "character/Character.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "platform/core/Exception.h"

namespace Ecs::Umpire {

void AnemiaDebuff::Apply(UmpireEntity& entity) const {
    BuffedCharacter* buffed = entity.hasBuffedCharacter() ? entity.buffedCharacter().Reference.get() : nullptr;
    if (!buffed) throw Platform::Exception("A buff was applied to an Umpire entity without a buffed sheet");
    Operation loss(0);
    loss.Sub = HealthMaximumLoss;
    buffed->HealthMaximum = buffed->HealthMaximum + loss;
}

} // namespace Ecs::Umpire
