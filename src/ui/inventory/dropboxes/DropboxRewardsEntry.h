#pragma once

#include "economy/store/assets/RewardTables.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"

#include <cstdint>
#include <vector>

class DuderoEntity;

namespace Ui::Dropboxes {

// One row of reward elements on screen, addressed by row index. Its presenter owns it; the
// element factory owns the elements, and the row is cleared before they go back to it.
class DropboxRewardsEntry {
public:
    std::vector<DuderoEntity*> Entities;
    // Filled for the guaranteed and possible rows; the row of current rewards leaves it empty.
    std::vector<Trade::LootBoxItem> Items;
    // The row indices the coming roll gives.
    std::vector<std::int32_t> RewardIndexes;
    // The row indices the coming roll visits.
    std::vector<std::int32_t> RollIndexes;
    Platform::Engine::Ref<Platform::Ui::RectTransform> Container;

    // Keeps Container.
    void Clear() {
        Entities.clear();
        Items.clear();
        RewardIndexes.clear();
        RollIndexes.clear();
    }
};

} // namespace Ui::Dropboxes
