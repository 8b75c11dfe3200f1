/*
 * Ties each deal button kind to the view it draws and the services it draws from. A button is
 * constructed on a view and a parent object, then Initialize fills that view from a shelf entry
 * and a product, and can run again for another pair. Services arrive as references in a needs
 * struct held through Keeps, so they must outlive the buttons; the motorcycle and the blank filler
 * need none. A pool is built on its kind's factory and a canvas provider.
 */
#pragma once

// The deal button kinds whose content stays while they show: coins, one item, packs of three and of
// six, the purchase gift, the motorcycle and the blank filler. Each kind nests its factory and its
// pool.

#include "economy/store/keys/EProductCategory.h"
#include "economy/store/shop/deals/ADealButton.h"
#include "economy/store/shop/deals/DealButtonPool.h"
#include "economy/store/shop/deals/DealButtonViews.h"
#include "platform/di/Injection.h"
#include "world/stations/keys/Ingredient.h"

#include <string>
#include <vector>

namespace Ui {
// Declared only, since this header holds nothing but references to it; the source file includes
// the full type.
class IIconDatabase;
}
namespace Zelk::Storekeeper {
class IItemsDatabase;
}

namespace Ui::Store {

class IShopHelper;

// What the coin, item and pack kinds keep.
struct CoinsDealButtonNeeds {
    // Gives captions, pack levels and crossed-out prices. Being a reference, it cannot be rebound
    // after construction.
    IShopHelper& _shopHelper;
    const Ui::IIconDatabase& _icons;
};

// Shows a coin amount and, when the product has any, free coins. The private Keeps base lets the
// methods use _shopHelper and _icons like own members without exposing them to callers.
class CoinsDealButton : public ADealButton, private Platform::Di::Keeps<CoinsDealButtonNeeds> {
public:
    // Only declared here: the factory's base takes CoinsDealButton as its template argument, so
    // the definition follows once the outer class is complete. The other kinds are laid out the
    // same way.
    class CoinsButtonFactory;
    class Pool;
    using Injection = Platform::Di::Interfaces<>;

    CoinsDealButton(const CoinsDealButtonNeeds& needs, CoinsDealButtonBehaviour& view,
                    Platform::Engine::SceneObject* parent);
    // Does nothing when the view is gone.
    void Initialize(const ShopShelfEntry& entry, const Trade::IProduct& product) override;

private:
    // The same view the base was given, under its own type; it is resolved anew at each draw and
    // may then give null.
    Platform::Engine::Ref<CoinsDealButtonBehaviour> _coins;
};

// Adds nothing to the base but inherits its constructors; the separate class gives the kind a type
// that can be registered under its own name.
class CoinsDealButton::CoinsButtonFactory final : public DealButtonFactory<CoinsDealButton> {
public:
    using DealButtonFactory::DealButtonFactory;
};

// The constructor names the kind's own factory type, so another kind's factory does not compile
// here.
class CoinsDealButton::Pool final : public DealButtonPool<CoinsDealButton, CoinsDealButton::CoinsButtonFactory> {
public:
    Pool(CoinsButtonFactory& factory, const Imra::SimpleUi::ICanvasProvider& canvas)
        : DealButtonPool(factory, canvas) {}
};

// Adds the items table, which turns a record's item id into the type id used for icon and texts.
struct ItemDealButtonNeeds {
    IShopHelper& _shopHelper;
    const Ui::IIconDatabase& _icons;
    const Zelk::Storekeeper::IItemsDatabase& _items;
};

// Sells a single item: only the first outcome record is drawn, whatever number the product has.
class ItemDealButton : public ADealButton, private Platform::Di::Keeps<ItemDealButtonNeeds> {
public:
    class ItemButtonFactory;
    class Pool;
    using Injection = Platform::Di::Interfaces<>;

    ItemDealButton(const ItemDealButtonNeeds& needs, ItemDealButtonBehaviour& view,
                   Platform::Engine::SceneObject* parent);
    void Initialize(const ShopShelfEntry& entry, const Trade::IProduct& product) override;

    // The category of the entry it last drew.
    Trade::EProductCategory Category() const { return _category; }

private:
    Platform::Engine::Ref<ItemDealButtonBehaviour> _item;
    // Stays None until an Initialize finds its view; a later call whose view is gone keeps the
    // previous category.
    Trade::EProductCategory _category = Trade::EProductCategory::None;
    // Key texts are built here, so a redraw reuses their room.
    std::string _key;
};

class ItemDealButton::ItemButtonFactory final : public DealButtonFactory<ItemDealButton> {
public:
    using DealButtonFactory::DealButtonFactory;
};

class ItemDealButton::Pool final : public DealButtonPool<ItemDealButton, ItemDealButton::ItemButtonFactory> {
public:
    Pool(ItemButtonFactory& factory, const Imra::SimpleUi::ICanvasProvider& canvas) : DealButtonPool(factory, canvas) {}
};

// Gives each record its own cell. Records beyond the view's cells are left out and logged: three
// cells and five records leave two undrawn.
class Pack3DealButton : public ADealButton, private Platform::Di::Keeps<CoinsDealButtonNeeds> {
public:
    class Pack3ButtonFactory;
    class Pool;
    using Injection = Platform::Di::Interfaces<>;

