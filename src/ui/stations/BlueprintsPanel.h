#pragma once

// The blueprints window's grid: its panel and view, the recycled list's mediator, one cell (its
// drawer and view) and the least filter panel that makes the filter buttons.

#include "core/ui/UiReactiveExtension.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoListeners.h"
#include "platform/core/CompositeDisposable.h"
#include "platform/di/Factory.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/ecs/EntityRef.h"
#include "platform/engine/SceneObject.h"
#include "ui/framework/pooledlist/APooledScrollRectGridBehaviour.h"
#include "ui/framework/pooledlist/IPooledScrollRectMediator.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"
#include "ui/stations/BlueprintElement.h"
#include "world/stations/keys/BlueprintId.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stack>
#include <string>
#include <vector>

namespace Platform::Ui {
class Button;
class Image;
class Label;
class RectTransform;
} // namespace Platform::Ui
namespace Ui {
class IIconDatabase;
}

namespace Stations::Ui {

class BlueprintsPanelModel;
class BlueprintsProviderModel;

// One cell's objects, as the cell template lays them out.
class BlueprintCraftButtonView final : public Platform::Engine::ABehaviour {
public:
    Platform::Engine::Ref<Platform::Ui::Image> _borderImage;
    Platform::Engine::Ref<Platform::Ui::Image> _icon;
    Platform::Engine::Ref<Platform::Engine::SceneObject> _mark;
    Platform::Engine::Ref<Platform::Ui::Button> _button;
    Platform::Engine::Ref<Platform::Engine::SceneObject> _background;
    Platform::Engine::Ref<Platform::Engine::SceneObject> _lockImage;
    Platform::Engine::Ref<Platform::Engine::SceneObject> _selectImage;
    Platform::Engine::Ref<Platform::Ui::Label> _levelCount;
    Platform::Engine::Ref<Platform::Ui::Label> _blueprintName;
    // The lock's markers: each shown only for its reason.
    Platform::Engine::Ref<Platform::Engine::SceneObject> _levelMarker;
    Platform::Engine::Ref<Platform::Engine::SceneObject> _drawingMarker;

    void IsNew(bool value);
    void SetSelected(bool selected);
    void SetAvailable(bool available, EBlueprintUnavailableType type);
    void SetLevel(std::int32_t level);
    // The key "Name" of the domain (an item id): the localized name's key.
    void SetLabel(const std::string& domain, const std::string& key);
    void SetIcon(const std::shared_ptr<const Platform::Ui::Sprite>& sprite);
    // Re-parents without keeping the world position and moves to the last sibling.
    void Attach(Platform::Engine::SceneObject& parent);
    Platform::Ui::Button* Button() const;

    bool Selected() const { return _selected; }
    bool Available() const { return _available; }
    const std::string& LabelKey() const { return _labelKey; }

private:
    bool _selected = false;
    bool _available = true;
    std::string _labelKey;
};

// What BlueprintCraftButtonDrawer keeps.
struct BlueprintCraftButtonDrawerNeeds {
    const ::Ui::IIconDatabase& _icons;
};

// One cell of the grid; the mediator pools it. A cell has an element name only while it shows an
// entry: "<panel>." and the blueprint id.
class BlueprintCraftButtonDrawer final : public Zelk::PooledScrollList::IElementDrawer<BlueprintElement>,
                                         public Platform::Di::IDisposable,
                                         public ::Ecs::Duderos::IOnFlagChangedListener,
                                         public ::Ecs::Duderos::IOnIconChangedListener,
                                         public ::Ecs::Duderos::IOnVisibleChangedListener,
                                         private Platform::Di::Keeps<BlueprintCraftButtonDrawerNeeds> {
public:
    class Factory;

    BlueprintCraftButtonDrawer(const BlueprintCraftButtonDrawerNeeds& needs, BlueprintCraftButtonView& view);
    ~BlueprintCraftButtonDrawer();

    // Once: a later call hands back the same element.
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity& parent);
    void Activate(std::int32_t index, const BlueprintElementPtr& element);
    void Refresh();
    void Deactivate();
    // A click writes the drawn entry into onSelect.
    Zelk::Extensions::ClickSubscription Subscribe(Dudero::MutableProperty<BlueprintElementPtr>& onSelect);
    void Attach(Platform::Engine::SceneObject& parent);
    std::int32_t GetSiblingIndex() const override;
    void SetSiblingIndex(std::int32_t index) override;
    void Dispose() override;
    // The element's flag drives the new mark, its sprite the icon, its visibility the view.
    void OnFlagChanged(DuderoEntity& element) override;
    void OnIconChanged(DuderoEntity& element) override;
    void OnVisibleChanged(DuderoEntity& element) override;

    DuderoEntity* Element() const { return _uiElement.Get(); }
    const BlueprintElementPtr& Drawn() const { return _blueprint; }
    BlueprintCraftButtonView* View() const { return _view.Get(); }

private:
    std::string _parentName;
    Platform::Ecs::EntityRef<DuderoEntity> _uiElement{"BlueprintCraftButtonDrawer", Platform::Ecs::EOnDestroyed::LetGo};
    BlueprintElementPtr _blueprint;
    Dudero::MutableProperty<BlueprintElementPtr>* _onSelect = nullptr;
    Platform::Engine::Ref<BlueprintCraftButtonView> _view;
};

