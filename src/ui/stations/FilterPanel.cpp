/*
 * Turns the presenter's filter list into a row of pooled tabs and sends taps back as indexes.
 * FilterPanel writes its name and container into the presenter and connects the presenter's
 * properties to the model: a new list runs Rebuild, a new selection runs Select, and OnClear
 * empties the row. The model remembers tabs by element id and looks them up on each use. Container
 * and PanelName must be set before a list arrives, because Rebuild reads both to place the tabs.
 */
#include "ui/stations/FilterPanel.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/ecs/EntityIndex.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/framework/properties/Delegate.h"

#include <utility>

namespace Stations::Ui {

using Ecs::Duderos::DuderoContextExtensions;

// --- the pool ---

std::string FilterPool::TabName(std::int32_t index) { return "Filter" + std::to_string(index); }

DuderoEntity* FilterPool::Get(Platform::Engine::SceneObject& container, const std::string& parentName,
                              std::int32_t index) {
    DuderoEntity* parent = DuderoContextExtensions::Find(_dudero, parentName);
    if (parent == nullptr) return nullptr;
    return ADuderoPool::Get(container, *parent, TabName(index));
}

// Only the subscriber list is emptied; the component itself stays on the element. That is why
// Rebuild checks for it before adding one, and why a reused tab does not report to its former host
// as well.
void FilterPool::Return(DuderoEntity& element) {
    if (element.hasOnClickedSubscribers()) element.onClickedSubscribers().List.clear();
    element.isPointAt(false);
    ADuderoPool::Return(element);
}

// --- the model ---

FilterPanelModel::FilterPanelModel(const FilterPanelModelNeeds& needs) : Keeps(needs) {
    _buttons.reserve(InitialCapacity);
}

DuderoEntity* FilterPanelModel::Button(std::size_t index) const {
    return index < _buttons.size() ? GetEntityWithId(_dudero, _buttons[index]) : nullptr;
}

std::vector<DuderoEntity*> FilterPanelModel::Buttons() const {
    std::vector<DuderoEntity*> buttons;
    buttons.reserve(_buttons.size());
    for (std::size_t i = 0; i < _buttons.size(); ++i) buttons.push_back(Button(i));
    return buttons;
}

// Tabs that no longer exist are skipped, and the ids are dropped either way, so a second call does
// nothing.
void FilterPanelModel::Clear() {
    for (std::size_t i = 0; i < _buttons.size(); ++i)
        if (DuderoEntity* button = Button(i)) _pool.Return(*button);
    _buttons.clear();
}

void FilterPanelModel::Rebuild(const std::vector<FilterPanelPresenter::Filter>& filters) {
    Clear();
    Platform::Ui::RectTransform* container = _presenter.Container.Value().Get();
    // A panel whose row is gone has nowhere to put its tabs.
    if (container == nullptr) return;
    const std::string& parentName = _presenter.PanelName.Value();
    for (const FilterPanelPresenter::Filter& filter : filters) {
        // Taken from the number of tabs so far, so the tab's position in the list, its name and
        // the index it reports agree: the third filter gets index 2 and the name "Filter2".
        const auto index = static_cast<std::int32_t>(_buttons.size());
        DuderoEntity* button = _pool.Get(container->Owner(), parentName, index);
        // Without a parent element no further tab can be made; the tabs already added stay in the
        // list.
        if (button == nullptr) return;
        button->ReplaceIndex(index);
        button->ReplaceFlag(filter.second);
        if (!button->hasOnClickedSubscribers()) button->AddOnClickedSubscribers({});
        DuderoContextExtensions::SubscribeOnClick(*button, [this](DuderoEntity& tab) {
            // A copy: the callback may replace itself.
            const FilterPanelPresenter::Callback onChange = _presenter.OnChange.Value();
            // The index is read from the tab at the time of the tap, not captured when the tab was
            // made.
            if (onChange && tab.hasIndex()) onChange(tab.index().Value);
        });
        if (filter.second) {
            button->ReplaceLocalizationKey(filter.first);
        } else {
            button->ReplaceIconId(filter.first);
        }
        _buttons.push_back(button->id().Value);
    }
}

// Moves the highlight in two steps, old tab off and new tab on, with Previous as the memory
// between calls. With four tabs and Previous at 1, Select(3) clears tab 1, stores 3 and marks tab
// 3; Select(4) returns before touching anything.
void FilterPanelModel::Select(std::int32_t index) {
    const auto count = static_cast<std::int32_t>(_buttons.size());
    // Below -1 is as far outside the tabs as past the last one.
    if (index >= count || index < -1) return;
    const std::int32_t previous = _presenter.Previous.Value();
    // Previous can be -1, or can point past the end after a rebuild with fewer tabs, so it is
    // checked against the current count.
    if (previous >= 0 && previous < count)
        if (DuderoEntity* button = Button(static_cast<std::size_t>(previous))) button->isSelected(false);
    _presenter.Previous.Value(index);
    if (index == -1) return;
    if (DuderoEntity* button = Button(static_cast<std::size_t>(index))) button->isSelected(true);
}

// --- the panel ---

std::string FilterPanel::ButtonName(std::size_t index) { return FilterPool::TabName(static_cast<std::int32_t>(index)); }

// When the element already exists it is returned without going through the base build. PanelName
// is updated together with the element's name, because the pool finds the tabs' parent by that
// name.
DuderoEntity* FilterPanel::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* built = UiElement();
    if (built == nullptr) return APanelBuilder::BuildHierarchy(context, parent);
    if (parent != nullptr) {
        std::string name = DuderoContextExtensions::ChildName(*parent, ElementName);
        built->ReplaceName(name);
        _presenter.PanelName.Value(std::move(name));
    }
    return built;
}

void FilterPanel::BindViews(DuderoContext& context) {
    APanelBuilder::BindViews(context);
    DuderoEntity* element = UiElement();
    if (element == nullptr) return;
    const std::string& name = element->name().Value;
    // The container is looked up by its full name, for example "<panel>.Container", so the element
    // must already carry its final name here.
    _presenter.Container.Value(DuderoContextExtensions::FindRect(context, name + "." + ContainerName));
    _presenter.PanelName.Value(name);
}

void FilterPanel::BindModels() {
    _presenter.OnClear.Subscribe(Dudero::Delegate<void()>::Bind<&FilterPanelModel::Clear>(_model));
    _presenter.Filters.Subscribe(
        Dudero::Delegate<void(const std::vector<FilterPanelPresenter::Filter>&)>::Of(
            *this, [this](const std::vector<FilterPanelPresenter::Filter>& filters) { _model.Rebuild(filters); }),
        false);
    _presenter.Selected.Subscribe(Dudero::Delegate<void(const std::int32_t&)>::Of(
                                      *this, [this](const std::int32_t& index) { _model.Select(index); }),
                                  false);
}

} // namespace Stations::Ui
