#pragma once

#include "items/storekeeper/ItemExtensionDatabases.h"
#include "platform/core/Random.h"
#include "platform/engine/AssetSystem.h"
#include "platform/engine/FrameLoop.h"

#include <memory>
#include <vector>

namespace Ecs::RemoteContent {
struct AssetReferencesDatabaseAsset;
}
namespace Storekeeper::Weapons {
class WeaponItem;
}

namespace Ecs::Games::Weapons {

// The weapon models the game ships: every item entry of the asset references is a template, under
// its reference, of one model named by the entry's items. A reference whose items are all firearms
// in the weapon table is a pistol (muzzle and ejectors), any other a blade (trail, gathering and hit
// particles). Both have a handle gripped on the right, on both hands when every item is held with
// two, and hand points on their grips. The blades draw their particles' turns from cosmetic, which
// the templates keep while they are registered; the models must go before the asset system does.
void RegisterWeaponModelTemplates(
    Platform::Engine::AssetSystem& assets, const RemoteContent::AssetReferencesDatabaseAsset& references,
    const std::vector<::Zelk::Storekeeper::RecordPtr<::Storekeeper::Weapons::WeaponItem>>& weapons,
    std::shared_ptr<Platform::IRandom> cosmetic, Platform::Engine::FrameLoop* loop);

} // namespace Ecs::Games::Weapons
