/*
 * Draws an opening's outcome and writes it into the rows as RewardIndexes and RollIndexes. The
 * possible row is decided in two stages: first which loot boxes are chosen, by chance or forced by
 * grade, then one item from each chosen loot box. The guaranteed row is decided by one pick among
 * the elements not yet marked, so its Entities must be filled and marked beforehand. The possible
 * row's elements must stand in the order of PossibleLootboxes and their Items, since its indices
 * are computed from that order.
 */
#include "ui/inventory/dropboxes/DropboxSelectorModel.h"

#include "core/collections/ListExtensions.h"
#include "economy/store/assets/LootBoxDatabase.h"
#include "ecs/ContextProviders.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "platform/core/Exception.h"
#include "platform/core/Random.h"
#include "ui/inventory/dropboxes/DropboxLootboxes.h"
#include "ui/inventory/dropboxes/DropboxRewardsEntry.h"
#include "ui/inventory/dropboxes/DropboxSettings.h"

#include <algorithm>
#include <cstddef>

namespace Ui::Dropboxes {

using Zelk::Storekeeper::EGrade;

namespace {

bool Contains(const std::vector<Ecs::Lootbox::LootBoxId>& ids, const Ecs::Lootbox::LootBoxId& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

bool Contains(const std::vector<EGrade>& grades, EGrade grade) {
    return std::find(grades.begin(), grades.end(), grade) != grades.end();
}

} // namespace

const std::vector<EGrade>& DropboxSelectorModel::DefaultGrades() {
    // GetPossibleLootBoxesWithCount looks at the front grade to tell this list from a forced
    // grade, so Common or Uncommon must stay first.
    static const std::vector<EGrade> grades{EGrade::Common, EGrade::Uncommon};
    return grades;
}

void DropboxSelectorModel::SetRandomIndices(const DropboxEntry& entry, DropboxRewardsEntry& possible) {
    // Its counter wraps at the last row's count, so the opening is refused before it starts.
    if (entry.DropboxType == EDropboxType::GuaranteedCountRarity && _settings.RollsByGrade.empty())
        throw Platform::Exception("The drop box '" + entry.Id.ToString() +
                                      "' counts its openings, but the DropboxSettings have no RollsByGrade row",
                                  "Give the DropboxSettings at least one RollsByGrade row.");
    // The true matters to the kinds that do not count openings; the counting kind ensures a reward
    // by itself.
    SetPossibleRewardIndices(entry, true, possible);
}

void DropboxSelectorModel::SetGuaranteedIndices(const DropboxEntry& entry, DropboxRewardsEntry& guaranteed,
                                                DropboxRewardsEntry& possible) {
    const std::vector<std::int32_t> candidates = GetGuaranteedIndices(guaranteed.Entities);
    // Refused before any draw, so nothing of this opening is chosen, removed or given.
    if (candidates.empty())
        throw Platform::Exception("The drop box '" + entry.Id.ToString() + "' has no guaranteed item left to give",
                                  "Give every GuaranteedReward drop box at least one guaranteed item.");
    // False, because the guaranteed row already gives a reward and the possible row may add none.
    // It goes first, so if it throws, the guaranteed row's indices are still unchanged.
    SetPossibleRewardIndices(entry, false, possible);
    SetGuaranteedRewardIndex(candidates, guaranteed);
}

void DropboxSelectorModel::SetPossibleRewardIndices(const DropboxEntry& entry, bool hasAtLeastOneItem,
                                                    DropboxRewardsEntry& possible) {
    possible.RewardIndexes.clear();
    possible.RollIndexes.clear();
    const std::vector<Ecs::Lootbox::LootBoxId> chosen = entry.DropboxType == EDropboxType::GuaranteedCountRarity
                                                            ? GetPossibleLootBoxesWithCount(entry)
                                                            : GetPossibleLootBoxes(entry, hasAtLeastOneItem);
    // Start of the current loot box's run in the row. With 3, 0 and 4 items the runs are 0 to 2,
    // none, and 3 to 6, so pick 2 in the third loot box is row index 5.
    std::int32_t offset = 0;
    for (const PossibleDropboxSpin& spin : entry.PossibleLootboxes) {
        // A loot box the table lacks has no run (the table logs it), as in the row itself.
        const Trade::LootBoxEntry* lootBox = _lootBoxes.Get(spin.LootboxId);
        const std::int32_t count = lootBox != nullptr ? static_cast<std::int32_t>(lootBox->Items.size()) : 0;
        for (std::int32_t i = 0; i < count; ++i) possible.RollIndexes.push_back(offset + i);
        if (Contains(chosen, spin.LootboxId)) {
            // A loot box the table lacks also counts 0, so this check keeps the lines below from
            // reading through a null lootBox.
            if (count == 0)
                throw Platform::Exception("The drop box '" + entry.Id.ToString() + "' chose the loot box '" +
                                          spin.LootboxId.Value() + "', which has no items to give");
            const auto pick =
                static_cast<std::int32_t>(Zelk::Extensions::ListExtensions::GetByProbability(lootBox->Items, _random));
            possible.RewardIndexes.push_back(offset + pick);
        }
        offset += count;
    }
}

// An element without a mark counts as still to give. Marks of true, false, true, false yield {1,
// 3}: positions in the row, not in a shortened list.
std::vector<std::int32_t> DropboxSelectorModel::GetGuaranteedIndices(const std::vector<DuderoEntity*>& elements) {
    std::vector<std::int32_t> indices;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const DuderoEntity* element = elements[i];
        if (element != nullptr && element->hasMark() && element->mark().Value) continue;
        indices.push_back(static_cast<std::int32_t>(i));
    }
    return indices;
}

void DropboxSelectorModel::SetGuaranteedRewardIndex(const std::vector<std::int32_t>& candidates,
                                                    DropboxRewardsEntry& guaranteed) {
    // Checked here as well as in SetGuaranteedIndices, since this method can be called directly
    // and a pick needs a candidate.
    if (candidates.empty())
        throw Platform::Exception("A guaranteed reward was asked of a row with no element left to give");
    guaranteed.RewardIndexes.clear();
    guaranteed.RollIndexes = candidates;
    guaranteed.RewardIndexes.push_back(_random.Pick(std::span<const std::int32_t>(candidates)));
}

std::vector<Ecs::Lootbox::LootBoxId> DropboxSelectorModel::GetPossibleLootBoxes(const DropboxEntry& entry,
                                                                                bool hasAtLeastOneItem) {
    std::vector<Ecs::Lootbox::LootBoxId> result;
    // Each loot box has its own draw, so none, one or several can be chosen: chances 0.5 and 0.2
    // with draws 0.3 and 0.6 choose just the first.
    for (const PossibleDropboxSpin& spin : entry.PossibleLootboxes)
        if (_random.Value() <= spin.Chance) result.push_back(spin.LootboxId);
    if (result.empty() && hasAtLeastOneItem) result.push_back(GetRandomLootBox(entry, DefaultGrades()).Id);
    return result;
}

std::vector<Ecs::Lootbox::LootBoxId> DropboxSelectorModel::GetPossibleLootBoxesWithCount(const DropboxEntry& entry) {
    const std::vector<EGrade> grades = GetPossibleGrades(entry);
    std::vector<Ecs::Lootbox::LootBoxId> result;
    // A front grade beyond the default two means the opening count hit a RollsByGrade row, so a
    // loot box is forced in before the ordinary draws.
    if (grades.front() != EGrade::Common && grades.front() != EGrade::Uncommon)
        result.push_back(GetRandomLootBox(entry, grades).Id);
    // The forced loot box may win its own draw too; the Contains test keeps it from being listed
    // twice.
    for (const PossibleDropboxSpin& spin : entry.PossibleLootboxes)
        if (_random.Value() <= spin.Chance && !Contains(result, spin.LootboxId)) result.push_back(spin.LootboxId);
    if (result.empty()) result.push_back(GetRandomLootBox(entry, DefaultGrades()).Id);
    return result;
}

const Trade::LootBoxEntry& DropboxSelectorModel::GetRandomLootBox(const DropboxEntry& entry,
                                                                  const std::vector<EGrade>& grades) {
    if (entry.PossibleLootboxes.empty())
        throw Platform::Exception("The drop box '" + entry.Id.ToString() +
                                      "' has no possible loot box to force into an opening",
                                  "Give every Random and GuaranteedCountRarity drop box a possible loot box.");
    const Trade::LootBoxEntry* lootBox = nullptr;
    // The picks ignore spin.Chance and may repeat. The limit ends the search when no loot box has
    // a wanted grade; if one in four has, all 25 picks miss with probability 0.75^25, about
    // 0.0008.
    for (std::int32_t pick = 0; pick < RandomLootBoxPicks; ++pick) {
        const PossibleDropboxSpin& spin = _random.Pick(std::span<const PossibleDropboxSpin>(entry.PossibleLootboxes));
        lootBox = &DropboxLootboxes::Get(_lootBoxes, spin.LootboxId, entry.Id);
        if (Contains(grades, DropboxLootboxes::GetGrade(*lootBox, _items))) return *lootBox;
    }
    return *lootBox;
}

// Returns at least one grade on each path, which the caller's front() needs. The count must equal
// a row's RollCount exactly: with a row at 10, count 10 forces its grade, while 9 and 11 fall back
// to the defaults unless they have rows. It reads the counter and does not advance it.
std::vector<EGrade> DropboxSelectorModel::GetPossibleGrades(const DropboxEntry& entry) const {
    if (entry.DropboxType != EDropboxType::GuaranteedCountRarity) return DefaultGrades();
    const SharedEntity* player = _shared.Context().playerEntity();
    if (player == nullptr || !player->hasCountDropboxRewards()) return DefaultGrades();
    const std::int32_t* count = player->countDropboxRewards().Dictionary.Find(entry.Id);
    if (count == nullptr) return DefaultGrades();
    for (const Ui::Dropboxes::RollsByGrade& row : _settings.RollsByGrade)
        if (row.RollCount == *count) return {row.Grade};
    return DefaultGrades();
}

} // namespace Ui::Dropboxes
