/*
 * Takes an item apart into a third of its blueprint's ingredients, after the player confirms in a
 * popup. OpenDismantle works out the returns, tests the room for them and attaches Disassembly to
 * the button only if they fit; Disassembly then hands out the materials, reports, marks the item
 * destroyed and flags the containers as changed. ItemDismantleProvider is the thin front that
 * other code asks. GetIngredients fills one shared buffer, so its result holds only until the next
 * call.
 */
#include "items/use/repair/DismantleProcessor.h"

#include "ecs/Items/ItemsEntity.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "items/entities/containers/StorekeeperContextExtension.h"
#include "items/entities/durability/WearServices.h"
#include "items/entities/inventory/PlayerInventories.h"
#include "services/logging/D.h"
#include "ui/framework/popups/IPopupBuilder.h"
#include "ui/framework/popups/blocks/ButtonPopupBlock.h"
#include "ui/framework/popups/blocks/ClosePopupBlock.h"
#include "ui/framework/popups/blocks/IconPopupBlocks.h"
#include "ui/framework/popups/blocks/ItemPopupBlocks.h"
#include "ui/framework/popups/blocks/TextPopupBlock.h"
#include "world/stations/databases/BlueprintDatabase.h"

#include <algorithm>
#include <string>

namespace Ecs::Storekeeper {

using Zelk::Storekeeper::ItemAmount;
using Zelk::Storekeeper::ItemId;

DismantleProcessor::DismantleProcessor(const DismantleProcessorNeeds& needs) : Keeps(needs) {
    _buffer.reserve(MaxKinds);
}

// Tells only that a blueprint exists; GetIngredients can still come back empty for the same item,
// for instance when every quantity is 2 or less.
bool DismantleProcessor::HasIngredients(const ItemId& item) const { return _blueprints.Find(item) != nullptr; }

const DismantleProcessor::Pairs& DismantleProcessor::GetIngredients(const ItemsEntity& item) {
    _buffer.clear();
    const ItemId& id = item.itemId().Id;
    const ::Blueprints::BlueprintRef blueprint = _blueprints.Find(id);
    if (blueprint == nullptr) return _buffer;
    const std::int32_t level = blueprint->GetLevel(id);
    if (level < 0) {
        D::Warning("[DismantleProcessor]",
                   "The blueprint of " + id.Value() + " makes it at no level: nothing comes back");
        return _buffer;
    }
    for (const ::Blueprints::Ingredient& ingredient : blueprint->Levels[static_cast<std::size_t>(level)].Ingredients) {
        // The limit counts the kinds kept, so skipped ingredients don't use it up, and the buffer
        // never outgrows what the constructor reserved.
        if (_buffer.size() >= MaxKinds) break;
        // One or two pieces give nothing back. Above that the third is rounded down: 3 and 5 give
        // 1, 8 gives 2, 10 gives 3.
        if (ingredient.Quantity <= 2) continue;
        const auto third = static_cast<std::int32_t>(static_cast<double>(ingredient.Quantity) / 3.0);
        _buffer.emplace_back(ingredient.Item, std::max(third, 1));
    }
    return _buffer;
}

bool DismantleProcessor::IsEnoughSpace(std::span<const ItemAmount> pairs) {
    // An item that gives nothing back needs no room, so it can be taken apart even with a full
    // inventory. Without a Compound container the answer for anything else is no.
    if (pairs.empty()) return true;
    const StorekeeperEntity* compound =
        StorekeeperContextExtension::FindContainerByType(_storekeeper, EContainerType::Compound);
    if (compound == nullptr) return false;
    return _stacks.IsEnoughSpace(compound->container().Id, pairs);
}

void DismantleProcessor::OpenDismantle(ItemsEntity& item) {
    using namespace Ui::Popup;
    _popup.Create();
    IconPopupBlockBuilderExtension::AddIcon(_popup, EIconBlockPosition::TopCenter)
        .SetIcon(item.hasIconId() ? item.iconId().Value : item.itemId().Id.Value());
    LabelPopupBlockBuilderExtension::AddLabel(_popup, ETextBlockPosition::MiddleCenterCaption).SetLabel(CaptionKey);
    ClosePopupBlockBuilderExtension::AddCloseButton(_popup, true, ECloseButtonBlockPosition::TopRight).ShowButton(true);
    LabelPopupBlockBuilderExtension::AddLabel(_popup, ETextBlockPosition::BottomLeftHalf).SetLabel(DescriptionKey);

    // The confirmation keeps its own copy: the buffer is refilled by the next look at any item.
    Pairs pairs = GetIngredients(item);
    // The room is tested once, as the popup opens. It may have shrunk by the time of the click,
    // which is why Disassembly handles leftovers itself.
    const bool fits = IsEnoughSpace(pairs);
    ButtonPopupBuilder button =
        ButtonPopupBlockBuilderExtension::AddButton(_popup, EPopupButtonType::Button, EButtonBlockPosition::Bottom);
    if (fits) {
        // The creation index tells this item from a later one that reuses the same entity object,
        // which the pointer alone can't do.
        const int creation = item.creationIndex();
        // The action holds a bare pointer to this processor, so the processor must outlive the
        // open popup.
        button.SetLabel(ConfirmKey, false)
            .SetStyle(Ui::Styles::EUiButtonType::Orange)
            .SetAction([this, given = pairs, target = &item, creation] {
                // The item may have gone while the popup was open; its entity is then another's.
                if (!target->isEnabled() || target->creationIndex() != creation || target->isDestroyed()) {
                    D::Warning("[DismantleProcessor]", "The item to take apart is gone: nothing is given");
                    return;
                }
                Disassembly(given, *target);
            });
    } else {
        // No action is set here, so pressing the button can't start the dismantling.
        button.SetLabel(NoSpaceKey, false).SetStyle(Ui::Styles::EUiButtonType::BlackGray);
    }
    for (const ItemAmount& pair : pairs) {
        CountItemPopupBlockBuilderExtension::AddCountItem(_popup, ECountItemBlockPosition::BottomHalfRight)
            .SetIcon(pair.first.Value())
            .SetCount(pair.second);
    }
    StarsBlockBuilderExtension::AddStars(_popup, EStarsBlockPosition::BehindIcon)
        .SetCount(item.hasLevel() ? item.level().Value : 0)
        .SetIconId(StarIcon);
    _popup.Flush(true, false);
}

void DismantleProcessor::Disassembly(std::span<const ItemAmount> pairs, ItemsEntity& item) {
    // The room was checked over the combined inventory, where a stack may split between pockets
    // and backpack; what one container alone can't take goes there.
    const StorekeeperEntity* compound =
        StorekeeperContextExtension::FindContainerByType(_storekeeper, EContainerType::Compound);
    for (const ItemAmount& pair : pairs) {
        // Each step passes on what it couldn't place: of 5 pieces, if Add leaves 2 and PutAny
        // leaves 1, that last piece is logged and not given. The loop goes on with the other
        // kinds.
        const AddResult added = _inventory.Add(pair.first, pair.second);
        std::int32_t left = added.Left;
        if (left > 0 && compound != nullptr) left = _stacks.PutAny(compound->container().Id, pair.first, left).second;
        if (left > 0) {
            D::Error("[DismantleProcessor]", "No room for " + std::to_string(left) + " of " + pair.first.Value());
        }
    }
    _analytics.OnDismantle(item.itemId().Id);
    item.isDestroyed(true);
    if (StorekeeperEntity* pockets =
            StorekeeperContextExtension::FindContainerByType(_storekeeper, EContainerType::Pockets)) {
        // Both containers are flagged, as the item may have been in either. The backpack is looked
        // up through the pockets' owner, and its flag is also what RemoveBrokenEmptyBackpackSystem
        // reacts to.
        pockets->isChanged(true);
        if (pockets->hasOwner()) {
            if (StorekeeperEntity* backpack = StorekeeperContextExtension::FindContainer(
                    _storekeeper, pockets->owner().Id, EContainerType::Backpack)) {
                backpack->isChanged(true);
            }
        }
    }
}

bool ItemDismantleProvider::IsDismantable(const ItemsEntity& item) {
    // Whether the item is broken plays no part here; a caller that cares has to test it
    // separately.
    return item.hasItemId() && _dismantle.HasIngredients(item.itemId().Id);
}

bool ItemDismantleProvider::IsRepairable(const ItemsEntity& item) { return item.isBroken() && item.isRepairable(); }

// Only opens the popup: the item stays untouched until the player confirms.
void ItemDismantleProvider::Dismantle(ItemsEntity& item) { _dismantle.OpenDismantle(item); }

} // namespace Ecs::Storekeeper
