#pragma once

// The world map's factory rows over fixture factories, while the game's own do not exist: each
// makes a product that keeps the creation parameters it was given and the widget its container
// holds, so a test can call every factory row and read both back. Only the factory rows' classes
// exist in this catalog; every other row binds nothing.

#include "platform/di/catalog/ClassCatalog.h"
#include "platform/di/catalog/FixedName.h"

#include "platform/di/Container.h"
#include "platform/di/Factory.h"
#include "platform/di/Injection.h"
#include "platform/engine/SceneObject.h"

#include <memory>
#include <string_view>

namespace CompositionTests {

// The fixture factories by the names of the map's factory rows (MapFactoryCatalog.cpp).
const Composition::ClassCatalog& MapFactoryCatalog();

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
    using Injection = Platform::Di::Interfaces<IFixtureFactory>;
    explicit ParentFactory(Platform::Di::Container& container)
        : Platform::Di::Factory<UnderParent<Product>, Platform::Engine::SceneObject&>(container) {}
    std::string_view RowName() const override { return Name.View(); }
    Made CreateWith(const CreationParameters& parameters) override { return this->Create(*parameters.parent)->What(); }
};

// What JoystickPanel keeps.
struct JoystickPanelNeeds {
    JoystickPanelView& _view;
    DoubleAxis& _axis;
    TemplateWidget& _widget;
};

class JoystickPanel : private Platform::Di::Keeps<JoystickPanelNeeds> {
public:
    using Keeps::Keeps;
    Made What() const { return {"TouchAnchoredJoystickPanel", nullptr, &_view, &_axis, &_widget}; }
};

class JoystickPanelFactory final : public Platform::Di::Factory<JoystickPanel, JoystickPanelView&, DoubleAxis&>,
                                   public IFixtureFactory {
public:
    using Injection = Platform::Di::Interfaces<IFixtureFactory>;
    using Factory::Factory;
    std::string_view RowName() const override { return "TouchAnchoredJoystickPanel.Factory"; }
    Made CreateWith(const CreationParameters& parameters) override {
        return Factory::Create(*parameters.view, *parameters.axis)->What();
    }
};

} // namespace CompositionTests
