/*
 * Turns a drop box's table entry into its description, its grade names and its odds per grade, and
 * passes on the number held and the button block. Texts and odds share one path: the id fetches
 * the entry, each possible spin leads to a loot box, and that loot box's grade is matched against
 * the fixed list in Grades. Nothing is cached, so each call reads the databases again.
 */
#include "ui/inventory/dropboxes/DropboxUiHelper.h"

#include "core/strings/StringExtensions.h"
#include "economy/store/assets/LootBoxDatabase.h"
#include "items/storekeeper/ItemServices.h"
#include "services/localization/ILocalization.h"
#include "ui/framework/windows/common/BackButtonPanels.h"
#include "ui/framework/windows/common/CurrencyPanel.h"
#include "ui/framework/windows/common/StorageButtonPanel.h"
#include "ui/inventory/dropboxes/DropboxLootboxes.h"
#include "ui/inventory/dropboxes/IDropboxController.h"

#include <algorithm>
#include <cmath>

namespace Ui::Dropboxes {

using Zelk::Storekeeper::EGrade;

// Built on the first call and shared afterwards. Its order is the order of the records from
// GetGradeChances.
const std::vector<EGrade>& DropboxUiHelper::Grades() {
    static const std::vector<EGrade> grades{EGrade::Uncommon, EGrade::Rare, EGrade::Epic, EGrade::Legendary};
    return grades;
}

// Keeps no count of calls, so blocks do not nest: a single false frees all three buttons however
// many times true was passed before.
void DropboxUiHelper::SwitchButtonsBlocked(bool blocked) const {
    _backButton.IsButtonBlocked.Value(blocked);
    _currencyPanel.CurrencyButtonBlocked.Value(blocked);
    _storageButton.StorageButtonBlocked.Value(blocked);
}

std::int32_t DropboxUiHelper::GetDropboxCount(const DropboxId& id) const { return _controller.GetDropboxCount(id); }

std::string DropboxUiHelper::GetDropboxDescription(const DropboxId& id) const {
    const DropboxEntry entry = _dropboxes.Get(id);
    const std::string domain = "Ui.Lootboxes." + std::string(ToString(entry.DropboxType));
    const std::string format = _localization.Find(domain, "Description").Str();
    // A Random box fills its text with a number, the others with grade names. With 9 possible loot
    // boxes the number is 6, with 4 it is 4.
    if (entry.DropboxType == EDropboxType::Random)
        return Zelk::Extensions::StringExtensions::FormatFrom(format,
                                                              std::min(entry.PossibleCount(), MostDescribedLootboxes));
    return Zelk::Extensions::StringExtensions::FormatFrom(format, GetBuiltGradeTexts(entry));
}

std::string DropboxUiHelper::GetBuiltGradeTexts(const DropboxEntry& entry) const {
    std::vector<EGrade> collected;
    for (const PossibleDropboxSpin& spin : entry.PossibleLootboxes) {
        const EGrade grade =
            DropboxLootboxes::GetGrade(DropboxLootboxes::Get(_lootBoxes, spin.LootboxId, entry.Id), _items);
        const std::vector<EGrade>& named = Grades();
        // A loot box whose grade is not in the list adds no name; the next check keeps a repeated
        // grade from being named twice.
        if (std::find(named.begin(), named.end(), grade) == named.end()) continue;
        if (std::find(collected.begin(), collected.end(), grade) != collected.end()) continue;
        collected.push_back(grade);
    }
    // Spins graded Epic, Rare, Epic are collected as Epic, Rare; the sort then orders them by enum
    // value.
    std::stable_sort(collected.begin(), collected.end());
    std::string texts;
    for (const EGrade grade : collected) {
        if (!texts.empty()) texts += '/';
        texts += _localization.Find("Ui.Lootboxes.Grade." + Zelk::Storekeeper::ToString(grade) + ".Name").Str();
    }
    return texts;
}

std::vector<ItemChanceByGrade> DropboxUiHelper::GetGradeChances(const DropboxId& id) const {
    const DropboxEntry entry = _dropboxes.Get(id);
    std::vector<ItemChanceByGrade> chances;
    // The chance starts at 1 because it is a running product of misses. A grade that no spin
    // matches keeps 1 and so ends as 0 percent.
    for (const EGrade grade : Grades()) chances.push_back({grade, 1.0f, 0});
    for (const PossibleDropboxSpin& spin : entry.PossibleLootboxes) {
        const EGrade grade =
            DropboxLootboxes::GetGrade(DropboxLootboxes::Get(_lootBoxes, spin.LootboxId, entry.Id), _items);
        for (ItemChanceByGrade& chance : chances) {
            if (chance.Grade != grade) continue;
            // Multiplies in the chance that this spin misses. Two Rare spins of 0.5 and 0.2 leave
            // 0.5 * 0.8 = 0.4, which becomes 60 percent below.
            chance.ChancePercent *= 1.0f - spin.Chance;
            ++chance.ItemCount;
        }
    }
    // What stays is the chance that no loot box of the grade joins; turned into the percentage that
    // one does, rounded half to even (the default rounding mode).
    for (ItemChanceByGrade& chance : chances)
        if (std::fabs(chance.ChancePercent) >= 0.01f)
            chance.ChancePercent = std::nearbyint((1.0f - chance.ChancePercent) * 100.0f);
    return chances;
}

} // namespace Ui::Dropboxes
