#pragma once

// The resource purchasing panel: the unit price of every ingredient of the entry, with a mark on
// the ones the player lacks, the total of what is missing on the buy button, and the six prepared
// ingredient cells.

#include "ecs/Dudero/DuderoFwd.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "ui/elements/APresenter.h"
#include "ui/framework/properties/EventProperty.h"
#include "ui/framework/properties/MutableProperty.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"
#include "ui/stations/purchasing/ResourcePurchasingData.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Platform::Engine {
class AssetSystem;
class SceneObject;
} // namespace Platform::Engine
namespace Platform::Tasks {
class MainThreadScheduler;
}
namespace Platform::Tween {
class TweenManager;
}

namespace Ui::ResourcePurchasing {

inline constexpr std::string_view ResourcePurchasingPanelAddress = "Ui/ResourcePurchasingPanel";

class ResourcePurchasingPanelModel;

class ResourcePurchasingPanelPresenter final : public Dudero::APresenter, public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    ~ResourcePurchasingPanelPresenter() override;

    Dudero::EventProperty<void> OnBuy;
    Dudero::EventProperty<void> OnWhereToFind;
    // An icon id.
    Dudero::MutableProperty<std::string> Icon;
    Dudero::MutableProperty<ResourcePurchasingData> Data;
    Dudero::MutableProperty<bool> IsStation{false};
    Dudero::MutableProperty<DuderoEntity*> IngredientsContainer{nullptr};
    Dudero::MutableProperty<DuderoEntity*> IngredientCostsContainer{nullptr};
    Dudero::MutableProperty<DuderoEntity*> Parent{nullptr};
    Dudero::MutableProperty<::Blueprints::BlueprintRef> Blueprint;
    Dudero::MutableProperty<::Blueprints::BlueprintEntry> BlueprintEntry;
    // Coins.
    Dudero::MutableProperty<std::int32_t> TotalCost{0};
    // The mailbox entries just before the last purchase.
    Dudero::MutableProperty<std::int32_t> StorageEntriesCount{0};
    Dudero::MutableProperty<ResourcePurchasingCallback> Callback;

    void Dispose() override { APresenter::Dispose(); }

protected:
    void OnDispose() override;
};

// The panel's scene view: a plain panel view, its widgets build the named elements.
class ResourcePurchasingPanelView : public Tarvesk::Windows::PanelView {
public:
    using PanelView::PanelView;
};

// What ResourcePurchasingPanel keeps.
struct ResourcePurchasingPanelNeeds {
    ResourcePurchasingPanelPresenter& _presenter;
    ResourcePurchasingPanelModel& _model;
};

class ResourcePurchasingPanel final : public Tarvesk::Windows::APanelBuilder,
                                      public Platform::Di::IDisposable,
                                      private Platform::Di::Keeps<ResourcePurchasingPanelNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;
    using Keeps::Keeps;
    ~ResourcePurchasingPanel() override;

    std::string PanelName() const override { return "Panel"; }
    void Dispose() override;

    // Kept for the next showing, which fills the panel from it.
    void Open(ResourcePurchasingData data, ResourcePurchasingCallback callback);

protected:
    void BindViews(DuderoContext& context) override;
    void BindModels() override;
    void OnShowBegin() override;

private:
    DuderoEntity* Child(std::string_view name) const;

    ResourcePurchasingData _data;
    bool _opened = false;
    std::string _name;
    DuderoContext* _dudero = nullptr;
    bool _disposed = false;
};

// The panel's layout on a fresh object: "BuyButton" (the total as its Level), "WhereToFindButton",
// "Icon", "IngredientsContainer" and "IngredientCostsContainer".
ResourcePurchasingPanelView& BuildResourcePurchasingPanelView(Platform::Engine::SceneObject& object,
                                                              Platform::Tween::TweenManager& tweens,
                                                              Platform::Tasks::MainThreadScheduler& scheduler);
void RegisterResourcePurchasingPanel(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                                     Platform::Tasks::MainThreadScheduler& scheduler);

} // namespace Ui::ResourcePurchasing
