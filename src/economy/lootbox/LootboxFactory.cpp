/*
 * Builds the loot-crate slot entities and puts crates into them. At start Initialize reads the
 * stored record, Load turns its entries into slots through Create, and CreateDefault adds empty
 * slots until there are LootboxSlotCount. From then on TryGiveLootbox reuses those entities: it
 * looks for a free one, draws a row by chance and lets Fill overwrite the slot's components. A
 * slot counts as free while it has no product alias, so the alias has to come and go together with
 * the crate.
 */
#include "economy/lootbox/LootboxFactory.h"

#include "core/collections/ListExtensions.h"
#include "core/ids/InstanceIdGenerator.h"
#include "economy/lootbox/LootboxContextExtensions.h"
#include "economy/lootbox/LootboxSave.h"
#include "economy/store/assets/LootCrateDatabase.h"
#include "ecs/Lootbox/LootboxContext.h"
#include "ecs/Lootbox/LootboxEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "persistence/dataservice/IDataService.h"
#include "persistence/dataservice/ILoadReport.h"
#include "persistence/saves/RecordBackup.h"
#include "platform/core/Exception.h"
#include "services/logging/D.h"

#include <memory>
#include <span>
#include <string>

namespace Ecs::Lootbox {

namespace {

constexpr const char* Tag = "[LootboxFactory]";

// The slot keeps its own list: the rows are the table's and stay as they are.
std::shared_ptr<std::vector<LootBoxId>> ContentOf(const Trade::LootCrateEntry& row) {
    // Copies the row's list, so a change to the slot's content can't reach the table.
    return std::make_shared<std::vector<LootBoxId>>(row.Content);
}

} // namespace

LootboxEntity& LootboxFactory::Create(const LootCrateId& id, std::int32_t index, Ui::Styles::ELootCrateState state) {
    LootboxContext& context = _lootbox.Context();
    LootboxEntity& slot = *context.CreateEntity();
    slot.AddId(Gaming::InstanceIdGenerator::GetNext());
    // An empty id adds no crate component, and the save later skips such a slot.
    if (!id.Value().empty()) slot.AddLootCrateId(id);
    slot.AddLootCrateState(state);
    slot.AddIndex(index);
    const Trade::LootCrateEntry* row = id.Value().empty() ? nullptr : _crates.Get(id);
    if (row == nullptr) {
        // These are the values Reset leaves too, so a slot made empty and one emptied later look
        // the same.
        slot.AddDuration(-1.0f);
        slot.AddGrade(Zelk::Storekeeper::EGrade::None);
        return slot;
    }
    slot.AddDuration(static_cast<float>(row->Duration));
    slot.AddGrade(row->Grade);
    slot.AddLootboxContent(ContentOf(*row));
    slot.AddProductAlias(row->ProductAliasId);
    return slot;
}

LootboxEntity& LootboxFactory::CreateEmpty(std::int32_t index, Ui::Styles::ELootCrateState state) {
    LootboxEntity& slot = *_lootbox.Context().CreateEntity();
    slot.AddId(Gaming::InstanceIdGenerator::GetNext());
    slot.AddLootCrateState(state);
    slot.AddIndex(index);
    slot.AddDuration(-1.0f);
    slot.AddGrade(Zelk::Storekeeper::EGrade::None);
    return slot;
}

bool LootboxFactory::HasEmptyLootbox() const { return GetEmptyLootbox() != nullptr; }

// The test is the alias, not the state: Fill sets it and Reset removes it, so a crate still
// waiting, running or holding unclaimed loot keeps its slot taken.
LootboxEntity* LootboxFactory::GetEmptyLootbox() const {
    for (LootboxEntity* slot : _lootbox.Context()) {
        if (!slot->hasProductAlias()) return slot;
    }
    return nullptr;
}

LootboxEntity* LootboxFactory::TryGiveLootbox(Zelk::Storekeeper::EGrade grade) {
    LootboxEntity* slot = GetEmptyLootbox();
    // Checked before the rows, so full slots cost no random draw and log nothing.
    if (slot == nullptr) return nullptr;
    const std::vector<const Trade::LootCrateEntry*>& rows = _crates.Get(grade);
    if (rows.empty()) {
        D::Error(Tag, "No loot crate of grade [" + std::to_string(static_cast<int>(grade)) + "]");
        return nullptr;
    }
    // The picker wants pointers to the probability interface, so each row pointer is converted;
    // the order is kept, which lets the chosen position index rows as well.
    const std::vector<const Zelk::Extensions::IProbability*> weighted(rows.begin(), rows.end());
    const std::size_t chosen = Zelk::Extensions::ListExtensions::GetByProbability(
        std::span<const Zelk::Extensions::IProbability* const>(weighted), _random);
    return &FillLootbox(*slot, *rows[chosen]);
}

LootboxEntity& LootboxFactory::FillLootbox(LootboxEntity& slot, const Trade::LootCrateEntry& row) {
    return LootboxContextExtensions::Fill(slot, row);
}

void LootboxLoadProcessor::Initialize() {
    LootboxSave save;
    try {
        save = _dataService.GetObject<LootboxSave>(LootboxSave::Key, LootboxSave{});
    } catch (const Platform::DataException& error) {
        D::Error("[LootboxLoadProcessor]",
                 std::string("Can't read the record [") + LootboxSave::Key + "]: " + error.what());
        // Put aside now, because the next save writes under the same key.
        Saves::KeepTextBackup(_dataService, LootboxSave::Key);
        // With an empty list Load goes straight to CreateDefault, and the player starts with empty
        // slots.
        save = LootboxSave{};
    }
    Load(save);
}

// The index moves on just for entries that are loaded, so a skipped one leaves no gap. Stored
// crates A, unknown, B give A slot 0 and B slot 1, and CreateDefault(2) then makes slots 2 and 3.
void LootboxLoadProcessor::Load(const LootboxSave& save) {
    std::int32_t index = 0;
    bool skipped = false;
    for (const LootboxSaveEntry& entry : save.List) {
        if (index >= LootboxSlotCount) {
            D::Error("[LootboxLoadProcessor]", std::string("More crates than slots in [") + LootboxSave::Key + "]: [" +
                                                   entry.Id.Value() + "] is not loaded");
            _report.Dropped("the crate " + entry.Id.Value() + " of " + LootboxSave::Key + ", beyond its slots");
            skipped = true;
            continue;
        }
        if (entry.Id.Value().empty() || _factory.Crates().Get(entry.Id) == nullptr) {
            D::Error("[LootboxLoadProcessor]",
                     std::string("The stored crate [") + entry.Id.Value() + "] has no crate row: it is not loaded");
            _report.Dropped("the crate " + entry.Id.Value() + " of " + LootboxSave::Key + ", which names no crate");
            skipped = true;
            continue;
        }
        LootboxEntity& slot = _factory.Create(entry.Id, index++, entry.State);
        // The stored -1 means no running opening. Added as a Timestamp it would read as an end
        // already passed, and the timestamp check would turn the slot ReadyToOpen.
        if (entry.Timestamp > 0.0) slot.AddTimestamp(entry.Timestamp);
        slot.AddIngredients(entry.Items);
    }
    // The skipped crates are not written again by the next save: their record stays once aside.
    if (skipped) Saves::KeepTextBackup(_dataService, LootboxSave::Key);
    // After four loaded crates the index is 4 and no empty slot is added.
    CreateDefault(index);
}

void LootboxLoadProcessor::CreateDefault(std::int32_t startFrom) {
    for (std::int32_t index = startFrom; index < LootboxSlotCount; ++index)
        _factory.CreateEmpty(index, Ui::Styles::ELootCrateState::Empty);
}

} // namespace Ecs::Lootbox
