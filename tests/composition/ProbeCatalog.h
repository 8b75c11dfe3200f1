#pragma once

// Stands in a probe for every class a manifest names, so the full lists can be bound and their
// binding order read back before the game's classes exist. Factory and sub-installer rows need a
// probe of their own form; those are listed below, and the build checks each factory's product
// and parameter count against its row.

#include "composition/ISubInstaller.h"
#include "platform/di/catalog/ClassCatalog.h"
#include "platform/di/catalog/FixedName.h"

#include "platform/di/Container.h"
#include "platform/di/Factory.h"
#include "platform/di/Injection.h"

#include <string>
#include <string_view>
#include <utility>

namespace CompositionTests {

// Every name a probe: the factory and sub-installer rows below get probes of their own form, the
// names tests resolve by class a Probe<Name>, and every other name a NamedProbe (ProbeCatalog.cpp).
const Composition::ClassCatalog& ProbeCatalog();

class IProbe {
public:
    virtual ~IProbe() = default;
    virtual std::string_view ProbeName() const = 0;
};

template <Composition::FixedName Name>
class Probe final : public IProbe {
public:
    using Injection = Platform::Di::Interfaces<IProbe>;
    std::string_view ProbeName() const override { return Name.View(); }
};

// The probe of any other name: one class, told its name by its binding.
class NamedProbe final : public IProbe {
public:
    struct Name {
        std::string text;
    };
    using Injection = Platform::Di::Interfaces<IProbe>;
    explicit NamedProbe(Name name) : _name(std::move(name.text)) {}
    std::string_view ProbeName() const override { return _name; }

private:
    std::string _name;
};

// A creation parameter of a probe factory; only the count matters to the rows.
template <Composition::FixedName Name>
struct ProbeParam {};

template <Composition::FixedName Name, Composition::FixedName Product, typename... TParams>
class ProbeFactory final : public Platform::Di::Factory<Probe<Product>, TParams...>, public IProbe {
public:
    using Injection = Platform::Di::Interfaces<IProbe>;
    explicit ProbeFactory(Platform::Di::Container& container)
        : Platform::Di::Factory<Probe<Product>, TParams...>(container) {}
    std::string_view ProbeName() const override { return Name.View(); }
};

// Binds a probe of its own name, so the position of its bindings shows in the list.
template <Composition::FixedName Name>
class ProbeSubInstaller final : public Zelk::InstallerGenerator::ISubInstaller {
public:
    static void Install(Platform::Di::Container& container) { container.Bind<Probe<Name>>(); }
    void InstallBindings(Platform::Di::Container& container) override { Install(container); }
};

// The building sub-installer of the base and raid locations: two fixture bindings of its own.
class FixtureBuildingInstaller final : public Zelk::InstallerGenerator::ISubInstaller {
public:
    static void Install(Platform::Di::Container& container) {
        container.Bind<Probe<"Building.FixtureSystem">>();
        container.Bind<Probe<"Building.FixtureModel">>();
    }
    void InstallBindings(Platform::Di::Container& container) override { Install(container); }
};
} // namespace CompositionTests
