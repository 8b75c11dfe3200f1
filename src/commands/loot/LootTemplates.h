#pragma once

// The object templates of loot on the ground: the pile every loot structure is made from and the
// visual of an item without one of its own.

#include "platform/engine/AssetSystem.h"
#include "platform/engine/Time.h"
#include "platform/tasks/Scheduler.h"
#include "startup/pools/PrefabRecord.h"

#include <string_view>

namespace Ecs::Loot {

inline constexpr std::string_view EnemyLootTemplateKey = "Prefabs/Loot/EnemyLoot";
inline constexpr std::string_view DefaultLootTemplateKey = "Prefabs/Loot/DefaultLoot";
// The pile's action set in the actions table, and how near the player must come to take it.
inline constexpr std::string_view LootActionId = "Action.Loot";
inline constexpr float LootActionRadius = 1.5f;

// "EnemyLoot": a loot behaviour offering the pile's action, with one animator flying it on the frame
// scheduler; "DefaultLoot": a plain visual with a mesh.
void RegisterLootTemplates(Platform::Engine::AssetSystem& assets, Platform::Tasks::MainThreadScheduler& scheduler,
                           const Platform::Engine::ITime& time);
// The records naming them, for the template lists of the scenes that drop loot.
PrefabRecordArray LootTemplateRecords();

} // namespace Ecs::Loot
