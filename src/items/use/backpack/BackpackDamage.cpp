/*
 * Breaks cells of the worn bag at a death and takes away a bag that has become useless. On death
 * the processor finds the equipped bag, Broke adds random intact indexes to its broken list and
 * reports them, and the count is left as a named notice in the Shared context. Removal is a
 * separate path: a changed Backpack container wakes the reactive system, which asks the remover
 * for its reasons against, then removes the bag, shows a popup and reports. The two paths meet
 * only in the broken list stored on the bag's entity.
 */
#include "items/use/backpack/BackpackDamage.h"

#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Storekeeper/StorekeeperMatcher.h"
#include "items/entities/containers/StorekeeperContextExtension.h"
#include "services/analytics/IAnalytics.h"
#include "services/analytics/WholeTotal.h"
#include "services/analytics/statistics/IStatistics.h"
#include "ui/framework/popups/IPopupBuilder.h"
#include "ui/framework/popups/blocks/ButtonPopupBlock.h"
#include "ui/framework/popups/blocks/ClosePopupBlock.h"
#include "ui/framework/popups/blocks/IconPopupBlocks.h"
#include "ui/framework/popups/blocks/TextPopupBlock.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace Ecs::Storekeeper {

namespace {

using Zelk::Storekeeper::ICell;

// The first cell of the owner's spine, where the bag hangs; none without one.
ICell* BackpackSlot(StorekeeperContext& storekeeper, InstanceId owner) {
    // The returned pointer is borrowed from the container's cell array, so it must not be kept
    // once that array may have changed.
    StorekeeperEntity* spine = StorekeeperContextExtension::FindContainer(storekeeper, owner, EContainerType::Spine);
    if (spine == nullptr || !spine->hasCells() || !spine->cells().Array || spine->cells().Array->empty())
        return nullptr;
    return spine->cells().Array->front().get();
}

} // namespace

} // namespace Ecs::Storekeeper

namespace Ecs::Analytics {

void BackpackAnalytics::SendBrokenCells(std::int32_t count) {
    // The counter is raised before it is read, so the total sent includes this count: from 7, a
    // count of 3 sends 10.
    _statistics.IncrementValue(BrokenCellsKey, count);
    _analytics.Create("Progress")
        .SubEvent("Backpack")
        .SetParameter("BrokenSlots", WholeTotal(_statistics.GetEntry(BrokenCellsKey).Total))
        .Flush();
}

void BackpackAnalytics::SendBrokenBackpacks(std::int32_t count) {
    _statistics.IncrementValue(BrokenBackpacksKey, count);
    // Same event and sub-event as the broken cells; only the parameter name tells the two reports
    // apart.
    _analytics.Create("Progress")
        .SubEvent("Backpack")
        .SetParameter("BrokenBackpack", WholeTotal(_statistics.GetEntry(BrokenBackpacksKey).Total))
        .Flush();
}

} // namespace Ecs::Analytics

