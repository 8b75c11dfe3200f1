/*
 * Carries a tap on a locked cell through to a larger backpack or chest. The popup controller finds
 * the item or container behind the cell, fills an Entry and shows a popup whose buy buttons hold a
 * copy of that entry. A tapped button goes through the entry's callback to IUnlockCells, which
 * asks the store to buy and continues in the store's answer. On success the target is looked up
 * again by id, its locked cells are lowered, the outcome leaves the trade inventory, the size
 * grows and the report is sent. A broken state throws while opening; a target that vanished before
 * the answer is logged.
 */
#include "ui/inventory/window/UnlockCells.h"

#include "services/analytics/IAnalytics.h"
#include "economy/store/analytics/CohortAnalytics.h"
#include "economy/store/analytics/PurchaseCurrencyAnalytics.h"

#include "core/strings/StringExtensions.h"
#include "economy/adverts/RewardedAdvertiseProviders.h"
#include "economy/store/IProduct.h"
#include "economy/store/keys/EProductCategory.h"
#include "economy/store/keys/IInventory.h"
#include "economy/store/products/ProductDatabases.h"
#include "ecs/ContextProviders.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedContextExtensions.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "items/entities/containers/StorekeeperContextExtension.h"
#include "items/storekeeper/ICell.h"
#include "platform/core/Exception.h"
#include "services/localization/IBbCodeFormatter.h"
#include "services/logging/D.h"
#include "ui/framework/popups/IPopupBuilder.h"
#include "ui/framework/popups/blocks/ButtonPopupBlock.h"
#include "ui/framework/popups/blocks/ClosePopupBlock.h"
#include "ui/framework/popups/blocks/IconPopupBlocks.h"
#include "ui/framework/popups/blocks/TextPopupBlock.h"
#include "ui/framework/windows/common/IShopOpener.h"

#include <algorithm>
#include <string>
#include <utility>