class BlueprintCraftButtonDrawer::Factory final : public Platform::Di::Factory<BlueprintCraftButtonDrawer> {
public:
    using Platform::Di::Factory<BlueprintCraftButtonDrawer>::Factory;
};

// The grid of blueprint cells: the recycled grid list over the view's container.
class BlueprintPooledScrollRectBehaviour final
    : public Zelk::PooledScrollList::APooledScrollRectGridBehaviour<BlueprintElement> {
public:
    // The mediator goes with the scene's container, before the scene's objects: the list lets go
    // of it then and shows nothing more.
    void Release() { _mediator = nullptr; }
};

class BlueprintsPanelView final : public Tarvesk::Windows::PanelView {
public:
    using PanelView::PanelView;
    Platform::Engine::Ref<Platform::Ui::RectTransform> BlueprintsContainer;
    Platform::Engine::Ref<BlueprintPooledScrollRectBehaviour> ScrollRect;
};

// What BlueprintsScrollRectMediator keeps.
struct BlueprintsScrollRectMediatorNeeds {
    BlueprintCraftButtonDrawer::Factory& _factory;
    BlueprintsProviderPresenter& _provider;
    BlueprintsPanelPresenter& _presenter;
    DuderoContext& _dudero;
};

// Hands the grid its cells: from the pool, or new ones from the factory.
class BlueprintsScrollRectMediator final : public Zelk::PooledScrollList::IPooledScrollRectMediator<BlueprintElement>,
                                           public Platform::Di::IDisposable,
                                           private Platform::Di::Keeps<BlueprintsScrollRectMediatorNeeds> {
public:
    static constexpr std::size_t PoolCapacity = 5;

    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    explicit BlueprintsScrollRectMediator(const BlueprintsScrollRectMediatorNeeds& needs);
    ~BlueprintsScrollRectMediator();

    // The panel's element; the cells' click bindings are owned by its disposables.
    void BuildHierarchy(DuderoEntity& panel, std::shared_ptr<Platform::CompositeDisposable> disposable);
    // Where the cells' views go.
    void Container(Platform::Engine::SceneObject* container) { _container = container; }
    // The list the cells are handed to; it lets go of this mediator when the mediator goes.
    void List(BlueprintPooledScrollRectBehaviour& list) { _list = list.Owner().GetBehaviourRefTo(list); }

    std::vector<Zelk::PooledScrollList::IElementDrawer<BlueprintElement>*>& ActiveElements() override {
        return _active;
    }
    std::int32_t Count() const override;
    Zelk::PooledScrollList::IElementDrawer<BlueprintElement>* GetElement(std::int32_t index) override;
    void RedrawElement(Zelk::PooledScrollList::IElementDrawer<BlueprintElement>& cell, std::int32_t index) override;
    void UpdateActiveElement(Zelk::PooledScrollList::IElementDrawer<BlueprintElement>& cell,
                             std::int32_t index) override;
    void ReturnElement(std::int32_t index, Zelk::PooledScrollList::IElementDrawer<BlueprintElement>& cell) override;
    void Dispose() override;

    std::size_t Pooled() const { return _pool.size(); }
    std::size_t Made() const { return _made.size(); }

private:
    std::vector<std::unique_ptr<BlueprintCraftButtonDrawer>> _made;
    std::stack<BlueprintCraftButtonDrawer*, std::vector<BlueprintCraftButtonDrawer*>> _pool;
    std::vector<Zelk::PooledScrollList::IElementDrawer<BlueprintElement>*> _active;
    std::shared_ptr<Platform::CompositeDisposable> _disposable;
    Platform::Ecs::EntityRef<DuderoEntity> _parent{"BlueprintsScrollRectMediator", Platform::Ecs::EOnDestroyed::LetGo};
    Platform::Engine::SceneObject* _container = nullptr;
    Platform::Engine::Ref<BlueprintPooledScrollRectBehaviour> _list;
};

// What BlueprintsPanel keeps.
struct BlueprintsPanelNeeds {
    BlueprintsPanelPresenter& _presenter;
    BlueprintsPanelModel& _model;
    BlueprintsScrollRectMediator& _mediator;
    BlueprintsProviderPresenter& _providerPresenter;
    BlueprintsProviderModel& _providerModel;
};

// "Root.Blueprints.BlueprintsPanel": the grid of the shown blueprints.
class BlueprintsPanel final : public Tarvesk::Windows::APanelBuilder,
                              private Platform::Di::Keeps<BlueprintsPanelNeeds> {
public:
    using Keeps::Keeps;

    // Shows that blueprint selected; an id the grid does not show changes nothing. Before the
    // panel shows, the grid lists nothing yet: the id waits for the showing.
    void Open(const ::Blueprints::BlueprintId& id);

protected:
    void BindViews(DuderoContext& context) override;
    void BindModels() override;
    void OnShowBegin() override;

private:
    BlueprintsPanelView* ListView() const;

    std::optional<::Blueprints::BlueprintId> _pending;
};

} // namespace Stations::Ui
