#pragma once

// The row of filter tabs above a list (the blueprints window's item kinds, the shop's categories):
// one pooled tab per entry of the presenter's list, "<panel>.Filter<index>", reporting taps by
// index and showing the host's chosen tab highlighted. What a tab filters is the host's business.

#include "core/ids/InstanceId.h"
#include "ecs/Dudero/DuderoFwd.h"
#include "platform/di/Injection.h"
#include "ui/elements/ABehaviourFactory.h"
#include "ui/elements/ADuderoPool.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"
#include "ui/hud/shared/FilterButtonBehaviour.h"
#include "ui/stations/FilterPanelPresenter.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Engine {
class SceneObject;
}

namespace Stations::Ui {

// Makes a tab from the tab template of the scene's container.
class FilterFactory final : public Dudero::ABehaviourFactory<::Ui::Hud::FilterButtonBehaviour> {
public:
    using ABehaviourFactory::ABehaviourFactory;
};

class FilterPool final : public Dudero::ADuderoPool<::Ui::Hud::FilterButtonBehaviour> {
public:
    static constexpr std::string_view NameFormat = "Filter{0}";

    FilterPool(FilterFactory& factory, DuderoContext& dudero) : ADuderoPool(factory, dudero) {}

    // "Filter" + the index.
    static std::string TabName(std::int32_t index);

    // A tab element named parent name + ".Filter" + index under the container; none when no
    // element has the parent name.
    DuderoEntity* Get(Platform::Engine::SceneObject& container, const std::string& parentName, std::int32_t index);
    // The tab's taps and guidance pointer go before it waits for its next host.
    void Return(DuderoEntity& element) override;
};

// What FilterPanelModel keeps.
struct FilterPanelModelNeeds {
    FilterPool& _pool;
    FilterPanelPresenter& _presenter;
    DuderoContext& _dudero;
};

class FilterPanelModel final : public Platform::Di::IDisposable, private Platform::Di::Keeps<FilterPanelModelNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;
    static constexpr std::size_t InitialCapacity = 8;

    explicit FilterPanelModel(const FilterPanelModelNeeds& needs);

    // Every tab back to the pool.
    void Clear();
    // The old tabs go back; a tab per entry, in order, under the presenter's container and name.
    void Rebuild(const std::vector<FilterPanelPresenter::Filter>& filters);
    // Moves the highlight: -1 clears it; an index outside the tabs changes nothing.
    void Select(std::int32_t index);

    // The tabs' elements, in tab order; a tab destroyed meanwhile reads as none.
    std::vector<DuderoEntity*> Buttons() const;
    std::size_t Count() const { return _buttons.size(); }

    void Dispose() override { _buttons.clear(); }

private:
    DuderoEntity* Button(std::size_t index) const;

    // The tabs' element ids: a tab destroyed with its window is looked up as gone, never read.
    std::vector<InstanceId> _buttons;
};

// "Container" is the element the tabs stand in.
class FilterPanelView final : public Tarvesk::Windows::PanelView {
public:
    using PanelView::PanelView;
};

// What FilterPanel keeps.
struct FilterPanelNeeds {
    FilterPanelPresenter& _presenter;
    FilterPanelModel& _model;
};

class FilterPanel final : public Tarvesk::Windows::APanelBuilder, private Platform::Di::Keeps<FilterPanelNeeds> {
public:
    static constexpr const char* ElementName = "FilterPanel";
    static constexpr const char* ContainerName = "Container";

    using Keeps::Keeps;

    // A panel another window built before keeps its element, renamed under the new parent.
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;

    // The tab name of that index ("Filter" + the index).
    static std::string ButtonName(std::size_t index);

protected:
    void BindViews(DuderoContext& context) override;
    void BindModels() override;
};

} // namespace Stations::Ui
