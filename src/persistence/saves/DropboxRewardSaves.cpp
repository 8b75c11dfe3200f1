/*
 * Copies the player's two drop-box dictionaries into lists on the save record and builds them
 * again from those lists. Filling replaces whatever the lists held, while restoring adds both
 * components to the player.
 */
#include "persistence/saves/DropboxRewardSaves.h"

#include "ecs/Shared/SharedEntity.h"
#include "persistence/saves/PlayerSave.h"

namespace Saves {

void FillDropboxRewards(PlayerSave& save, const SharedEntity& player) {
    // Cleared even when the player lacks a component, or entries of an earlier fill would stay in
    // the record.
    save.GuaranteedDropboxRewards.clear();
    save.CountDropboxRewards.clear();
    if (player.hasGuaranteedDropboxRewards()) {
        for (const auto& [dropbox, indices] : player.guaranteedDropboxRewards().Dictionary.Entries()) {
            GuaranteedDropboxRewardsSave reward;
            reward.DropboxId = dropbox;
            reward.Indices = indices;
            save.GuaranteedDropboxRewards.push_back(std::move(reward));
        }
    }
    if (player.hasCountDropboxRewards()) {
        for (const auto& [dropbox, count] : player.countDropboxRewards().Dictionary.Entries()) {
            CountDropboxRewardsSave reward;
            reward.DropboxId = dropbox;
            reward.Count = count;
            save.CountDropboxRewards.push_back(std::move(reward));
        }
    }
}

void AddDropboxRewards(SharedEntity& player, const PlayerSave& save) {
    Ecs::Shared::DropboxRewardIndices guaranteed;
    for (const GuaranteedDropboxRewardsSave& reward : save.GuaranteedDropboxRewards)
        guaranteed.Set(reward.DropboxId, reward.Indices);
    Ecs::Shared::DropboxCounts counts;
    for (const CountDropboxRewardsSave& reward : save.CountDropboxRewards) counts.Set(reward.DropboxId, reward.Count);
    // Both are added even when their lists are empty, so a player saved without a dictionary comes
    // back holding an empty one.
    player.AddGuaranteedDropboxRewards(guaranteed);
    player.AddCountDropboxRewards(counts);
}

} // namespace Saves
