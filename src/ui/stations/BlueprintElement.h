#pragma once

// One entry of the blueprints list and the presenters of the blueprints window's list and its craft
// panel.

#include "items/storekeeper/BonusSetId.h"
#include "items/storekeeper/EItemType.h"
#include "items/storekeeper/ItemId.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "ui/framework/properties/EventProperty.h"
#include "ui/framework/properties/FuncProperty.h"
#include "ui/framework/properties/MutableProperty.h"
#include "ui/stations/FilterPanelPresenter.h"
#include "world/stations/craft/ECanProduce.h"
#include "world/stations/model/Blueprint.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Stations::Ui {

// Why a listed blueprint can't be crafted yet; meaningful only while it is not available.
enum class EBlueprintUnavailableType : std::int32_t { Level = 0, Drawing = 1 };

// The list owns its entries; the craft panel's presenter shares them.
struct BlueprintElement {
    ::Blueprints::BlueprintRef Blueprint;
    // The window always works on the first level; later levels come by item upgrade.
    std::int32_t LevelSelected = 0;
    std::int32_t LevelMaximum = 0;
    bool IsSelected = false;
    bool IsNew = false;
    bool IsAvailable = false;
    EBlueprintUnavailableType UnavailableType = EBlueprintUnavailableType::Level;
    ::Zelk::Storekeeper::EItemType Type = ::Zelk::Storekeeper::EItemType::Trash;
    std::optional<::Storekeeper::BonusSetId> BonusSetTag;
    std::optional<::Zelk::Storekeeper::ItemId> RequiredDrawingId;
};

using BlueprintElementPtr = std::shared_ptr<BlueprintElement>;
using BlueprintElements = std::vector<BlueprintElementPtr>;

class BlueprintCraftPresenter final : public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    Dudero::EventProperty<> OnCraft;
    Dudero::EventProperty<> OnTrack;
    Dudero::EventProperty<> OnWhereToFind;
    Dudero::EventProperty<> OnBuyResources;
    Dudero::EventProperty<float> ShowProgress;
    Dudero::MutableProperty<bool> IsTracking{false};
    Dudero::MutableProperty<BlueprintElementPtr> Blueprint{nullptr};
    Dudero::MutableProperty<::Blueprints::ECanProduce> CanProduceState{::Blueprints::ECanProduce::Success};

    void Dispose() override {
        OnCraft.Dispose();
        OnTrack.Dispose();
        OnWhereToFind.Dispose();
        OnBuyResources.Dispose();
        ShowProgress.Dispose();
        IsTracking.Dispose();
        Blueprint.Dispose();
        CanProduceState.Dispose();
    }
};

class BlueprintsPanelView;

// The selected entry, kept while the window is closed, and the grid's view once it is built.
class BlueprintsPanelPresenter final : public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    Dudero::MutableProperty<BlueprintElementPtr> Selected{nullptr};
    Dudero::MutableProperty<BlueprintsPanelView*> View{nullptr};

    void Dispose() override {
        Selected.Dispose();
        View.Dispose();
    }
};

class BlueprintsProviderPresenter final : public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    Dudero::EventProperty<> FilterShownBlueprints;
    Dudero::MutableProperty<::Zelk::Storekeeper::EItemType> Filter{::Zelk::Storekeeper::EItemType::Trash};
    Dudero::FuncProperty<std::int32_t, BlueprintElementPtr> GetFiltered;
    Dudero::EventProperty<std::int32_t> RefreshFiltered;
    // What the grid shows.
    Dudero::MutableProperty<BlueprintElements> Filtered;
    // Every listed entry, and those of them visible by drawing.
    Dudero::MutableProperty<BlueprintElements> Blueprints;
    Dudero::MutableProperty<BlueprintElements> ShownBlueprints;

    void Dispose() override {
        FilterShownBlueprints.Dispose();
        Filter.Dispose();
        GetFiltered.Dispose();
        RefreshFiltered.Dispose();
        Filtered.Dispose();
        Blueprints.Dispose();
        ShownBlueprints.Dispose();
    }
};

} // namespace Stations::Ui
