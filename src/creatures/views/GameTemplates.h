#pragma once

#include "platform/engine/AssetSystem.h"
#include "startup/pools/PrefabRecord.h"

namespace Ecs::Views {

// The object templates of the scene's start entities: "CameraMain" (the main camera's view with the
// scene's main camera), "Camera" (the gameplay camera's view), "Player" (the player's view) and
// "InventoryCamera" (the inventory screen's camera: a plain view with a camera of its own).
//
// RegisterGameTemplates makes them assets; GameTemplateRecords is the template list naming them,
// for the template provider of the scene that shows them.
void RegisterGameTemplates(Platform::Engine::AssetSystem& assets);
PrefabRecordArray GameTemplateRecords();

} // namespace Ecs::Views