namespace Ecs::Storekeeper {

BackpackDamageProcessor::BackpackDamageProcessor(const BackpackDamageProcessorNeeds& needs) : Keeps(needs) {
    Cells.reserve(20);
}

bool BackpackDamageProcessor::IsUnbreakable(const ItemsEntity* backpack) {
    // No backpack counts as unbreakable, which lets callers dereference the pointer after this
    // single test.
    return backpack == nullptr || backpack->isUnbreakable() || backpack->isNotLostAtDeath();
}

// A kind unknown to the cloth table, an empty entry or a missing parameter all give 0, so such a
// bag loses nothing at a death.
std::int32_t BackpackDamageProcessor::CountToBreak(const Zelk::Storekeeper::ItemId& id) const {
    if (!_cloth.Has(id)) return 0;
    const auto& cloth = _cloth.Get(id);
    if (!cloth) return 0;
    const auto* parameter = cloth->FindParameter(::Storekeeper::Clothes::EClothParameter::SlotsBrokeOnDeath);
    if (parameter == nullptr) return 0;
    // Truncated toward zero; a table value out of the int range (or not a number) breaks nothing.
    const float amount = std::trunc(parameter->Amount);
    // The negated comparison also catches NaN, which fails every ordering test. The upper limit
    // keeps the cast below within range, as converting a float too large for the integer is
    // undefined. An amount of 2.9 has become 2 by now.
    if (!(amount >= 0.0f) || amount > static_cast<float>(std::numeric_limits<std::int32_t>::max() / 2)) return 0;
    return static_cast<std::int32_t>(amount);
}

// This is the kind's amount and ignores how many cells are still intact: with an amount of 3 and
// one intact cell it returns 3, while Broke would return 1.
std::int32_t BackpackDamageProcessor::GetCellsCountToBreak(const ItemsEntity* backpack) {
    if (IsUnbreakable(backpack) || !backpack->hasItemId()) return 0;
    return CountToBreak(backpack->itemId().Id);
}

std::int32_t BackpackDamageProcessor::GetUnbrokenCell(std::int32_t size, const std::vector<std::int32_t>& broken) {
    // With size 5 and broken {1, 3, 3, 9} the candidates are 0, 2 and 4. A size of 0 or less
    // leaves none and ends in -1.
    Cells.clear();
    for (std::int32_t index = 0; index < size; ++index) {
        if (std::find(broken.begin(), broken.end(), index) == broken.end()) Cells.push_back(index);
    }
    // The candidates themselves are counted: a stored list with a repeat or an index beyond the
    // size must not make the intact cells look fewer than they are.
    if (Cells.empty()) return -1;
    // Relies on Range leaving out its upper bound: a result equal to the size would read past the
    // end of the candidates.
    const std::int32_t pick = Cells[static_cast<std::size_t>(_random.Range(0, static_cast<int>(Cells.size())))];
    Cells.clear();
    return pick;
}

// Works on a copy of the list and hands the entity a fresh shared list after each pick, so a
// holder of the earlier pointer doesn't see it change. With size 4, broken {0} and a count of 5,
// three cells break and 3 is returned.
std::int32_t BackpackDamageProcessor::Broke(ItemsEntity* backpack) {
    if (IsUnbreakable(backpack) || !backpack->hasItemId()) return 0;
    const std::int32_t count = CountToBreak(backpack->itemId().Id);
    const std::int32_t size = backpack->hasBackpackSize() ? backpack->backpackSize().Value : 0;
    std::vector<std::int32_t> broken;
    if (backpack->hasBrokenCells() && backpack->brokenCells().List) broken = *backpack->brokenCells().List;
    std::int32_t done = 0;
    for (std::int32_t i = 0; i < count; ++i) {
        const std::int32_t cell = GetUnbrokenCell(size, broken);
        if (cell < 0) {
            // A bag with no intact cell left returns without a report, whereas a kind whose count
            // is 0 skips the loop and does report 0.
            if (done == 0) return 0;
            break;
        }
        broken.push_back(cell);
        ++done;
        backpack->ReplaceBrokenCells(std::make_shared<std::vector<std::int32_t>>(broken));
    }
    _analytics.SendBrokenCells(done);
    return done;
}

// Unlike the entity overload, this one appends to the entry's own list in place, so whoever shares
// that pointer sees the new cells, and it sends no report. A missing list is created even if
// nothing breaks.
std::int32_t BackpackDamageProcessor::Broke(Saves::ItemSaveEntry& entry) {
    const std::int32_t count = CountToBreak(entry.Id);
    if (!entry.BrokenCells) entry.BrokenCells = std::make_shared<std::vector<std::int32_t>>();
    std::int32_t done = 0;
    for (std::int32_t i = 0; i < count; ++i) {
        const std::int32_t cell = GetUnbrokenCell(entry.BackpackSize, *entry.BrokenCells);
        if (cell < 0) break;
        entry.BrokenCells->push_back(cell);
        ++done;
    }
    return done;
}

void BackpackDamageDeathProcessor::Process() {
    SharedContext& shared = _shared.Context();
    SharedEntity* notice = GetEntityWithName(shared, NoticeName);
    GameEntity* player = _game.playerEntity();
    // Without a player, an id or a worn bag this stays null; Broke takes that and returns 0, which
    // leads to the branch that retires an old notice.
    ItemsEntity* backpack = player != nullptr && player->hasId()
                                ? _equipment.GetEquippedCloth(player->id().Value, Ecs::Shared::ECloth::Bag)
                                : nullptr;
    const std::int32_t count = _damage.Broke(backpack);
    // The notice's name is unique in the Shared context, so a notice the base has not shown yet is
    // taken over rather than a second one refused: it shows the last death's count.
    if (count > 0) {
        if (notice == nullptr) {
            notice = shared.CreateEntity();
            notice->AddName(NoticeName);
        }
        notice->ReplaceFloat(static_cast<float>(count));
        notice->isActive(true);
        // Takes back a destruction mark that an earlier death may have left on the reused notice,
        // which would otherwise go along with the new count.
        notice->isDestroyed(false);
    } else if (notice != nullptr) {
        // Nothing broke this time, so a count left over from an earlier death must not be shown
        // for this one.
        notice->isDestroyed(true);
    }
}

// Collects the reasons as flags instead of stopping at the first, so a bag that holds something
// and has intact cells gets NotEmpty and HasIntact, 1 | 2 = 3. Only a missing bag returns early,
// with Container still null. Nothing is changed here.
BackpackRemoveData RemoveBrokenBackpackProcessor::CanRemove(InstanceId owner) {
    BackpackRemoveData data;
    ICell* cell = BackpackSlot(_storekeeper, owner);
    data.AddCell(cell);
    ItemsEntity* item =
        cell != nullptr && !cell->IsEmpty() ? GetEntityWithItemInstanceId(_items, cell->Item()) : nullptr;
    if (item == nullptr) return data.AddResult(EBackpackRemoveResult::NotExist);
    StorekeeperEntity* container =
        StorekeeperContextExtension::FindContainer(_storekeeper, owner, EContainerType::Backpack);
    data.AddItem(item).AddContainer(container);
    if (container != nullptr && container->hasCells() && container->cells().Array) {
        for (const auto& held : *container->cells().Array) {
            if (held && held->Quantity() > 0) {
                data.AddResult(EBackpackRemoveResult::NotEmpty);
                break;
            }
        }
    }
    const std::int32_t size = item->hasBackpackSize() ? item->backpackSize().Value : 0;
    const std::size_t broken =
        item->hasBrokenCells() && item->brokenCells().List ? item->brokenCells().List->size() : 0;
    // Signed 64-bit arithmetic keeps a list longer than the size from wrapping to a huge positive
    // number: 4 - 5 is -1 and sets no flag. Size 6 with four entries leaves 2 and sets HasIntact.
    if (static_cast<std::int64_t>(size) - static_cast<std::int64_t>(broken) > 0)
        data.AddResult(EBackpackRemoveResult::HasIntact);
    if (item->hasCellSettings() && item->cellSettings().List && !item->cellSettings().List->empty())
        data.AddResult(EBackpackRemoveResult::HasLocked);
    return data;
}

// Doesn't look at the result flags, so callers must have seen Success from CanRemove first. The
// listeners run before the cell is emptied, while the bag is still bound to its slot.
BackpackRemoveData& RemoveBrokenBackpackProcessor::Remove(BackpackRemoveData& data) {
    if (data.Item != nullptr && data.Item->hasOwner()) {
        const InstanceId owner = data.Item->owner().Id;
        for (IClothChangeListener* listener : _listeners) listener->Remove(*data.Item, owner);
    }
    if (data.Cell != nullptr && !data.Cell->IsEmpty()) data.Cell->Remove(1);
    return data;
}

bool RemoveBrokenBackpackProcessor::TryRemove(InstanceId owner, BackpackRemoveData& data) {
    // The data is filled in on failure too, so the caller can read from its flags why the bag
    // stays.
    data = CanRemove(owner);
    if (data.BackpackRemoveResult != EBackpackRemoveResult::Success) return false;
    Remove(data);
    return true;
}

RemoveBrokenEmptyBackpackSystem::RemoveBrokenEmptyBackpackSystem(const RemoveBrokenEmptyBackpackSystemNeeds& needs,
                                                                 StorekeeperContext& storekeeper)
    : AReactiveSystem(storekeeper.CreateCollector(StorekeeperMatcher::Changed())), Keeps(needs) {}

bool RemoveBrokenEmptyBackpackSystem::Filter(StorekeeperEntity* entity) {
    // The flag is tested again because it may have been cleared since the collector picked the
    // entity up.
    return entity->isChanged() && entity->hasContainerType() &&
           entity->containerType().Value == EContainerType::Backpack;
}

void RemoveBrokenEmptyBackpackSystem::React(std::vector<StorekeeperEntity*>& entities) {
    for (StorekeeperEntity* container : entities) {
        if (!container->hasOwner()) continue;
        // TryRemove in two steps, so that the bag's id is read before it goes: removing the last
        // one unbinds its entity from the cell.
        BackpackRemoveData data = _remover.CanRemove(container->owner().Id);
        if (data.BackpackRemoveResult != EBackpackRemoveResult::Success || data.Item == nullptr) continue;
        const Zelk::Storekeeper::ItemId backpack = data.Item->itemId().Id;
        _remover.Remove(data);
        ShowPopup(backpack);
        _analytics.SendBrokenBackpacks(1);
    }
}

void RemoveBrokenEmptyBackpackSystem::ShowPopup(const Zelk::Storekeeper::ItemId& backpack) {
    using namespace Ui::Popup;
    _popup.Create();
    IconPopupBlockBuilderExtension::AddIcon(_popup, EIconBlockPosition::TopCenter).SetIcon(backpack.Value());
    LabelPopupBlockBuilderExtension::AddLabel(_popup, ETextBlockPosition::MiddleCenterCaption).SetLabel(CaptionKey);
    LabelPopupBlockBuilderExtension::AddLabel(_popup, ETextBlockPosition::BottomCenter).SetLabel(DescriptionKey);
    // The button gets no action of its own: the bag is already gone when the popup opens, so there
    // is nothing left to confirm.
    ButtonPopupBlockBuilderExtension::AddButton(_popup, EPopupButtonType::Button, EButtonBlockPosition::Bottom)
        .SetLabel(OkKey, false);
    ClosePopupBlockBuilderExtension::AddCloseButton(_popup, true, ECloseButtonBlockPosition::TopRight);
    _popup.Flush(false, false);
}

} // namespace Ecs::Storekeeper
