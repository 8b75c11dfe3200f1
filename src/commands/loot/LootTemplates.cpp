#include "commands/loot/LootTemplates.h"

#include "commands/loot/LootBehaviours.h"
#include "commands/loot/LootFactory.h"

#include <string>

namespace Ecs::Loot {

void RegisterLootTemplates(Platform::Engine::AssetSystem& assets) {
    assets.RegisterTemplate(std::string(EnemyLootTemplateKey), [](Platform::Engine::SceneObject& object) {
        object.AddBehaviour<LootBehaviour>();
        object.AddBehaviour<LootAnimatorBehaviour>();
    });
    assets.RegisterTemplate(std::string(DefaultLootTemplateKey),
                            [](Platform::Engine::SceneObject& object) { object.CreateChild("Mesh"); });
}

PrefabRecordArray LootTemplateRecords() {
    return {{std::string(EnemyLootTemplate), {std::string(EnemyLootTemplateKey)}},
            {std::string(DefaultLootVisual), {std::string(DefaultLootTemplateKey)}}};
}

} // namespace Ecs::Loot
