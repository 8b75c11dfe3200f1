#pragma once

// Building mode's row of catalogue tabs, "Root.BuildingWindow.Filter": one tab per building type of
// the catalogue settings, named after the type ("Root.BuildingWindow.Filter.Station"). A tap on a
// tab other than the current one makes its type the catalogue's and clears its new mark.

#include "core/pools/APrefabPool.h"
#include "ecs/Dudero/DuderoFwd.h"
#include "platform/core/CompositeDisposable.h"
#include "platform/di/Factory.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/engine/SceneObject.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"
#include "ui/hud/shared/FilterButtonBehaviour.h"
#include "world/building/keys/EBuildingType.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Ui {
class RectTransform;
}
namespace Shared {
class SharedContextProvider;
}

namespace Ecs::Building {
class BuildingsDatabaseAsset;
}

namespace Ecs::Building::Ui {

class BuildingFilterPresenter;
struct BuildTypeTab;

inline constexpr std::string_view BuildingFilterPanelAddress = "Ui/BuildingFilterPanel";
inline constexpr std::string_view BuildingFilterButtonAddress = "Ui/Widgets/BuildingFilterButton";

// A catalogue tab: the filter tab with nothing of its own, that its pool can hand out again.
class BuildingFilterButtonBehaviour final : public ::Ui::Hud::FilterButtonBehaviour, public Zelk::IPoolablePrefab {
public:
    explicit BuildingFilterButtonBehaviour(Platform::Tween::TweenManager& tweens) : FilterButtonBehaviour(tweens) {}

    void SetParent(Platform::Engine::SceneObject* parent) override;
    // Its element goes: a tab taken again gets a new one under its new name.
    void Clear() override;
};

// Makes a tab under a parent: a new copy of the tab template its container binds.
class BuildingFilterFactory final
    : public Platform::Di::Factory<BuildingFilterButtonBehaviour, Platform::Engine::SceneObject*>,
      public Zelk::IPrefabFactory<BuildingFilterButtonBehaviour> {
public:
    using FactoryBase::FactoryBase;

    BuildingFilterButtonBehaviour& Create(Platform::Engine::SceneObject* parent) override;
};

class BuildingFilterPool final : public Zelk::APrefabPool<BuildingFilterButtonBehaviour> {
public:
    explicit BuildingFilterPool(BuildingFilterFactory& factory) : APrefabPool(factory) {}
};

class BuildingFilterPanelView final : public ::Ui::UiElementsView {
public:
    using UiElementsView::UiElementsView;
    // The row the tabs stand in.
    Platform::Engine::Ref<Platform::Ui::RectTransform> Container;
};

// What BuildingFilterPanel keeps.
struct BuildingFilterPanelNeeds {
    BuildingFilterPresenter& _presenter;
    BuildingFilterPool& _pool;
    const BuildingsDatabaseAsset& _database;
    ::Shared::SharedContextProvider& _shared;
};

class BuildingFilterPanel final : public Tarvesk::Windows::APanelBuilder,
                                  public Platform::Di::IDisposable,
                                  private Platform::Di::Keeps<BuildingFilterPanelNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    static constexpr const char* ElementName = "Filter";
    static constexpr const char* TabKeyPrefix = "Ui.Filter.";
    static constexpr const char* TabIconPrefix = "FilterIcon.";

    explicit BuildingFilterPanel(const BuildingFilterPanelNeeds& needs);
    ~BuildingFilterPanel() override;

    std::string PanelName() const override { return ElementName; }

    // Every earlier tab goes back to the pool; a tab per entry, in order, named after its type.
    void OnTabsChanged(const std::vector<BuildTypeTab>& tabs);
    // The type's tab is selected, the others not; then the new marks.
    void OnCurrentBuildTypeChanged(EBuildingType type);
    // The current type's tab loses its mark and its type leaves the opened filters; every other tab
    // shows its mark while its type is among them.
    void SetFilterTabNewMarks(EBuildingType type);
    // A tab of another type than the current makes its type current; the current tab does nothing.
    void OnTabClicked(DuderoEntity& tab);
    void Dispose() override;

    // The tabs' elements, in order.
    std::vector<DuderoEntity*> Tabs() const;

protected:
    void BindViews(DuderoContext& context) override;
    void BindModels() override;
    // Once: a tab per building type of the catalogue settings.
    void Activate() override;

private:
    void RemoveOpened(EBuildingType type);
    bool IsOpened(EBuildingType type) const;

    std::vector<Platform::Engine::Ref<BuildingFilterButtonBehaviour>> _tabs;
    Platform::CompositeDisposable _disposable;
    std::function<void(DuderoEntity&)> _onTabClickedCached;
    DuderoContext* _dudero = nullptr;
};

// The templates of the panel's view and of its tab.
void BuildBuildingFilterPanel(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                              Platform::Tasks::MainThreadScheduler& scheduler);
BuildingFilterButtonBehaviour& BuildBuildingFilterButton(Platform::Engine::SceneObject& object,
                                                         Platform::Tween::TweenManager& tweens);

} // namespace Ecs::Building::Ui
