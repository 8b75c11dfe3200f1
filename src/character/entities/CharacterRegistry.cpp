// Character creation, the character table, the sheet reset, the quantity queues, levels and buffs,
// as the installers bind them.

#include "character/CharacterDatabase.h"
#include "character/entities/CharacterCreateSystem.h"
#include "character/entities/CharacterZeroingSystem.h"
#include "character/entities/buffs/BuffFactory.h"
#include "character/entities/buffs/BuffSystems.h"
#include "character/entities/levels/IncreaseLevelAnalyticsSystem.h"
#include "character/entities/levels/IncreaseLevelSystem.h"
#include "character/entities/levels/LevelUpRewards.h"
#include "character/entities/modifications/ModificationCompanions.h"
#include "character/entities/modifications/ModificationSystems.h"
#include "platform/di/catalog/Registration.h"

namespace Registries {

// Ties each class to its string name in the registry passed in; the function keeps no state, so
// the registry alone carries the result. The class is checked by the compiler, the string is not:
// a misspelt name still builds and shows up only when something asks for the right one.
void RegisterCharacter(Composition::Registry& registry) {
    // Its constructor takes the Umpire and Game contexts, the Shared context provider and the
    // character database. Of these only the database is registered in this function, so the others
    // have to come from elsewhere.
    registry.Add<Ecs::Umpire::CharacterCreateSystem>("CharacterCreateSystem");
    // CharacterCreateSystem holds this table by reference, so the table has to outlive it.
    registry.Add<Ecs::Umpire::CharacterDatabase>("CharacterDatabase");
    registry.Add<Ecs::Umpire::CharacterZeroingSystem>("CharacterZeroingSystem");
    registry.Add<Ecs::Umpire::HealthModificationSystem>("HealthModificationSystem");
    registry.Add<Ecs::Umpire::HungerModificationSystem>("HungerModificationSystem");
    registry.Add<Ecs::Umpire::ThirstModificationSystem>("ThirstModificationSystem");
    registry.Add<Ecs::Umpire::StaminaModificationSystem>("StaminaModificationSystem");
    registry.Add<Ecs::Umpire::PsycheModificationSystem>("PsycheModificationSystem");
    registry.Add<Ecs::Umpire::ImmunityModificationSystem>("ImmunityModificationSystem");
    registry.Add<Ecs::Umpire::ExperienceModificationSystem>("ExperienceModificationSystem");
    registry.Add<Ecs::Umpire::StaminaModificationAnalyticsSystem>("StaminaModificationAnalyticsSystem");
    registry.Add<Ecs::Umpire::MaxHealthClampSystem>("MaxHealthClampSystem");
    registry.Add<Ecs::Umpire::UpdateMaxHealthByRequestSystem>("UpdateMaxHealthByRequestSystem");
    registry.Add<Ecs::Umpire::SubordinateCancelDeadSystem>("SubordinateCancelDeadSystem");
    registry.Add<Ecs::Umpire::IncreaseLevelSystem>("IncreaseLevelSystem");
    // The one class here from the Analytics namespace; its name string leaves the namespace out
    // like the others.
    registry.Add<Ecs::Analytics::IncreaseLevelAnalyticsSystem>("IncreaseLevelAnalyticsSystem");
    registry.Add<Ecs::Umpire::LevelUpRewards>("LevelUpRewards");
    registry.Add<Ecs::Umpire::BuffFactory>("BuffFactory");
    registry.Add<Ecs::Umpire::BuffModificationSystem>("BuffModificationSystem");
    registry.Add<Ecs::Umpire::BuffsApplySystem>("BuffsApplySystem");
}

} // namespace Registries
