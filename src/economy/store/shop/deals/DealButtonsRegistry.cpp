// The deal buttons' bindable classes: the views, each kind's factory and pool, and the provider of
// pools. The kinds themselves are made only by their factories.

#include "economy/store/shop/deals/ShopDealButtonPoolProvider.h"
#include "platform/di/catalog/Registration.h"

namespace Registries {

// Enters each class under a text name, with nested classes written as outer name, dot, inner name.
// The names are plain strings that the compiler does not compare with the types, so renaming a
// class means changing its string here too. A new kind needs three entries: its view, its factory
// and its pool.
void RegisterDealButtons(Composition::Registry& registry) {
    using namespace Ui::Store;
    // The views are registered under their plain class names, including those that add no members,
    // such as the empty and motorcycle ones: each is a distinct type and needs its own entry.
    registry.Add<ChestVipDealButtonBehaviour>("ChestVipDealButtonBehaviour");
    registry.Add<CoinsDealButtonBehaviour>("CoinsDealButtonBehaviour");
    registry.Add<DropboxDealButtonBehaviour>("DropboxDealButtonBehaviour");
    registry.Add<EmptyDealButtonBehaviour>("EmptyDealButtonBehaviour");
    registry.Add<ItemDealButtonBehaviour>("ItemDealButtonBehaviour");
    registry.Add<MotorcycleDealButtonBehaviour>("MotorcycleDealButtonBehaviour");
    registry.Add<Pack3DealButtonBehaviour>("Pack3DealButtonBehaviour");
    registry.Add<Pack6DealButtonBehaviour>("Pack6DealButtonBehaviour");
    registry.Add<PurchaseGiftButtonBehaviour>("PurchaseGiftButtonBehaviour");
    registry.Add<SubscriptionDealButtonBehaviour>("SubscriptionDealButtonBehaviour");

    // From here each kind has a pair, the factory and the pool built on it.
    registry.Add<ChestVipDealButton::ChestVipButtonFactory>("ChestVipDealButton.ChestVipButtonFactory");
    registry.Add<ChestVipDealButton::Pool>("ChestVipDealButton.Pool");
    registry.Add<CoinsDealButton::CoinsButtonFactory>("CoinsDealButton.CoinsButtonFactory");
    registry.Add<CoinsDealButton::Pool>("CoinsDealButton.Pool");
    registry.Add<DropboxDealButton::DropboxButtonFactory>("DropboxDealButton.DropboxButtonFactory");
    registry.Add<DropboxDealButton::Pool>("DropboxDealButton.Pool");
    // The outer name keeps this entry apart from the motorcycle's own factory, which has the same
    // inner name.
    registry.Add<EmptyDealButton::MotorcycleButtonFactory>("EmptyDealButton.MotorcycleButtonFactory");
    registry.Add<EmptyDealButton::Pool>("EmptyDealButton.Pool");
    registry.Add<ItemDealButton::ItemButtonFactory>("ItemDealButton.ItemButtonFactory");
    registry.Add<ItemDealButton::Pool>("ItemDealButton.Pool");
    registry.Add<MotorcycleDealButton::MotorcycleButtonFactory>("MotorcycleDealButton.MotorcycleButtonFactory");
    registry.Add<MotorcycleDealButton::Pool>("MotorcycleDealButton.Pool");
    registry.Add<Pack3DealButton::Pack3ButtonFactory>("Pack3DealButton.Pack3ButtonFactory");
    registry.Add<Pack3DealButton::Pool>("Pack3DealButton.Pool");
    registry.Add<Pack6DealButton::Pack6ButtonFactory>("Pack6DealButton.Pack6ButtonFactory");
    registry.Add<Pack6DealButton::Pool>("Pack6DealButton.Pool");
    registry.Add<PurchaseGiftButton::PurchaseGiftButtonFactory>("PurchaseGiftButton.PurchaseGiftButtonFactory");
    registry.Add<PurchaseGiftButton::Pool>("PurchaseGiftButton.Pool");
    registry.Add<SubscriptionDealButton::SubscriptionButtonFactory>("SubscriptionDealButton.SubscriptionButtonFactory");
    registry.Add<SubscriptionDealButton::Pool>("SubscriptionDealButton.Pool");

    // A single provider entry serves all the kinds above.
    registry.Add<ShopDealButtonPoolProvider>("ShopDealButtonPoolProvider");
}

} // namespace Registries
