#pragma once

// Building mode's catalogue panel "BuildingConstruction": a scrolling row of buttons, one per entry
// of the current filter tab. Only the buttons in view exist: the pooled list asks the mediator for
// them, which takes them from a pool of button template copies and gives them back.

#include "core/pools/APrefabPool.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoListeners.h"
#include "platform/core/CompositeDisposable.h"
#include "platform/di/Factory.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/ecs/EntityRef.h"
#include "platform/engine/SceneObject.h"
#include "platform/math/Color.h"
#include "ui/elements/widgets/ButtonWidgets.h"
#include "ui/framework/pooledlist/APooledScrollRectBehaviour.h"
#include "ui/framework/pooledlist/IPooledScrollRectMediator.h"
#include "ui/framework/properties/MutableProperty.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"
#include "world/building/ui/BuildingCatalogue.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Ui {
class Image;
class Label;
class RectTransform;
} // namespace Platform::Ui

namespace Ecs::Building {
class BuildingsDatabaseAsset;
}

namespace Ecs::Building::Ui {

class BuildingFilterPresenter;

inline constexpr std::string_view BuildingConstructionPanelAddress = "Ui/BuildingConstructionPanel";
inline constexpr std::string_view BuildingItemButtonAddress = "Ui/Widgets/BuildingItemButton";

// One catalogue button: the entry's icon, the built count against the limit, the lock with its
// reason, the new mark and the count held in the inventory. It has an element name only while it
// shows a row: "<panel>.<building id>".
class BuildingItemButtonView final : public Dudero::ButtonWidget,
                                     public Zelk::PooledScrollList::IElementDrawer<BuildingItem>,
                                     public Zelk::IPoolablePrefab,
                                     public Ecs::Duderos::IOnSelectedChangedListener,
                                     public Ecs::Duderos::IOnIconChangedListener,
                                     public Ecs::Duderos::IOnStringChangedListener,
                                     public Ecs::Duderos::IOnBooleanChangedListener,
                                     public Ecs::Duderos::IOnIntRangeChangedListener,
                                     public Ecs::Duderos::IOnNotificationChangedListener,
                                     public Ecs::Duderos::IOnFlagChangedListener {
public:
    // A limit of this or more reads as none: the counts hide.
    static constexpr std::int32_t NoLimit = 999;

    Ecs::Duderos::EUiType Type() const override { return Ecs::Duderos::EUiType::Cell; }

    // Once: builds the button's element under the panel's, without a name, and draws it unselected.
    DuderoEntity* Build(DuderoContext& context, DuderoEntity& panel);
    // Shows the row: names the element after the row's id and replaces its tap subscribers with the
    // row's callback.
    void Activate(std::int32_t index, const BuildingItem& row);
    // What changes while the button shows: selection, the marks and the counts.
    void SetVolatileData(const BuildingItem& row);
    // Drops the tap subscribers and the name, and hides the button.
    void Deactivate();

    std::int32_t GetSiblingIndex() const override;
    void SetSiblingIndex(std::int32_t index) override;
    void SetParent(Platform::Engine::SceneObject* parent) override;
    void Clear() override;

    void OnSelectedChanged(DuderoEntity& element) override;
    void OnIconChanged(DuderoEntity& element) override;
    void OnStringChanged(DuderoEntity& element) override;
    void OnBooleanChanged(DuderoEntity& element) override;
    void OnIntRangeChanged(DuderoEntity& element) override;
    void OnNotificationChanged(DuderoEntity& element) override;
    void OnFlagChanged(DuderoEntity& element) override;

    // The button's element, once built, while it lives.
    DuderoEntity* Current() const { return Element(); }

    // Set in the asset.
    Platform::Engine::Ref<Platform::Ui::Image> _borderImage;
    Platform::Engine::Ref<Platform::Ui::Image> _icon;
    Platform::Engine::Ref<Platform::Ui::Image> _background;
    Platform::Engine::Ref<Platform::Engine::SceneObject> _selectImage;
    Platform::Engine::Ref<Platform::Ui::Label> _currentCount;
    Platform::Engine::Ref<Platform::Ui::Label> _totalCount;
    Platform::Engine::Ref<Platform::Engine::SceneObject> _itemContainer;
    Platform::Engine::Ref<Platform::Engine::SceneObject> _lockContainer;
    Platform::Engine::Ref<Platform::Ui::Label> _lockLabel;
    Platform::Engine::Ref<Platform::Engine::SceneObject> _newMark;
    Platform::Engine::Ref<Platform::Engine::SceneObject> _upgrade;
    Platform::Engine::Ref<Platform::Ui::Label> _inventoryCount;
    Platform::Color _selectedBlueprint{1.0f, 0.6f, 0.0f, 1.0f};
    Platform::Color _regularBlueprint{1.0f, 1.0f, 1.0f, 1.0f};

protected:
    void OnDestroy() override;

private:
    void DrawSelected(bool selected);
    void DrawCounters(const DuderoEntity& element);

    std::string _parentName;
};

// The list of the panel's view: one row of buttons over a horizontal layout.
class BuildingConstructionPooledScrollRectBehaviour final
    : public Zelk::PooledScrollList::APooledScrollRectBehaviour<BuildingItem> {
public:
    // The mediator goes with the scene's container, before the scene's objects: the list lets go of
    // it then and shows nothing more.
    void Release() { _mediator = nullptr; }
};

class BuildingConstructionPanelView final : public ::Ui::UiElementsView {
public:
    using UiElementsView::UiElementsView;
    // The list's content, where the buttons stand.
    Platform::Engine::Ref<Platform::Ui::RectTransform> Container;
    Platform::Engine::Ref<BuildingConstructionPooledScrollRectBehaviour> ScrollRect;
};

// What the catalogue publishes for other features: the list's content.
class BuildingConstructionPanelPresenter final {
public:
    Dudero::MutableProperty<Platform::Engine::SceneObject*> Container;
};

// Makes a button under a parent: a new copy of the button template its container binds.
class BuildingItemButtonFactory final
    : public Platform::Di::Factory<BuildingItemButtonView, Platform::Engine::SceneObject*>,
      public Zelk::IPrefabFactory<BuildingItemButtonView> {
public:
    using FactoryBase::FactoryBase;

    BuildingItemButtonView& Create(Platform::Engine::SceneObject* parent) override;
};

class BuildingItemButtonPool final : public Zelk::APrefabPool<BuildingItemButtonView> {
public:
    explicit BuildingItemButtonPool(BuildingItemButtonFactory& factory) : APrefabPool(factory) {}
};

// What BuildingConstructionScrollRectMediator keeps.
struct BuildingConstructionScrollRectMediatorNeeds {
    DuderoContext& _dudero;
    BuildingItemButtonPool& _pool;
    BuildingListPresenter& _presenter;
};

// Hands the pooled list its buttons, from the pool of button template copies.
class BuildingConstructionScrollRectMediator final
    : public Zelk::PooledScrollList::IPooledScrollRectMediator<BuildingItem>,
      public Platform::Di::IDisposable,
      private Platform::Di::Keeps<BuildingConstructionScrollRectMediatorNeeds> {
public:
    using Factory = BuildingItemButtonFactory;
    using Pool = BuildingItemButtonPool;

    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    explicit BuildingConstructionScrollRectMediator(const BuildingConstructionScrollRectMediatorNeeds& needs)
        : Keeps(needs) {}
    ~BuildingConstructionScrollRectMediator();
    BuildingConstructionScrollRectMediator(const BuildingConstructionScrollRectMediator&) = delete;
    BuildingConstructionScrollRectMediator& operator=(const BuildingConstructionScrollRectMediator&) = delete;

    // The panel's element, the buttons' parent.
    void Parent(DuderoEntity& panel) { _parent.Reset(&panel); }
    // Where the buttons' objects go.
    void Container(Platform::Engine::SceneObject* container) { _container = container; }
    // The list the buttons are handed to; it lets go of this mediator when the mediator goes.
    void List(BuildingConstructionPooledScrollRectBehaviour& list) { _list = list.Owner().GetBehaviourRefTo(list); }

    std::vector<Zelk::PooledScrollList::IElementDrawer<BuildingItem>*>& ActiveElements() override { return _active; }
    std::int32_t Count() const override;
    void RedrawElement(Zelk::PooledScrollList::IElementDrawer<BuildingItem>& drawer, std::int32_t index) override;
    void UpdateActiveElement(Zelk::PooledScrollList::IElementDrawer<BuildingItem>& drawer, std::int32_t index) override;
    // Throws before the panel gave its element.
    Zelk::PooledScrollList::IElementDrawer<BuildingItem>* GetElement(std::int32_t index) override;
    void ReturnElement(std::int32_t index, Zelk::PooledScrollList::IElementDrawer<BuildingItem>& drawer) override;
    void Dispose() override;

private:
    const BuildingItem& Row(std::int32_t index) const;

    std::vector<Zelk::PooledScrollList::IElementDrawer<BuildingItem>*> _active;
    Platform::Ecs::EntityRef<DuderoEntity> _parent{"BuildingConstructionScrollRectMediator",
                                                   Platform::Ecs::EOnDestroyed::LetGo};
    Platform::Engine::SceneObject* _container = nullptr;
    Platform::Engine::Ref<BuildingConstructionPooledScrollRectBehaviour> _list;
};

// What BuildingConstructionPanel keeps.
struct BuildingConstructionPanelNeeds {
    BuildingListPresenter& _presenter;
    BuildingFilterPresenter& _filter;
    BuildingConstructionPanelModel& _model;
    BuildingConstructionPanelPresenter& _buildingConstructionPanelPresenter;
    BuildingConstructionScrollRectMediator& _mediator;
    const BuildingsDatabaseAsset& _database;
};

class BuildingConstructionPanel final : public Tarvesk::Windows::APanelBuilder,
                                        public Platform::Di::IDisposable,
                                        private Platform::Di::Keeps<BuildingConstructionPanelNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    static constexpr const char* ElementName = "BuildingConstruction";

    using Keeps::Keeps;
    ~BuildingConstructionPanel() override;

    std::string PanelName() const override { return ElementName; }
    // Once: the element "BuildingConstruction", the list over the mediator, the whole catalogue by
    // Order and the subscriptions to the tab, the rows and the selection. Later builds hand the
    // element back. Throws when the view is not a BuildingConstructionPanelView.
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void Dispose() override;

private:
    BuildingConstructionPooledScrollRectBehaviour* List() const;

    Platform::CompositeDisposable _disposable;
};

// The templates of the panel's view and of its button.
void BuildBuildingConstructionPanel(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                                    Platform::Tasks::MainThreadScheduler& scheduler);
BuildingItemButtonView& BuildBuildingItemButton(Platform::Engine::SceneObject& object);

} // namespace Ecs::Building::Ui
