/*
 * Registers the two object templates of dropped loot and lists the records that tie their names to
 * the same keys.
 */
#include "commands/loot/LootTemplates.h"

#include "commands/loot/LootBehaviours.h"
#include "commands/loot/LootFactory.h"
#include "world/structures/keys/ActionId.h"

#include <string>

namespace Ecs::Loot {

void RegisterLootTemplates(Platform::Engine::AssetSystem& assets, Platform::Tasks::MainThreadScheduler& scheduler,
                           const Platform::Engine::ITime& time) {
    // The function stored here holds references to the scheduler and the clock and uses them when
    // a pile is built, so both must outlive the registration.
    assets.RegisterTemplate(std::string(EnemyLootTemplateKey),
                            [&scheduler, &time](Platform::Engine::SceneObject& object) {
                                auto& pile = object.AddBehaviour<LootBehaviour>();
                                pile._placement._actionId = Structures::ActionId(std::string(LootActionId));
                                pile._placement._actionRadius = LootActionRadius;
                                object.AddBehaviour<LootAnimatorBehaviour>(scheduler, time);
                            });
    assets.RegisterTemplate(std::string(DefaultLootTemplateKey),
                            [](Platform::Engine::SceneObject& object) { object.CreateChild("Mesh"); });
}

// Each record uses the very key constant registered above; a key changed in one place alone would
// leave a name without its template.
PrefabRecordArray LootTemplateRecords() {
    return {{std::string(EnemyLootTemplate), {std::string(EnemyLootTemplateKey)}},
            {std::string(DefaultLootVisual), {std::string(DefaultLootTemplateKey)}}};
}

} // namespace Ecs::Loot
