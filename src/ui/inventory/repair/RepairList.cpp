/*
 * Draws the repair window's list from a set of item ids and keeps pools of the widgets that the
 * list and the description use. A pool's Get makes a widget and a presenter whose properties are
 * subscribed to write into it, so callers only set properties. OnList takes a button for each id
 * that still has an item, places it by the item's container type and raises that section's flag;
 * Clear puts the buttons back for the next list. A click goes the other way, from the button to
 * the panel presenter's Selected.
 */
#include "ui/inventory/repair/RepairList.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Items/ItemsEntity.h"
#include "platform/core/Exception.h"
#include "platform/ui/RectTransform.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/pools/WidgetPools.h"
#include "ui/inventory/repair/RepairPanelPresenter.h"
#include "ui/inventory/repair/RepairPresenters.h"

#include <algorithm>

namespace Ui::Repair {

using Ecs::Duderos::DuderoContextExtensions;
using Ecs::Storekeeper::EContainerType;
using Zelk::Storekeeper::ItemInstanceId;

namespace {

Platform::Engine::SceneObject& TransformOf(DuderoContext& dudero, InstanceId id) {
    DuderoEntity* element = GetEntityWithId(dudero, id);
    Platform::Ui::RectTransform* rect =
        element != nullptr && element->hasRectTransform() ? element->rectTransform().Reference.Get() : nullptr;
    if (rect == nullptr)
        throw Platform::Exception("[RepairElementPool] No container element " + std::to_string(std::int32_t(id)));
    return rect->Owner();
}

template <typename T, typename F>
void Follow(Dudero::MutableProperty<T>& property, const void* key, F&& apply) {
    property.Subscribe(Dudero::Delegate<void(const T&)>::Of(key, std::forward<F>(apply)), false);
}

} // namespace

void RepairElementPresenter::Dispose() {
    Icon.Dispose();
    Key.Dispose();
    Name.Dispose();
    Item.Dispose();
    IsSelected.Dispose();
    IsVisible.Dispose();
    Container.Dispose();
}

// Takes the button returned last, if there is one, and then ignores name and container. A reused
// presenter still has the values Return left, so the caller must set Container, IsVisible, Key,
// Icon and Item again.
RepairElementPresenter& RepairElementPool::Get(std::string_view name, InstanceId container) {
    if (!_free.empty()) {
        RepairElementPresenter* reused = _free.back();
        _free.pop_back();
        return *reused;
    }
    DuderoEntity* panel = DuderoContextExtensions::Find(_dudero, _presenter.PanelName.Value());
    if (panel == nullptr)
        throw Platform::Exception("[RepairElementPool] No panel \"" + _presenter.PanelName.Value() + "\"");
    DuderoEntity* button = _buttons.Get(name, *panel, TransformOf(_dudero, container));
    if (button == nullptr) throw Platform::Exception("[RepairElementPool] No repair button to make");

    auto made = std::make_unique<RepairElementPresenter>();
    // The reference and the subscriptions' key stay valid after the move into _made and when that
    // vector grows, because only the unique_ptr moves, not the presenter.
    RepairElementPresenter& presenter = *made;
    DuderoContext& dudero = _dudero;
    Follow(presenter.Icon, &presenter, [button](const std::string& icon) { button->ReplaceIconId(icon); });
    Follow(presenter.Key, &presenter, [button](const std::string& key) { button->ReplaceLocalizationValue(key); });
    Follow(presenter.IsSelected, &presenter, [button](const bool& on) { button->isSelected(on); });
    // The container is looked up at each set, so an id without an element throws; a button without
    // a transform is left where it is.
    Follow(presenter.Container, &presenter, [button, &dudero](const InstanceId& id) {
        if (Platform::Ui::RectTransform* rect = button->rectTransform().Reference.Get())
            rect->Owner().SetParent(&TransformOf(dudero, id));
    });
    // Only the empty value acts: it removes the element's name, so a returned button no longer has
    // the name it was made with. Setting another name changes nothing on the widget.
    Follow(presenter.Name, &presenter, [button](const std::string& value) {
        if (value.empty() && button->hasName()) button->RemoveName();
    });
    Follow(presenter.IsVisible, &presenter, [button](const bool& on) { button->isVisible(on); });
    Follow(presenter.Item, &presenter,
           [button](const ItemInstanceId& id) { button->ReplaceItemInstanceId(id.Id, id.Target); });
    RepairPanelPresenter& panelPresenter = _presenter;
    // Reads the item at the time of the click, so a reused button selects the item it shows now
    // and not the one it was made for.
    DuderoContextExtensions::SubscribeOnClick(*button, [&panelPresenter](DuderoEntity& clicked) {
        if (clicked.hasItemInstanceId()) panelPresenter.Selected.Value(clicked.itemInstanceId().Value);
    });
    _made.push_back(std::move(made));
    return presenter;
}

// Call it once per Get: a presenter returned twice would sit in _free twice and be handed to two
// callers.
void RepairElementPool::Return(RepairElementPresenter& presenter) {
    _free.push_back(&presenter);
    presenter.Name.Value("");
    presenter.IsVisible.Value(false);
    presenter.Item.Value(ItemInstanceId::None());
    presenter.Key.Value(ReturnedKey);
}

// _free points to what _made owns, so both are emptied together, after the presenters are disposed
// while they still exist. A presenter reference held elsewhere dangles after this.
void RepairElementPool::Dispose() {
    for (const auto& presenter : _made) presenter->Dispose();
    _free.clear();
    _made.clear();
}

void RepairItemParameterPresenter::Dispose() {
    Key.Dispose();
    Value.Dispose();
    Color.Dispose();
    IsVisible.Dispose();
    Name.Dispose();
    IsChanged.Dispose();
}

RepairItemParameterPresenter& RepairItemParameterPool::Get(std::string_view name, InstanceId container) {
    if (!_free.empty()) {
        RepairItemParameterPresenter* reused = _free.back();
        _free.pop_back();
        return *reused;
    }
    DuderoEntity* panel = DuderoContextExtensions::Find(_dudero, _presenter.PanelName.Value());
    if (panel == nullptr)
        throw Platform::Exception("[RepairItemParameterPool] No panel \"" + _presenter.PanelName.Value() + "\"");
    DuderoEntity* line = _parameters.Get(name, *panel, TransformOf(_dudero, container));
    if (line == nullptr) throw Platform::Exception("[RepairItemParameterPool] No parameter line to make");

    auto made = std::make_unique<RepairItemParameterPresenter>();
    RepairItemParameterPresenter& presenter = *made;
    Follow(presenter.Key, &presenter, [line](const std::string& key) { line->ReplaceLocalizationValue(key); });
    Follow(presenter.Name, &presenter, [line](const std::string& value) {
        if (!value.empty()) {
            line->ReplaceName(value);
        } else if (line->hasName()) {
            line->RemoveName();
        }
    });
    Follow(presenter.Value, &presenter, [line](const std::string& value) { line->ReplaceString(value); });
    Follow(presenter.Color, &presenter, [line](const Platform::Color& color) { line->ReplaceColor(color); });
    Follow(presenter.IsVisible, &presenter, [line](const bool& on) { line->isVisible(on); });
    // Set after the subscriptions so that the line's element is renamed too. With the id in it,
    // two lines asked for under the same name still differ.
    presenter.Name.Value(NamePrefix + line->id().Value.ToString());
    _made.push_back(std::move(made));
    return presenter;
}

void RepairItemParameterPool::Return(RepairItemParameterPresenter& presenter) {
    _free.push_back(&presenter);
    presenter.IsVisible.Value(false);
    presenter.Value.Value(ReturnedValue);
    presenter.Key.Value(ReturnedKey);
    presenter.Name.Value("");
}

void RepairItemParameterPool::Dispose() {
    for (const auto& presenter : _made) presenter->Dispose();
    _free.clear();
    _made.clear();
}

ItemsRepairPanelModel::ItemsRepairPanelModel(const ItemsRepairPanelModelNeeds& needs) : Keeps(needs) {
    _shown.reserve(4);
}

// Returns the old buttons first, so this drawing can reuse them, and lowers the three section
// flags so that only sections that get an item are raised again.
void ItemsRepairPanelModel::OnList(const std::vector<ItemInstanceId>& items) {
    Clear();
    _presenter.IsItemsInContainers.Value(false);
    _presenter.IsItemsInEquipment.Value(false);
    _presenter.IsItemsInPocket.Value(false);
    for (const ItemInstanceId& id : items) {
        const ItemsEntity* item = GetEntityWithItemInstanceId(_items, id);
        if (item == nullptr) continue;
        const InstanceId container = SelectContainer(*item);
        ActivateContainer(container);
        // An item in cell 3 asks for "RepairItem_3", one without a cell for "RepairItem_-1"; the
        // name counts only when the pool makes a new button.
        const std::int32_t cell = item->hasCellId() ? std::int32_t(item->cellId().Id) : -1;
        RepairElementPresenter& element = _pool.Get("RepairItem_" + std::to_string(cell), container);
        // Moved before it is shown, since a reused button still lies in the section of its last
        // item.
        element.Container.Value(container);
        element.IsVisible.Value(true);
        const std::string key = item->hasLocalization() ? item->localization().Key : item->itemId().Id.Value();
        element.Key.Value(key + ".Name");
        element.Icon.Value(item->hasIconId() ? item->iconId().Value : item->itemId().Id.Value());
        element.Item.Value(id);
        _shown.push_back(&element);
    }
}

// An id that no shown button has unselects them all.
void ItemsRepairPanelModel::OnChangeSelected(const ItemInstanceId& id) {
    for (RepairElementPresenter* element : _shown) element->IsSelected.Value(element->Item.Value() == id);
}

InstanceId ItemsRepairPanelModel::SelectContainer(const ItemsEntity& item) const {
    const EContainerType type = item.hasContainerType() ? item.containerType().Value : EContainerType::None;
    switch (type) {
    case EContainerType::Cloth:
    case EContainerType::MeleeWeapon:
    case EContainerType::RangedWeapon:
        return _presenter.EquippedItemsContainer.Value();
    case EContainerType::Chest:
        return _presenter.ChestItemsContainer.Value();
    default:
        return _presenter.PocketItemsContainer.Value();
    }
}

void ItemsRepairPanelModel::ActivateContainer(InstanceId container) {
    if (container == _presenter.EquippedItemsContainer.Value()) _presenter.IsItemsInEquipment.Value(true);
    if (container == _presenter.PocketItemsContainer.Value()) _presenter.IsItemsInPocket.Value(true);
    if (container == _presenter.ChestItemsContainer.Value()) _presenter.IsItemsInContainers.Value(true);
}

void ItemsRepairPanelModel::Clear() {
    for (RepairElementPresenter* element : _shown) _pool.Return(*element);
    _shown.clear();
}

// Leaves the section flags as they are; the next OnList resets them.
void ItemsRepairPanelModel::OnClose() { Clear(); }

} // namespace Ui::Repair
