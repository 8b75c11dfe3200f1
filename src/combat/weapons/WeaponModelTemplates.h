#pragma once

#include "platform/engine/AssetSystem.h"

namespace Ecs::RemoteContent {
struct AssetReferencesDatabaseAsset;
}

namespace Ecs::Games::Weapons {

// The weapon models the game ships, until the models' presentation brings their own: every item
// entry of the asset references is a template, under its reference, of one stand-in model named by
// the entry's items.
void RegisterWeaponModelTemplates(Platform::Engine::AssetSystem& assets,
                                  const RemoteContent::AssetReferencesDatabaseAsset& references);

} // namespace Ecs::Games::Weapons
