#pragma once

// Classes of the fixture manifests. Every row class records its name when it is made, so tests
// read binding order (list resolution) and creation (non-lazy) from one place.

#include "composition/FixturePrefabClasses.h"
#include "platform/di/catalog/ClassCatalog.h"
#include "platform/di/catalog/FixedName.h"

#include "platform/di/Container.h"
#include "platform/di/Factory.h"
#include "platform/engine/SceneObject.h"

#include <string>
#include <string_view>
#include <vector>

namespace CompositionTests {

// The fixture manifests' classes by name (FixtureCatalog.cpp).
const Composition::ClassCatalog& FixtureCatalog();

struct Created {
    std::vector<std::string> names;
};

class IRow {
public:
    virtual ~IRow() = default;
    virtual std::string_view RowName() const = 0;
};

template <Composition::FixedName Name>
class Row : public IRow {
public:
    using Injection = Platform::Di::Interfaces<IRow>;
    explicit Row(Created& created) { created.names.emplace_back(Name.View()); }
    std::string_view RowName() const override { return Name.View(); }
};

// The rows of a container in binding order.
inline std::vector<std::string> RowNames(Platform::Di::Container& container) {
    std::vector<std::string> names;
    for (IRow* row : container.ResolveAll<IRow>()) names.emplace_back(row->RowName());
    return names;
}

// An installer held as an asset: binds a row of its own wherever it is run.
class RowAsset final : public Platform::Di::IInstaller {
public:
    void InstallBindings(Platform::Di::Container& container) override {
        ++runs;
        container.Bind<Row<"FromAsset">>();
    }
    int runs = 0;
};

// Taken by value: the container copies creation parameters, so a product must not keep a
// reference to one.
struct Parent {
    int id = 0;
};

class Widget {
public:
    explicit Widget(Parent parent) : _parent(parent) {}
    int ParentId() const { return _parent.id; }

private:
    Parent _parent;
};

class WidgetFactory final : public Platform::Di::Factory<Widget, Parent> {
public:
    using Factory::Factory;
};

class IService {
public:
    virtual ~IService() = default;
};

class Service final : public IService {
public:
    using Injection = Platform::Di::Interfaces<IService>;
};

struct Wrapper {};

class WrapperConsumer {
public:
    explicit WrapperConsumer(Wrapper& wrapper) : _wrapper(&wrapper) {}
    Wrapper* Held() const { return _wrapper; }

private:
    Wrapper* _wrapper;
};

class Callbacks final : public Platform::Engine::ABehaviour {
public:
    explicit Callbacks(Platform::Di::SignalBus& bus) : _bus(&bus) {}
    Platform::Di::SignalBus* Bus() const { return _bus; }

private:
    Platform::Di::SignalBus* _bus;
};

class ISettings {
public:
    virtual ~ISettings() = default;
};

struct FirstSettings final : ISettings {
    using Injection = Platform::Di::Interfaces<ISettings>;
    int value = 1;
};

struct SecondSettings final : ISettings {
    using Injection = Platform::Di::Interfaces<ISettings>;
    int value = 2;
};

} // namespace CompositionTests
