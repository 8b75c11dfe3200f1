#pragma once

// The player's drop-box reward state as the player record keeps it: one sub-record per entry of the
// guaranteed-rewards and reward-count dictionaries of the Shared player.

class SharedEntity;

namespace Saves {

class PlayerSave;

// One sub-record per dictionary entry, in the dictionaries' order; a player without a dictionary
// gives an empty list.
void FillDropboxRewards(PlayerSave& save, const SharedEntity& player);
// Adds both dictionaries to the player, built from the record's lists; a later entry of a drop box
// replaces an earlier one.
void AddDropboxRewards(SharedEntity& player, const PlayerSave& save);

} // namespace Saves
