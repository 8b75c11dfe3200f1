#pragma once

// The world map's factory rows over fixture factories, while the game's own do not exist: each
// makes a product that keeps the creation parameters it was given and the widget its container
// holds, so a test can call every factory row and read both back. Only the factory rows' classes
// exist in this catalog; every other row binds nothing.

#include "composition/catalog/Installable.h"

#include "platform/di/Container.h"
#include "platform/di/Factory.h"
#include "platform/di/Injection.h"
#include "platform/engine/SceneObject.h"

#include <memory>
#include <string_view>

namespace CompositionTests {

struct MapFactoryCatalog {};

// What every product takes from the container: the widget made from its template.
struct TemplateWidget {};

// The joystick panel's creation parameters.
struct JoystickPanelView {};
struct DoubleAxis {};

// What a product was made with.
struct Made {
    std::string_view product;
    const Platform::Engine::SceneObject* parent = nullptr;
    const JoystickPanelView* view = nullptr;
    const DoubleAxis* axis = nullptr;
    const TemplateWidget* widget = nullptr;
};

struct CreationParameters {
    Platform::Engine::SceneObject* parent = nullptr;
    JoystickPanelView* view = nullptr;
    DoubleAxis* axis = nullptr;
};

class IFixtureFactory {
public:
    virtual ~IFixtureFactory() = default;
    virtual std::string_view RowName() const = 0;
    // One create call with the parameters this factory takes; what the new product holds.
    virtual Made CreateWith(const CreationParameters& parameters) = 0;
};

template <Composition::FixedName Product>
class UnderParent {
public:
    using Injection = Platform::Di::Injection<Platform::Engine::SceneObject&, TemplateWidget&>;
    UnderParent(Platform::Engine::SceneObject& parent, TemplateWidget& widget) : _parent(parent), _widget(widget) {}
    Made What() const { return {Product.View(), &_parent, nullptr, nullptr, &_widget}; }

private:
    Platform::Engine::SceneObject& _parent;
    TemplateWidget& _widget;
};

template <Composition::FixedName Name, Composition::FixedName Product>
class ParentFactory final : public Platform::Di::Factory<UnderParent<Product>, Platform::Engine::SceneObject&>,
                            public IFixtureFactory {
public:
    using Injection = Platform::Di::Injection<Platform::Di::Interfaces<IFixtureFactory>, Platform::Di::Container&>;
    explicit ParentFactory(Platform::Di::Container& container)
        : Platform::Di::Factory<UnderParent<Product>, Platform::Engine::SceneObject&>(container) {}
    std::string_view RowName() const override { return Name.View(); }
    Made CreateWith(const CreationParameters& parameters) override { return this->Create(*parameters.parent)->What(); }
};

class JoystickPanel {
public:
    using Injection = Platform::Di::Injection<JoystickPanelView&, DoubleAxis&, TemplateWidget&>;
    JoystickPanel(JoystickPanelView& view, DoubleAxis& axis, TemplateWidget& widget)
        : _view(view), _axis(axis), _widget(widget) {}
    Made What() const { return {"TouchAnchoredJoystickPanel", nullptr, &_view, &_axis, &_widget}; }

private:
    JoystickPanelView& _view;
    DoubleAxis& _axis;
    TemplateWidget& _widget;
};

class JoystickPanelFactory final : public Platform::Di::Factory<JoystickPanel, JoystickPanelView&, DoubleAxis&>,
                                   public IFixtureFactory {
public:
    using Injection = Platform::Di::Injection<Platform::Di::Interfaces<IFixtureFactory>, Platform::Di::Container&>;
    using Factory::Factory;
    std::string_view RowName() const override { return "TouchAnchoredJoystickPanel.Factory"; }
    Made CreateWith(const CreationParameters& parameters) override {
        return Factory::Create(*parameters.view, *parameters.axis)->What();
    }
};

} // namespace CompositionTests

#define MAP_FACTORY(name, product)                                                                                     \
    template <>                                                                                                        \
    struct Composition::Installable<CompositionTests::MapFactoryCatalog, name> {                                       \
        using Type = CompositionTests::ParentFactory<name, product>;                                                   \
    }

MAP_FACTORY("QuestListButton.Factory", "QuestListButton");
MAP_FACTORY("UiButton.Factory", "UiButton");
MAP_FACTORY("UiButtonLocalized.Factory", "UiButtonLocalized");
MAP_FACTORY("MotorcycleDealButton.MotorcycleButtonFactory", "MotorcycleDealButton");
MAP_FACTORY("Pack3DealButton.Pack3ButtonFactory", "Pack3DealButton");
MAP_FACTORY("Pack6DealButton.Pack6ButtonFactory", "Pack6DealButton");
MAP_FACTORY("PetSpecialDealButton.PetSpecialButtonFactory", "PetSpecialDealButton");
MAP_FACTORY("PurchaseGiftButton.PurchaseGiftButtonFactory", "PurchaseGiftButton");
MAP_FACTORY("SpecialDealButton.SpecialButtonFactory", "SpecialDealButton");
MAP_FACTORY("StorageButton.Factory", "StorageButton");
MAP_FACTORY("SubscriptionDealButton.SubscriptionButtonFactory", "SubscriptionDealButton");
MAP_FACTORY("ItemDealButton.ItemButtonFactory", "ItemDealButton");
MAP_FACTORY("FreeDealButton.FreeButtonFactory", "FreeDealButton");
MAP_FACTORY("SlotMachineItem.Factory", "SlotMachineItem");
MAP_FACTORY("TaskIcon.Factory", "TaskIcon");
MAP_FACTORY("BackpackDealButton.BackpackButtonFactory", "BackpackDealButton");
MAP_FACTORY("ChestVipDealButton.ChestVipButtonFactory", "ChestVipDealButton");
MAP_FACTORY("CoinsDealButton.CoinsButtonFactory", "CoinsDealButton");
MAP_FACTORY("DailyDropDealButton.DailyDropButtonFactory", "DailyDropDealButton");
MAP_FACTORY("DropboxDealButton.DropboxButtonFactory", "DropboxDealButton");
MAP_FACTORY("EmptyDealButton.MotorcycleButtonFactory", "EmptyDealButton");
MAP_FACTORY("BuildingMapElement.Factory", "BuildingMapElement");

template <>
struct Composition::Installable<CompositionTests::MapFactoryCatalog, "TouchAnchoredJoystickPanel.Factory"> {
    using Type = CompositionTests::JoystickPanelFactory;
};

#undef MAP_FACTORY
