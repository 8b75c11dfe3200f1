#pragma once

// Stands in a probe for every class a manifest names, so the full lists can be bound and their
// binding order read back before the game's classes exist. Factory and sub-installer rows need a
// probe of their own form; those are listed below, and the build checks each factory's product
// and parameter count against its row.

#include "composition/ISubInstaller.h"
#include "composition/catalog/Installable.h"

#include "platform/di/Container.h"
#include "platform/di/Factory.h"
#include "platform/di/Injection.h"

#include <string_view>

namespace CompositionTests {

struct ProbeCatalog {};

class IProbe {
public:
    virtual ~IProbe() = default;
    virtual std::string_view ProbeName() const = 0;
};

template <Composition::FixedName Name>
class Probe final : public IProbe {
public:
    using Injection = Platform::Di::Injection<Platform::Di::Interfaces<IProbe>>;
    std::string_view ProbeName() const override { return Name.View(); }
};

// A creation parameter of a probe factory; only the count matters to the rows.
template <Composition::FixedName Name>
struct ProbeParam {};

template <Composition::FixedName Name, Composition::FixedName Product, typename... TParams>
class ProbeFactory final : public Platform::Di::Factory<Probe<Product>, TParams...>, public IProbe {
public:
    using Injection = Platform::Di::Injection<Platform::Di::Interfaces<IProbe>, Platform::Di::Container&>;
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

} // namespace CompositionTests

template <Composition::FixedName Name>
struct Composition::Installable<CompositionTests::ProbeCatalog, Name> {
    using Type = CompositionTests::Probe<Name>;
};

#define PROBE_CLASS(name, ...)                                                                                         \
    template <>                                                                                                        \
    struct Composition::Installable<CompositionTests::ProbeCatalog, name> {                                            \
        using Type = __VA_ARGS__;                                                                                      \
    }
#define PROBE_FACTORY(name, product, ...)                                                                              \
    PROBE_CLASS(name, CompositionTests::ProbeFactory<name, product __VA_OPT__(, ) __VA_ARGS__>)
#define PROBE_SUB(name) PROBE_CLASS(name, CompositionTests::ProbeSubInstaller<name>)

namespace CompositionTests {
using Transform = ProbeParam<"Transform">;
} // namespace CompositionTests

PROBE_FACTORY("ItemDealButton.ItemButtonFactory", "ItemDealButton", CompositionTests::Transform);
PROBE_FACTORY("FreeDealButton.FreeButtonFactory", "FreeDealButton", CompositionTests::Transform);
PROBE_FACTORY("EmptyDealButton.MotorcycleButtonFactory", "EmptyDealButton", CompositionTests::Transform);
PROBE_FACTORY("DropboxDealButton.DropboxButtonFactory", "DropboxDealButton", CompositionTests::Transform);
PROBE_FACTORY("DailyDropDealButton.DailyDropButtonFactory", "DailyDropDealButton", CompositionTests::Transform);
PROBE_FACTORY("CoinsDealButton.CoinsButtonFactory", "CoinsDealButton", CompositionTests::Transform);
PROBE_FACTORY("ChestVipDealButton.ChestVipButtonFactory", "ChestVipDealButton", CompositionTests::Transform);
PROBE_FACTORY("BackpackDealButton.BackpackButtonFactory", "BackpackDealButton", CompositionTests::Transform);
PROBE_FACTORY("TaskIcon.Factory", "TaskIcon", CompositionTests::Transform);
PROBE_FACTORY("MotorcycleDealButton.MotorcycleButtonFactory", "MotorcycleDealButton", CompositionTests::Transform);
PROBE_FACTORY("SlotMachineItem.Factory", "SlotMachineItem", CompositionTests::Transform);
PROBE_FACTORY("AuraIcon.Factory", "AuraIcon", CompositionTests::Transform);
PROBE_FACTORY("TouchAnchoredJoystickPanel.Factory", "TouchAnchoredJoystickPanel",
              CompositionTests::ProbeParam<"TouchAnchoredJoystickPanelView">,
              CompositionTests::ProbeParam<"IDoubleAxis">);
PROBE_FACTORY("BlueprintCraftButtonDrawer.Factory", "BlueprintCraftButtonDrawer");
PROBE_FACTORY("SubscriptionDealButton.SubscriptionButtonFactory", "SubscriptionDealButton",
              CompositionTests::Transform);
PROBE_FACTORY("StorageButton.Factory", "StorageButton", CompositionTests::Transform);
PROBE_FACTORY("SpecialDealButton.SpecialButtonFactory", "SpecialDealButton", CompositionTests::Transform);
PROBE_FACTORY("PurchaseGiftButton.PurchaseGiftButtonFactory", "PurchaseGiftButton", CompositionTests::Transform);
PROBE_FACTORY("PetSpecialDealButton.PetSpecialButtonFactory", "PetSpecialDealButton", CompositionTests::Transform);
PROBE_FACTORY("Pack6DealButton.Pack6ButtonFactory", "Pack6DealButton", CompositionTests::Transform);
PROBE_FACTORY("Pack3DealButton.Pack3ButtonFactory", "Pack3DealButton", CompositionTests::Transform);
PROBE_FACTORY("UiButtonLocalized.Factory", "UiButtonLocalized", CompositionTests::Transform);
PROBE_FACTORY("UiButton.Factory", "UiButton", CompositionTests::Transform);
PROBE_FACTORY("QuestListButton.Factory", "QuestListButton", CompositionTests::Transform);
PROBE_FACTORY("UpgradeStationCellDrawer.Factory", "UpgradeStationCellDrawer", CompositionTests::Transform);
PROBE_FACTORY("BuildingRecipeItem.Factory", "BuildingRecipeItem", CompositionTests::Transform);
PROBE_FACTORY("BuildingMapElement.Factory", "BuildingMapElement", CompositionTests::Transform);

PROBE_FACTORY("StationBlueprintTilePanel.Factory", "StationBlueprintTilePanel");
PROBE_FACTORY("StationBlueprintLevelPanel.Factory", "StationBlueprintLevelPanel");

// The building sub-installer of the base and raid locations: two fixture bindings of its own.
namespace CompositionTests {
class FixtureBuildingInstaller final : public Zelk::InstallerGenerator::ISubInstaller {
public:
    static void Install(Platform::Di::Container& container) {
        container.Bind<Probe<"Building.FixtureSystem">>();
        container.Bind<Probe<"Building.FixtureModel">>();
    }
    void InstallBindings(Platform::Di::Container& container) override { Install(container); }
};
} // namespace CompositionTests
PROBE_CLASS("BuildingInstaller", CompositionTests::FixtureBuildingInstaller);

PROBE_SUB("PopupMonoInstaller");
PROBE_SUB("ImraUiSceneInstaller");
PROBE_SUB("CheatsInstaller");

#undef PROBE_SUB
#undef PROBE_FACTORY
#undef PROBE_CLASS