    Pack3DealButton(const CoinsDealButtonNeeds& needs, Pack3DealButtonBehaviour& view,
                    Platform::Engine::SceneObject* parent);
    void Initialize(const ShopShelfEntry& entry, const Trade::IProduct& product) override;

private:
    Platform::Engine::Ref<Pack3DealButtonBehaviour> _pack;
};

class Pack3DealButton::Pack3ButtonFactory final : public DealButtonFactory<Pack3DealButton> {
public:
    using DealButtonFactory::DealButtonFactory;
};

class Pack3DealButton::Pool final : public DealButtonPool<Pack3DealButton, Pack3DealButton::Pack3ButtonFactory> {
public:
    Pool(Pack3ButtonFactory& factory, const Imra::SimpleUi::ICanvasProvider& canvas)
        : DealButtonPool(factory, canvas) {}
};

// Hands its records to the shared reward filler instead of DealCells, so a surplus is gathered in
// the last cell rather than dropped.
class Pack6DealButton : public ADealButton, private Platform::Di::Keeps<CoinsDealButtonNeeds> {
public:
    class Pack6ButtonFactory;
    class Pool;
    using Injection = Platform::Di::Interfaces<>;

    Pack6DealButton(const CoinsDealButtonNeeds& needs, Pack6DealButtonBehaviour& view,
                    Platform::Engine::SceneObject* parent);
    void Initialize(const ShopShelfEntry& entry, const Trade::IProduct& product) override;

private:
    Platform::Engine::Ref<Pack6DealButtonBehaviour> _pack;
    // The outcome as the reward filler takes it, rebuilt only for another product.
    std::vector<::Blueprints::Ingredient> _rewards;
    // Only compared, never dereferenced. Null at first, so the first draw always builds the list.
    const Trade::IProduct* _rewardsOf = nullptr;
};

class Pack6DealButton::Pack6ButtonFactory final : public DealButtonFactory<Pack6DealButton> {
public:
    using DealButtonFactory::DealButtonFactory;
};

class Pack6DealButton::Pool final : public DealButtonPool<Pack6DealButton, Pack6DealButton::Pack6ButtonFactory> {
public:
    Pool(Pack6ButtonFactory& factory, const Imra::SimpleUi::ICanvasProvider& canvas)
        : DealButtonPool(factory, canvas) {}
};

// No shop helper here, since this kind writes neither caption nor price.
struct PurchaseGiftButtonNeeds {
    const Ui::IIconDatabase& _icons;
};

// Shows the gift's items with the same record-by-record fill as the pack of three, but without a
// price of its own.
class PurchaseGiftButton : public ADealButton, private Platform::Di::Keeps<PurchaseGiftButtonNeeds> {
public:
    class PurchaseGiftButtonFactory;
    class Pool;
    using Injection = Platform::Di::Interfaces<>;

    PurchaseGiftButton(const PurchaseGiftButtonNeeds& needs, PurchaseGiftButtonBehaviour& view,
                       Platform::Engine::SceneObject* parent);
    void Initialize(const ShopShelfEntry& entry, const Trade::IProduct& product) override;
};

class PurchaseGiftButton::PurchaseGiftButtonFactory final : public DealButtonFactory<PurchaseGiftButton> {
public:
    using DealButtonFactory::DealButtonFactory;
};

class PurchaseGiftButton::Pool final
    : public DealButtonPool<PurchaseGiftButton, PurchaseGiftButton::PurchaseGiftButtonFactory> {
public:
    Pool(PurchaseGiftButtonFactory& factory, const Imra::SimpleUi::ICanvasProvider& canvas)
        : DealButtonPool(factory, canvas) {}
};

// Only its price text follows the product, so it needs no icon table or helper and builds on the
// view and parent alone.
class MotorcycleDealButton : public ADealButton {
public:
    class MotorcycleButtonFactory;
    class Pool;
    using Injection = Platform::Di::Interfaces<>;

    // Takes the typed view but passes it straight to the base, whose View() is all that Initialize
    // uses.
    MotorcycleDealButton(MotorcycleDealButtonBehaviour& view, Platform::Engine::SceneObject* parent)
        : ADealButton(view, parent) {}
    void Initialize(const ShopShelfEntry& entry, const Trade::IProduct& product) override;
};

class MotorcycleDealButton::MotorcycleButtonFactory final : public DealButtonFactory<MotorcycleDealButton> {
public:
    using DealButtonFactory::DealButtonFactory;
};

class MotorcycleDealButton::Pool final
    : public DealButtonPool<MotorcycleDealButton, MotorcycleDealButton::MotorcycleButtonFactory> {
public:
    Pool(MotorcycleButtonFactory& factory, const Imra::SimpleUi::ICanvasProvider& canvas)
        : DealButtonPool(factory, canvas) {}
};

// A blank filler the shop puts in a category group; its factory has the motorcycle's name.
class EmptyDealButton : public ADealButton {
public:
    // Shares its short name with the motorcycle's factory but is nested in this class, so the two
    // are unrelated types.
    class MotorcycleButtonFactory;
    class Pool;
    using Injection = Platform::Di::Interfaces<>;

    EmptyDealButton(EmptyDealButtonBehaviour& view, Platform::Engine::SceneObject* parent)
        : ADealButton(view, parent) {}
    // Ignores both arguments, so the view keeps the look it was built with whatever product is
    // passed.
    void Initialize(const ShopShelfEntry&, const Trade::IProduct&) override {}
};

class EmptyDealButton::MotorcycleButtonFactory final : public DealButtonFactory<EmptyDealButton> {
public:
    using DealButtonFactory::DealButtonFactory;
};

class EmptyDealButton::Pool final : public DealButtonPool<EmptyDealButton, EmptyDealButton::MotorcycleButtonFactory> {
public:
    Pool(MotorcycleButtonFactory& factory, const Imra::SimpleUi::ICanvasProvider& canvas)
        : DealButtonPool(factory, canvas) {}
};

} // namespace Ui::Store
