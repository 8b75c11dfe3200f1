#pragma once

// The build-station screen's state and its work: what the presenter carries between the panel and
// the model, and the model that opens the repair, starts it, counts it down and finishes it by advert
// or for coins.

#include "core/ids/InstanceId.h"
#include "ecs/Structure/StructureFwd.h"
#include "ecs/Umpire/UmpireFwd.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "ui/framework/properties/EventProperty.h"
#include "ui/framework/properties/MutableProperty.h"
#include "world/stations/craft/ECanProduce.h"
#include "world/stations/keys/BlueprintQueueElement.h"
#include "world/stations/keys/StationId.h"
#include "world/stations/model/Blueprint.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Ecs {
class IClock;
}
namespace Platform::Ui {
class RectTransform;
}
namespace Trade {
class IInventory;
}
namespace TradeImplementation {
class IProductAliasController;
class IProductPurchaser;
} // namespace TradeImplementation
namespace Zelk::Localization {
class ILocalization;
}
namespace Stations {
class IBoostStationBlueprint;
class StationCraft;
class UpgradeStationProcessor;
} // namespace Stations

namespace Stations::Ui {

class IngredientPanel;

// One per base, city and raid scene; its values stay from one opening to the next.
class BuildStationPanelPresenter final : public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    Dudero::EventProperty<std::string> OnOpen;
    Dudero::EventProperty<void> OnTick;
    Dudero::EventProperty<void> OnUnlock;
    Dudero::EventProperty<void> OnAds;
    Dudero::EventProperty<void> OnStartRepair;
    Dudero::MutableProperty<InstanceId> StationId{InstanceId::None()};
    Dudero::MutableProperty<::Blueprints::BlueprintRef> Blueprint;
    Dudero::MutableProperty<::Stations::StationId> StationName;
    Dudero::MutableProperty<float> RepairTime{0.0F};
    Dudero::MutableProperty<float> Progress{0.0F};
    Dudero::MutableProperty<float> TimeRemain{0.0F};
    Dudero::MutableProperty<float> Duration{0.0F};
    Dudero::MutableProperty<bool> InProgress{false};
    Dudero::MutableProperty<bool> AdsAvailable{false};
    Dudero::MutableProperty<bool> AdsVisible{false};
    Dudero::MutableProperty<::Blueprints::ECanProduce> CanUpgrade{::Blueprints::ECanProduce::Success};
    Dudero::MutableProperty<std::int32_t> UnlockCost{0};
    Dudero::MutableProperty<std::string> NotEnoughLevel;
    Dudero::MutableProperty<std::string> ButtonAdLabel;
    Dudero::MutableProperty<std::string> QuestNotCompleteText;
    Dudero::MutableProperty<Platform::Ui::RectTransform*> ResourceContainer{nullptr};
    Dudero::MutableProperty<bool> IsActive{false};

    void Dispose() override;
};

// What BuildStationPanelModel keeps.
struct BuildStationPanelModelNeeds {
    ::Stations::UpgradeStationProcessor& _upgrades;
    ::TradeImplementation::IProductAliasController& _aliases;
    BuildStationPanelPresenter& _presenter;
    IngredientPanel& _ingredients;
    ::Stations::IBoostStationBlueprint& _boost;
    ::TradeImplementation::IProductPurchaser& _purchaser;
    const ::Zelk::Localization::ILocalization& _localization;
    StructureContext& _structures;
    ::Trade::IInventory& _inventory;
    ::Stations::StationCraft& _craft;
    ::Ecs::IClock& _clock;
    UmpireContext& _umpire;
};

// The repair of the shown station. Purchases that end later find their station by id and, for the
// advert, their element by blueprint and start again, so a station or element gone meanwhile is
// logged and changes nothing. With the queue empty (the repair done while the screen stayed open)
// the advert and unlock buttons do nothing, and nothing is bought.
class BuildStationPanelModel final : private Platform::Di::Keeps<BuildStationPanelModelNeeds> {
public:
    static constexpr const char* UnlockProduct = "Product.Station.Boost.1min";

    using Keeps::Keeps;

    // Subscribes to the presenter's events; the panel does it once as it binds its models.
    void Bind();

    bool IsInProgress() const;
    void OnOpen(const std::string& panelName);
    void StartUpgrade();
    void OnTick();
    void OnWatchAd();
    void OnUnlock();

private:
    StructureEntity* Station() const;
    const BlueprintQueueElement* FirstElement() const;
};

} // namespace Stations::Ui
