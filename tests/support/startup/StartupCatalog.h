#pragma once

// The classes the start-up tests build the project installers' manifests against: the game's own
// registry, and stand-ins for the analytics classes whose binding forms the tests check.

#include "composition/InstallableClasses.h"

#include "platform/di/Injection.h"

namespace StartupTest {

struct Catalog {};

class IAnalytics {
public:
    virtual ~IAnalytics() = default;
    virtual const char* Kind() const = 0;
};

class DebugAnalyticsController final : public IAnalytics {
public:
    using Injection = Platform::Di::Injection<Platform::Di::Interfaces<IAnalytics>>;
    const char* Kind() const override { return "debug"; }
};

class AnalyticsController final : public IAnalytics {
public:
    using Injection = Platform::Di::Injection<Platform::Di::Interfaces<IAnalytics>>;
    const char* Kind() const override { return "release"; }
};

class ProductAnalyticsWrapper final {
public:
    ProductAnalyticsWrapper() : Serial(++Made) {}
    static inline int Made = 0;
    int Serial;
};

class CompoundAnalyticsProvider final {
public:
    using Injection = Platform::Di::Injection<Platform::Di::Interfaces<>, ProductAnalyticsWrapper&>;
    explicit CompoundAnalyticsProvider(ProductAnalyticsWrapper& wrapper) : Wrapper(wrapper) {}
    ProductAnalyticsWrapper& Wrapper;
};

} // namespace StartupTest

#define STARTUP_CLASS(name, ...)                                                                                       \
    template <>                                                                                                        \
    struct Composition::Installable<StartupTest::Catalog, name> {                                                      \
        using Type = __VA_ARGS__;                                                                                      \
    }

// Every class the game's registry declares, so the tests bind what the game binds.
template <Composition::FixedName Name>
requires Composition::Exists<Composition::GameCatalog, Name>
struct Composition::Installable<StartupTest::Catalog, Name> {
    using Type = Composition::ClassOf<Composition::GameCatalog, Name>;
};

STARTUP_CLASS("DebugAnalyticsController", StartupTest::DebugAnalyticsController);
STARTUP_CLASS("AnalyticsController", StartupTest::AnalyticsController);
STARTUP_CLASS("ProductAnalyticsWrapper", StartupTest::ProductAnalyticsWrapper);
STARTUP_CLASS("CompoundAnalyticsProvider", StartupTest::CompoundAnalyticsProvider);