namespace Ui::Organizers {

using Ecs::Storekeeper::EContainerType;
using Ecs::Storekeeper::StorekeeperContextExtension;

namespace {

// Adds up quantities, not entries: two entries of the same kind with quantities 3 and 2 give 5. A
// null list gives 0.
std::int32_t CountOf(const std::shared_ptr<std::vector<Ecs::ContainerCell>>& settings, EContainerCellType type) {
    std::int32_t count = 0;
    if (settings)
        for (const Ecs::ContainerCell& entry : *settings)
            if (entry.Type == type) count += entry.Quantity;
    return count;
}

// Works for both storekeeper and item entities, since a container and a backpack item expose their
// cell settings through the same accessors. No settings means nothing is locked.
template <typename TEntity>
std::int32_t LockedOf(const TEntity& entity, EContainerCellType type) {
    return entity.hasCellSettings() ? CountOf(entity.cellSettings().List, type) : 0;
}

// The kind decides which locked cells are counted and later removed, so there is no fallback: a
// cell without one throws before any popup is built.
EContainerCellType CellTypeOf(const DuderoEntity& cell) {
    if (!cell.hasContainerCellType())
        throw Platform::Exception("[UnlockCellsPopupController] the cell '" +
                                  (cell.hasName() ? cell.name().Value : std::string()) + "' names no cell kind");
    return cell.containerCellType().Type;
}

// A cell without an alias yields a default id, which is passed on to the product lookup as it is.
Trade::ProductAliasId AliasOf(const DuderoEntity& cell) {
    return cell.hasProductAlias() ? cell.productAlias().Id : Trade::ProductAliasId();
}

} // namespace

// --- Popup ---

void UnlockCellsPopupController::OnUnlock(DuderoEntity& cell, GameEntity& agent) {
    if (!agent.hasId()) throw Platform::Exception("[UnlockCellsPopupController] the agent has no id");
    // The path goes from the agent to its spine container, to the item in that container's first
    // cell, to the item's entity. The locked cells are counted on that item, not on the spine
    // container.
    StorekeeperEntity& spine =
        StorekeeperContextExtension::GetContainer(_storekeeper, agent.id().Value, EContainerType::Spine);
    const auto& cells = spine.cells().Array;
    if (!cells || cells->empty() || !(*cells)[0] || (*cells)[0]->IsEmpty())
        throw Platform::Exception("[UnlockCellsPopupController] the agent wears no backpack");
    const ItemsEntity* backpack = GetEntityWithItemInstanceId(_items, (*cells)[0]->Item());
    if (backpack == nullptr) {
        throw Platform::Exception("[UnlockCellsPopupController] the worn backpack " + (*cells)[0]->Item().ToString() +
                                  " has no item");
    }
    OpenForItem(cell, *backpack);
}

void UnlockCellsPopupController::OnUnlock(DuderoEntity& cell, const Zelk::Storekeeper::ContainerId& id) {
    StorekeeperEntity* container = GetEntityWithContainer(_storekeeper, id);
    if (container == nullptr)
        throw Platform::Exception("[UnlockCellsPopupController] the container " + id.ToString() + " does not exist");
    // A container inside an item is handled as that item, because its locked cells and size are
    // then read and changed on the item entity. A container without an item parent is handled as a
    // chest.
    if (container->hasItemParent()) {
        const ItemsEntity* item = GetEntityWithItemInstanceId(_items, container->itemParent().Id);
        if (item == nullptr) {
            throw Platform::Exception("[UnlockCellsPopupController] the item " + container->itemParent().Id.ToString() +
                                      " of the container " + id.ToString() + " does not exist");
        }
        OpenForItem(cell, *item);
        return;
    }
    OpenForContainer(cell, *container);
}

// Sets ItemInstanceId and leaves Container empty; OnCallback tells a backpack from a chest by
// which of the two is set.
void UnlockCellsPopupController::OpenForItem(DuderoEntity& cell, const ItemsEntity& item) {
    const EContainerCellType type = CellTypeOf(cell);
    Entry entry;
    entry.ContainerType = type;
    entry.AliasId = AliasOf(cell);
    entry.LocalizationKey = BackpackKey;
    entry.Icon = item.hasItemId() ? item.itemId().Id.ToString() : std::string();
    entry.ItemInstanceId = item.itemInstanceId().Value;
    // One popup offers at most MaxCells: 7 locked cells give 5, and 3 give 3.
    entry.LockedCells = std::min(LockedOf(item, type), MaxCells);
    Open(std::move(entry));
}

// The counterpart of OpenForItem: sets Container and leaves ItemInstanceId empty, with a fixed
// icon in place of the item's own.
void UnlockCellsPopupController::OpenForContainer(DuderoEntity& cell, const StorekeeperEntity& container) {
    const EContainerCellType type = CellTypeOf(cell);
    Entry entry;
    entry.ContainerType = type;
    entry.AliasId = AliasOf(cell);
    entry.LocalizationKey = ChestKey;
    entry.Icon = ChestIcon;
    entry.Container = container.container().Id;
    entry.LockedCells = std::min(LockedOf(container, type), MaxCells);
    Open(std::move(entry));
}

void UnlockCellsPopupController::Open(Entry entry) {
    // The callback gets the entry as an argument rather than capturing it, so an entry does not
    // contain itself. It does capture this controller, which therefore has to outlive the popup's
    // buttons.
    entry.Callback = [this](const Entry& chosen, const Trade::IProduct& product, std::int32_t count) {
        OnCallback(chosen, product, count);
    };
    // Stored before showing, so LastEntry already answers with this entry while the popup is being
    // built. The previous entry is overwritten.
    _last = std::move(entry);
    Show(*_last);
}

namespace {

// The name becomes part of a localization key, so changing a returned string also changes which
// text is looked up. A missing player, a missing cohort and any other cohort share "Default".
std::string CohortName(SharedContext& shared) {
    SharedEntity* player = shared.playerEntity();
    if (player == nullptr || !player->hasCohort()) return "Default";
    switch (Ecs::Shared::ValueOf(player->cohort())) {
    case TradeImplementation::ECohortType::Payer:
        return "Payer";
    case TradeImplementation::ECohortType::Vip:
        return "Vip";
    default:
        return "Default";
    }
}

} // namespace

// Reads the products and texts first, then fills the popup between Create and Flush. The order of
// the product loop is the order in which the buttons are added.
void UnlockCellsPopupController::Show(const Entry& entry) {
    using namespace ::Ui::Popup;
    using Zelk::Extensions::StringExtensions::FormatFrom;
    // A local list of pointers, so the sort below reorders this list. The buttons keep these
    // pointers, so the products have to live until a button is tapped.
    std::vector<const Trade::IProduct*> products = _aliases.GetProducts(entry.AliasId);
    const std::string caption = _texts.Localize(entry.LocalizationKey);
    // The key joins the entry's key and the cohort, for example "Ui.Share.OpenChestCells.Vip", and
    // the locked count is put into the text found under it.
    const std::string description = FormatFrom(
        _texts.Localize(entry.LocalizationKey + "." + CohortName(_shared.Context()), "Description"), entry.LockedCells);

    _popup.Create();
    IconPopupBlockBuilderExtension::AddIcon(_popup, EIconBlockPosition::TopCenter)
        .SetIcon(entry.Icon)
        .SetColor(Platform::Color{1.0f, 1.0f, 1.0f, 1.0f})
        .SetSize(EIconPopupLabelSize::Big)
        .SetIconSize(EIconPopupIconSize::x326);
    LabelPopupBlockBuilderExtension::AddLabel(_popup, ETextBlockPosition::MiddleCenterCaption).SetLabel(caption);
    LabelPopupBlockBuilderExtension::AddLabel(_popup, ETextBlockPosition::BottomCenterRestricted).SetLabel(description);

    const std::string cellsFormat = _texts.Localize(CellsFormatKey);
    // Free, then paid, then adverts, then coins; equal methods keep their order.
    std::stable_sort(products.begin(), products.end(), [](const Trade::IProduct* a, const Trade::IProduct* b) {
        // The comparison is on the numeric value of the purchase method, highest first, so
        // renumbering that enum would reorder the buttons.
        return static_cast<int>(a->Price().PurchaseMethod()) > static_cast<int>(b->Price().PurchaseMethod());
    });
    for (const Trade::IProduct* product : products) {
        switch (product->Price().PurchaseMethod()) {
        case Trade::EPurchaseMethod::Advertise:
            // An advert buys a count of 1 however many cells are locked. The action captures the
            // entry by value, so it stays usable after the next popup replaces the stored one.
            ButtonPopupBlockBuilderExtension::AddButton(_popup, EPopupButtonType::AdvertiseButtonWithIcon,
                                                        EButtonBlockPosition::Bottom)
                .SetLabel(_texts.Localize(AdvertKey) + " 1", true)
                .SetIcon(AdvertIcon)
                .ColorizeIcon(true)
                .SetStyle(::Ui::Styles::EUiButtonType::BlackOrange)
                .SetFlag(_adverts.IsReady())
                .SetAction([entry, product] { entry.Callback(entry, *product, 1); });
            break;
        // The label, the price and the bought count all use the same LockedCells: a unit price of
        // 30 with 4 locked cells shows 120 and buys 4.
        case Trade::EPurchaseMethod::Currency:
            ButtonPopupBlockBuilderExtension::AddButton(_popup, EPopupButtonType::LastBigButton,
                                                        EButtonBlockPosition::Bottom)
                .SetLabel(FormatFrom(cellsFormat, entry.LockedCells), true)
                .SetCount(static_cast<std::int32_t>(product->Price().Amount()) * entry.LockedCells)
                .SetSoundId(Audio::SoundId("Coins"))
                .SetAction([entry, product] { entry.Callback(entry, *product, entry.LockedCells); });
            break;
        // Products with any other purchase method get no button.
        default:
            break;
        }
    }
    // The close button brings the popup's background with it.
    ClosePopupBlockBuilderExtension::AddCloseButton(_popup, true, ECloseButtonBlockPosition::TopRight);
    _popup.Flush(false, true);
}

// The container is checked first, so it would win if an entry had both ids.
void UnlockCellsPopupController::OnCallback(const Entry& entry, const Trade::IProduct& product, std::int32_t count) {
    if (entry.Container) {
        _unlock.OnUnlock(entry.ContainerType, product.Id(), *entry.Container, count);
    } else if (entry.ItemInstanceId) {
        _unlock.OnUnlock(entry.ContainerType, product.Id(), *entry.ItemInstanceId, count);
    }
}

// --- Report ---

void UnlockSlotsAnalytics::Send(EContainerType type, const std::string& postfix, const Trade::IProduct& product,
                                std::int32_t size) {
    using Zelk::Extensions::StringExtensions::FormatFrom;
    // EContainerType here is the enum nested in this class, which hides the storekeeper enum of
    // the same name brought in by the using declaration above.
    const char* kind = type == EContainerType::Backpack ? "Backpack" : type == EContainerType::Chest ? "Chest" : "Vip";
    // A backpack with postfix "A" is named "A". A chest without a postfix is named "Chest", and a
    // VIP chest with postfix "A" is named "Vip.A". The coin events build on that, as in
    // "Chest.Slot.Buy".
    std::string name = postfix;
    if (type != EContainerType::Backpack)
        name = postfix.empty() ? std::string(kind) : std::string(kind) + "." + postfix;
    switch (product.Price().PurchaseMethod()) {
    case Trade::EPurchaseMethod::Advertise:
        _analytics.Create("Ads").SubEvent(kind).SetParameter(name, size).Flush();
        break;
    case Trade::EPurchaseMethod::Currency:
        _currency.SendNoShop(FormatFrom("{0}.Slot.Buy", name), product, std::to_string(size));
        _currency.SendPriceTotal(FormatFrom("{0}.Slot.Spent", name), product);
        break;
    default:
        break;
    }
    // Stands outside the switch, so it also runs for purchase methods that send no event of their
    // own.
    _cohort.Add(product.Id(), product.Price().PurchaseMethod(), product.Price().Amount());
}

// --- Purchase ---

UnlockCellsController::UnlockCellsController(const UnlockCellsControllerNeeds& needs) : Keeps(needs) {}

// Destroying the controller releases _alive, the one strong reference, and so expires the weak
// pointers held by purchases still waiting for an answer.
UnlockCellsController::~UnlockCellsController() = default;

const Trade::IProduct* UnlockCellsController::OnResult(const Trade::ProductId& reported,
                                                       Trade::EPurchaseResult result) {
    // The store reports an id, not a product; an id the database does not know ends the purchase
    // without opening cells.
    const TradeImplementation::ProductPtr product = _products.Get(reported);
    if (!product) return nullptr;
    switch (result) {
    case Trade::EPurchaseResult::Success:
        return product.get();
    // Too little currency leads to the coins section of the shop, except for an advert product,
    // which coins would not pay for.
    case Trade::EPurchaseResult::NotEnoughCurrency:
        if (product->Price().PurchaseMethod() != Trade::EPurchaseMethod::Advertise)
            _shop.Open(nullptr, Trade::EProductCategory::Coins);
        return nullptr;
    case Trade::EPurchaseResult::Failure:
        return nullptr;
    }
    // Reached only by a value outside the three handled results, since each of those returns.
    throw Platform::Exception("[UnlockCellsController] purchase result out of range: " +
                              std::to_string(static_cast<int>(result)));
}

// The answer may come after this call has returned, so the kind and the container id are captured
// by value. The container is looked up again on the answer instead of being kept as a pointer.
void UnlockCellsController::OnUnlock(EContainerCellType type, const Trade::ProductId& product,
                                     const Zelk::Storekeeper::ContainerId& container, std::int32_t count) {
    _store.Buy(product, count,
               [this, alive = std::weak_ptr<int>(_alive), type, container](const Trade::ProductId& reported,
                                                                           Trade::EPurchaseResult result) {
                   // Has to come before OnResult and any other use of this, which would otherwise
                   // touch a destroyed controller.
                   if (alive.expired()) return;
                   if (const Trade::IProduct* bought = OnResult(reported, result))
                       ProcessContainer(type, *bought, container);
               });
}

// The same steps as for a container, but the cells are opened on the item entity found by its
// instance id.
void UnlockCellsController::OnUnlock(EContainerCellType type, const Trade::ProductId& product,
                                     const Zelk::Storekeeper::ItemInstanceId& item, std::int32_t count) {
    _store.Buy(product, count,
               [this, alive = std::weak_ptr<int>(_alive), type, item](const Trade::ProductId& reported,
                                                                      Trade::EPurchaseResult result) {
                   if (alive.expired()) return;
                   if (const Trade::IProduct* bought = OnResult(reported, result)) ProcessItem(type, *bought, item);
               });
}

namespace {

// Takes at most what remains locked; says so once when the outcome asked for more.
template <typename TEntity>
std::int32_t TakeLocked(TEntity& entity, EContainerCellType type, std::int32_t asked, const std::string& owner) {
    const std::int32_t remaining = LockedOf(entity, type);
    // With 2 cells still locked and 3 asked for, 2 are taken and the shortfall is logged. A
    // negative request gives 0.
    const std::int32_t taken = std::clamp(asked, 0, remaining);
    if (taken < asked) {
        D::Error("[UnlockCellsController]", owner + " has " + std::to_string(remaining) + " locked cells of the kind " +
                                                ToString(type) + " but " + std::to_string(asked) +
                                                " were bought; only " + std::to_string(taken) + " open");
    }
    // The caller adds the returned number to the size, so the locked count has to fall by exactly
    // the same amount.
    if (taken > 0) StorekeeperContextExtension::RemoveCellWithAdvertise(entity, type, taken);
    return taken;
}

} // namespace

void UnlockCellsController::ProcessContainer(EContainerCellType type, const Trade::IProduct& product,
                                             const Zelk::Storekeeper::ContainerId& id) {
    StorekeeperEntity* container = GetEntityWithContainer(_storekeeper, id);
    if (container == nullptr) {
        // Returns before the outcome is taken out of the trade inventory and before any report is
        // sent.
        D::Error("[UnlockCellsController]", "the container " + id.ToString() + " is gone; its bought cells are lost");
        return;
    }
    std::int32_t size = 0;
    for (const Trade::ItemRecord& record : product.Outcome().List) {
        const std::int32_t taken = TakeLocked(*container, type, record.Quantity, "the container " + id.ToString());
        // Removes the record's full quantity, even when fewer cells were left to open.
        _inventory.Remove(record.Id, record.Quantity);
        // Own cells plus the newly opened ones: 10 cells and 2 taken ask for a resize to 12. A
        // container without a cell array starts from 0.
        size = static_cast<std::int32_t>(
                   container->hasCells() && container->cells().Array ? container->cells().Array->size() : 0) +
               taken;
        container->ReplaceResize(size);
    }
    _report.Send(UnlockSlotsAnalytics::EContainerType::Chest, std::string(), product, size);
}

// Differs from ProcessContainer in where the size lives: it is a value on the item itself, not the
// length of a cell array.
void UnlockCellsController::ProcessItem(EContainerCellType type, const Trade::IProduct& product,
                                        const Zelk::Storekeeper::ItemInstanceId& id) {
    ItemsEntity* item = GetEntityWithItemInstanceId(_items, id);
    if (item == nullptr) {
        D::Error("[UnlockCellsController]", "the item " + id.ToString() + " is gone; its bought cells are lost");
        return;
    }
    for (const Trade::ItemRecord& record : product.Outcome().List) {
        const std::int32_t taken = TakeLocked(*item, type, record.Quantity, "the item " + id.ToString());
        _inventory.Remove(record.Id, record.Quantity);
        // Read anew for each record, so sizes build up: from 10, records that open 2 and then 1
        // cells give 12 and then 13. A missing size counts as 0.
        const std::int32_t size = item->hasBackpackSize() ? item->backpackSize().Value : 0;
        item->ReplaceBackpackSize(size + taken);
    }
    // The item id goes in as the postfix, which is the whole report name for a backpack. The size
    // is read back after the loop, so it includes all the opened cells.
    _report.Send(UnlockSlotsAnalytics::EContainerType::Backpack,
                 item->hasItemId() ? item->itemId().Id.Value() : std::string(), product,
                 item->hasBackpackSize() ? item->backpackSize().Value : 0);
}

} // namespace Ui::Organizers
