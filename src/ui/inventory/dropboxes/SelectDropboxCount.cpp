/*
 * Runs the popup that sells a drop box in stacks. On showing, the model reads the drop box id from
 * the presenter, builds one offer per frame grade from the settings' products, and puts each offer
 * on a pooled element with a press handler. A press picks the target storage, starts the purchase
 * and waits for the answer, which reports a success and goes back if the popup is still active.
 * Clear undoes SetElements and has to run before the elements are built again, because new ones
 * are appended to the presenter's list.
 */
#include "ui/inventory/dropboxes/SelectDropboxCount.h"

#include "economy/store/DropboxAnalytics.h"
#include "economy/store/IProduct.h"
#include "economy/store/IProductPurchaser.h"
#include "economy/store/IShopHelper.h"
#include "economy/store/products/ProductDatabases.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "items/entities/storage/GiveStrategies.h"
#include "items/storekeeper/ItemId.h"
#include "items/storekeeper/ItemServices.h"
#include "platform/core/Exception.h"
#include "services/localization/ILocalization.h"
#include "ui/framework/styles/ColorExtensions.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/inventory/dropboxes/DropboxSettings.h"

#include <utility>

namespace Ui::Dropboxes {

namespace {

using TradeImplementation::EBuyTargetStorage;
using Zelk::Storekeeper::EGrade;

// The trailing dot is followed by the offer's index, so the first element is asked for as
// "SelectDropboxCountWidget.0".
constexpr const char* WidgetName = "SelectDropboxCountWidget.";
// Compared as text with the shop's answer, so a zero written in another form, such as "0.00",
// would count as a former price.
constexpr const char* NoFakePrice = "0";

// The record that says what a stack holds; a product without one can't be offered.
const Trade::ItemRecord& FirstRecord(const Trade::IProduct& product) {
    const auto& list = product.Outcome().List;
    if (list.empty())
        throw Platform::Exception("[SelectDropboxCountPanelModel] product '" + product.Id().Value() +
                                      "' gives nothing: a drop box stack needs its first outcome record",
                                  "Give the product the drop box record");
    return list.front();
}

} // namespace

SelectDropboxCountData& SelectDropboxCountData::SetPriceData(bool hasFakePrice, std::string realPrice,
                                                             std::string fakePrice) {
    HasFakePrice = hasFakePrice;
    RealPrice = std::move(realPrice);
    FakePrice = std::move(fakePrice);
    return *this;
}

// Ends the properties but leaves the Elements list alone; handing the elements back to the pool is
// the work of the model's Clear.
void SelectDropboxCountPanelPresenter::Dispose() {
    OnClose.Dispose();
    DropboxId.Dispose();
    DropboxName.Dispose();
    DropboxColor.Dispose();
    TargetStorage.Dispose();
    PanelName.Dispose();
    ElementsContainer.Dispose();
    IsActive.Dispose();
}

const std::vector<EGrade>& SelectDropboxCountPanelModel::OfferGrades() {
    static const std::vector<EGrade> grades{EGrade::Rare, EGrade::Epic, EGrade::Legendary};
    return grades;
}

// Press handlers and purchase answers hold copies of this shared pointer, so the slot outlives the
// model. Emptying it here is what makes a late call do nothing instead of reaching a destroyed
// object.
SelectDropboxCountPanelModel::~SelectDropboxCountPanelModel() { *_self = nullptr; }

const Trade::IProduct& SelectDropboxCountPanelModel::Product(const Trade::ProductId& id) const {
    TradeImplementation::ProductPtr product = _products.Get(id);
    if (product == nullptr)
        throw Platform::Exception("[SelectDropboxCountPanelModel] product '" + id.Value() + "' not found",
                                  "Add the product to the catalogue");
    return *product;
}

// The presenter's DropboxId, PanelName and ElementsContainer have to be set before this runs. The
// id's text serves as the item id and the localization domain too, so the drop box also needs an
// entry among the items.
void SelectDropboxCountPanelModel::OnInitialize() {
    _analytics.SendShowPurchase();
    const DropboxId& id = _presenter.DropboxId.Value();
    const Zelk::Storekeeper::Item& item = _items.Get(Zelk::Storekeeper::ItemId(id.Value()));
    _presenter.DropboxName.Value(std::string(_localization.Find(id.Value(), "Name").View()));
    _presenter.DropboxColor.Value(Ui::Styles::ColorExtensions::GradeColor(item.Grade));
    SetElements();
}

void SelectDropboxCountPanelModel::SetElements() {
    // Every offer is read before any element is taken, so a refused drop box leaves the pool alone.
    const std::vector<SelectDropboxCountData> offers = GetData(_presenter.DropboxId.Value());
    for (std::size_t i = 0; i < offers.size(); ++i) {
        DuderoEntity* element = _pool.Get(WidgetName + std::to_string(i), _presenter.PanelName.Value(),
                                          _presenter.ElementsContainer.Value());
        // An offer without an element is skipped, so fewer offers may be shown, but the Elements
        // list never holds null and Clear can use its entries unchecked.
        if (element == nullptr) continue;
        element->ReplaceGenericObject(Ecs::Duderos::AnyObject::Of(std::make_shared<SelectDropboxCountData>(offers[i])));
        element->ReplaceProductId(offers[i].ProductId);
        // Clear empties the handler list without removing the component, so a reused element may
        // already have one.
        if (!element->hasOnClickedSubscribers()) element->AddOnClickedSubscribers({});
        // The handler captures the shared slot instead of this, so a press after the model is gone
        // finds null.
        const std::shared_ptr<SelectDropboxCountPanelModel*> self = _self;
        element->onClickedSubscribers().List.push_back([self](DuderoEntity& pressed) {
            if (*self != nullptr) (*self)->OnBuy(pressed);
        });
        _presenter.Elements.push_back(element);
    }
}

std::vector<SelectDropboxCountData> SelectDropboxCountPanelModel::GetData(const DropboxId& id) const {
    const Ui::IconSprite icon = _icons.Find(Zelk::Storekeeper::ItemId(id.Value()));
    const ProductsByDropbox& products = _settings.GetProducts(id);
    const std::vector<EGrade>& grades = OfferGrades();
    // Products pair with grades by index: the first is framed as Rare, the second as Epic, the
    // third as Legendary. Fewer than three would read past the end of the list; further ones are
    // ignored.
    if (products.ProductIds.size() < grades.size())
        throw Platform::Exception("[SelectDropboxCountPanelModel] drop box '" + id.Value() + "' has " +
                                      std::to_string(products.ProductIds.size()) + " products, needs " +
                                      std::to_string(grades.size()),
                                  "List three stack products for the drop box in the drop box settings");
    std::vector<SelectDropboxCountData> offers;
    offers.reserve(grades.size());
    for (std::size_t i = 0; i < grades.size(); ++i) offers.push_back(GetData(grades[i], icon, products.ProductIds[i]));
    return offers;
}

SelectDropboxCountData SelectDropboxCountPanelModel::GetData(EGrade grade, const Ui::IconSprite& icon,
                                                             const Trade::ProductId& productId) const {
    const Trade::IProduct& product = Product(productId);
    SelectDropboxCountPrice price = GetPriceData(product);
    SelectDropboxCountData data;
    data.SetPriceData(price.HasFakePrice, std::move(price.RealPrice), std::move(price.FakePrice));
    data.Count = FirstRecord(product).Quantity;
    data.Color = Ui::Styles::ColorExtensions::GradeColor(grade);
    data.ProductId = productId;
    data.Icon = icon;
    return data;
}

SelectDropboxCountPrice SelectDropboxCountPanelModel::GetPriceData(const Trade::IProduct& product) const {
    std::string fake = _shopHelper.GetFakePrice(product);
    // Decided before the text is moved into the result, since the moved-from string could no
    // longer be compared.
    const bool hasFake = fake != NoFakePrice;
    return {hasFake, product.Price().Text(), std::move(fake)};
}

void SelectDropboxCountPanelModel::OnBuy(DuderoEntity& element) {
    if (_buying || !element.hasProductId()) return;
    // Copied because the element may be cleared, and its product id removed, while the purchase is
    // still running.
    const Trade::ProductId product = element.productId().Value;
    // The storage is chosen before the boxes arrive, while the check still sees the room as it is
    // without them; OnPurchase reads the choice for its message.
    SetTargetStorage(product);
    _analytics.SendBuyStack();
    // Set before Buy because the answer may come during the call itself. Set afterwards, it would
    // overwrite the reset in OnPurchase and block all later presses.
    _buying = true;
    const std::shared_ptr<SelectDropboxCountPanelModel*> self = _self;
    try {
        _purchaser.Buy(product, [self](const Trade::IProduct& bought, Trade::EPurchaseResult result) {
            if (*self != nullptr) (*self)->OnPurchase(bought, result);
        });
    } catch (...) {
        // If Buy throws, no answer may follow to reset the flag, so it is reset here before the
        // exception goes on.
        _buying = false;
        throw;
    }
}

void SelectDropboxCountPanelModel::SetTargetStorage(const Trade::ProductId& productId) {
    // The mailbox is the fallback both when there is no player entity with an id and when the
    // inventory refuses the stack.
    EBuyTargetStorage target = EBuyTargetStorage::Mailbox;
    if (const GameEntity* player = _game.playerEntity(); player != nullptr && player->hasId()) {
        const Trade::ItemRecord& record = FirstRecord(Product(productId));
        // Asks about the whole stack at once: if a stack of 10 is refused, the target is the
        // mailbox, with no split between the two.
        if (_give.CanGive(player->id().Value, Zelk::Storekeeper::ItemId(record.Id.Value()), record.Quantity))
            target = EBuyTargetStorage::Inventory;
    }
    _presenter.TargetStorage.Value(target);
}

void SelectDropboxCountPanelModel::OnPurchase(const Trade::IProduct& product, Trade::EPurchaseResult result) {
    // Reset for any result, so a failed purchase leaves the popup open and ready for another
    // press.
    _buying = false;
    if (result != Trade::EPurchaseResult::Success) return;
    _buyNotificator.SetMessage(product.Id().Value(), _presenter.TargetStorage.Value());
    _buyNotificator.SetRequest(product.Id());
    _analytics.BuyConfirmed(product.Id());
    // An answer that comes after the popup was closed leaves whatever window is shown now.
    if (_presenter.IsActive.Value()) _windowOpener.BackWindow();
}

void SelectDropboxCountPanelModel::OnClose() { _windowOpener.BackWindow(); }

// Takes off what SetElements put on before each element goes back. A handler left behind would
// start a purchase check for this model when the pool's next user shows the element.
void SelectDropboxCountPanelModel::Clear() {
    for (DuderoEntity* element : _presenter.Elements) {
        if (element->hasGenericObject()) element->RemoveGenericObject();
        if (element->hasProductId()) element->RemoveProductId();
        if (element->hasOnClickedSubscribers()) element->onClickedSubscribers().List.clear();
        _pool.Return(*element);
    }
    // The elements now belong to the pool, so keeping their pointers would return them a second
    // time on the next Clear.
    _presenter.Elements.clear();
}

} // namespace Ui::Dropboxes
