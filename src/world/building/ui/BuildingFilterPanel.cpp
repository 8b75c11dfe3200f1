/*
 * Shows one tab per building type and keeps the selection and "new" marks in step with the current
 * type. Activate writes the configured types into the presenter's Tabs, and OnTabsChanged answers
 * by returning the old tabs to the pool and building new ones. A tap sets the presenter's current
 * type, and OnCurrentBuildTypeChanged then updates the tabs. Each tab's index holds its type as a
 * number, which is how taps and marks find their type. The set of opened filters lives in the
 * shared context, not in the panel.
 */
#include "world/building/ui/BuildingFilterPanel.h"

#include "ecs/ContextProviders.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "platform/core/Exception.h"
#include "platform/di/Container.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TemplateParts.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "world/building/placement/BuildingsDatabaseAsset.h"
#include "world/building/ui/BuildingModePresenters.h"

#include <utility>

namespace Ecs::Building::Ui {

using Ecs::Duderos::DuderoContextExtensions;

// --- the tab and its pool ---

void BuildingFilterButtonBehaviour::SetParent(Platform::Engine::SceneObject* parent) {
    // A reused tab may still have an old place among its siblings. Moving it last makes the row
    // follow the order in which tabs are handed out.
    Owner().SetParent(parent);
    Owner().SetAsLastSibling();
}

void BuildingFilterButtonBehaviour::Clear() {
    if (DuderoEntity* element = Element()) {
        // The name is free at once; the element goes with the next destroy run.
        if (element->hasName()) element->RemoveName();
        // Hidden at once, since the element itself stays until it is destroyed. A tab with no
        // element only has its object switched off.
        element->isVisible(false);
        element->isDestroyed(true);
    }
    Owner().SetActive(false);
}

BuildingFilterButtonBehaviour& BuildingFilterFactory::Create(Platform::Engine::SceneObject* parent) {
    BuildingFilterButtonBehaviour& tab = ProductContainer().Resolve<BuildingFilterButtonBehaviour>();
    tab.SetParent(parent);
    return tab;
}

// --- the panel ---

BuildingFilterPanel::BuildingFilterPanel(const BuildingFilterPanelNeeds& needs)
    : Keeps(needs), _onTabClickedCached([this](DuderoEntity& tab) { OnTabClicked(tab); }) {}

BuildingFilterPanel::~BuildingFilterPanel() { _disposable.Dispose(); }

void BuildingFilterPanel::BindViews(DuderoContext& context) {
    APanelBuilder::BindViews(context);
    // OnTabsChanged builds elements in this context and returns early while it is null.
    _dudero = &context;
}

void BuildingFilterPanel::BindModels() {
    // The delegate is kept in a variable because the property unsubscribes by the delegate itself,
    // while the event below uses a token.
    const auto tabs = Dudero::Delegate<void(const std::vector<BuildTypeTab>&)>::Of(
        *this, [this](const std::vector<BuildTypeTab>& list) { OnTabsChanged(list); });
    _presenter.Tabs.Subscribe(tabs, false);
    _disposable.Add([this, tabs] { _presenter.Tabs.Unsubscribe(tabs); });
    const auto type = _presenter.OnCurrentBuildTypeChanged.Subscribe(
        [this](EBuildingType current) { OnCurrentBuildTypeChanged(current); });
    _disposable.Add([this, type] { _presenter.OnCurrentBuildTypeChanged.Unsubscribe(type); });
}

void BuildingFilterPanel::Activate() {
    // Works on a copy and writes it back once, so listeners get the complete list instead of one
    // change per type. Tabs already in the list stay in front of the configured ones.
    std::vector<BuildTypeTab> tabs = _presenter.Tabs.Value();
    for (EBuildingType type : _database.BuildingSettings.Tabs)
        tabs.push_back({TabKeyPrefix + ToString(type), TabIconPrefix + ToString(type), type});
    _presenter.Tabs.Value(std::move(tabs));
}

// Rebuilds the whole row instead of comparing lists. The old tabs go back first, even when the
// panel, context or view is absent; in that case no new ones are built until the list changes
// again.
void BuildingFilterPanel::OnTabsChanged(const std::vector<BuildTypeTab>& tabs) {
    for (const auto& tab : _tabs)
        if (BuildingFilterButtonBehaviour* live = tab.Get()) _pool.Return(*live);
    _tabs.clear();
    DuderoEntity* panel = UiElement();
    BuildingFilterPanelView* view = GetView<BuildingFilterPanelView>();
    if (panel == nullptr || _dudero == nullptr || view == nullptr) return;
    Platform::Ui::RectTransform* container = view->Container.Get();
    for (const BuildTypeTab& tab : tabs) {
        BuildingFilterButtonBehaviour& widget = _pool.Get(container != nullptr ? &container->Owner() : nullptr);
        // Undoes the SetActive(false) that Clear leaves on a tab.
        widget.Owner().SetActive(true);
        widget.SetName(ToString(tab.Type));
        DuderoEntity* element = widget.BuildHierarchy(*_dudero, panel);
        // OnTabClicked, the selection and the marks all cast this number back to the type, so it
        // must be the enum's own value, not the tab's position in the row.
        element->ReplaceIndex(static_cast<std::int32_t>(tab.Type));
        element->ReplaceIconId(tab.Icon);
        element->ReplaceLocalizationKey(tab.Name);
        // One cached handler serves all tabs; it tells them apart by the index of the element
        // passed to it.
        DuderoContextExtensions::SubscribeOnClick(*element, _onTabClickedCached);
        element->isSelectable(true);
        element->isActive(false);
        _tabs.push_back(widget.Owner().GetBehaviourRefTo(widget));
    }
}

void BuildingFilterPanel::OnCurrentBuildTypeChanged(EBuildingType type) {
    // Selects by comparison, so the same pass that selects the new tab deselects the previous one.
    // The index is read unchecked because OnTabsChanged sets it on every tab it keeps.
    for (DuderoEntity* tab : Tabs()) tab->isSelected(tab->index().Value == static_cast<std::int32_t>(type));
    SetFilterTabNewMarks(type);
}

// Boolean is the tab's "new" mark. If the opened set holds Defence and Defence becomes current,
// its mark goes off and it leaves the set; when another type is chosen later, IsOpened is false
// for Defence and the mark stays off.
void BuildingFilterPanel::SetFilterTabNewMarks(EBuildingType type) {
    for (DuderoEntity* tab : Tabs()) {
        const auto own = static_cast<EBuildingType>(tab->index().Value);
        if (own == type) {
            tab->ReplaceBoolean(false);
            RemoveOpened(type);
        } else {
            tab->ReplaceBoolean(IsOpened(own));
        }
    }
}

void BuildingFilterPanel::OnTabClicked(DuderoEntity& tab) {
    if (!tab.hasIndex()) return;
    const auto type = static_cast<EBuildingType>(tab.index().Value);
    // Tapping the current tab does nothing, so listeners are not told of a change that did not
    // happen.
    if (type == _presenter.CurrentBuildType()) return;
    _presenter.CurrentBuildType(type);
    tab.ReplaceBoolean(false);
    RemoveOpened(type);
}

// Skips tabs whose widget is gone or has no element, so callers can use the pointers unchecked.
// The list is made afresh on each call and should not be kept across a rebuild.
std::vector<DuderoEntity*> BuildingFilterPanel::Tabs() const {
    std::vector<DuderoEntity*> elements;
    for (const auto& tab : _tabs)
        if (BuildingFilterButtonBehaviour* live = tab.Get())
            if (DuderoEntity* element = live->Element()) elements.push_back(element);
    return elements;
}

void BuildingFilterPanel::RemoveOpened(EBuildingType type) {
    SharedContext& shared = _shared.Context();
    if (shared.hasOpenedFilters()) shared.openedFilters().HashSet.Remove(type);
}

bool BuildingFilterPanel::IsOpened(EBuildingType type) const {
    SharedContext& shared = _shared.Context();
    // While the shared context has no opened set, every type counts as not opened.
    return shared.hasOpenedFilters() && shared.openedFilters().HashSet.Contains(type);
}

void BuildingFilterPanel::Dispose() {
    // Subscriptions end first, so a late change of Tabs cannot make OnTabsChanged take widgets
    // from a pool that is being disposed.
    _disposable.Dispose();
    _tabs.clear();
    _pool.Dispose();
}

// --- the templates ---

void BuildBuildingFilterPanel(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                              Platform::Tasks::MainThreadScheduler& scheduler) {
    using Platform::Ui::TemplateParts::ChildRect;
    using Platform::Ui::TemplateParts::RefTo;
    auto& rect = object.AddBehaviour<Platform::Ui::RectTransform>();
    // Both anchors lie on the parent's top edge, from its left end to its right, so a width delta
    // of 0 means the parent's full width and 120 is the height.
    rect.AnchorMin({0.0f, 1.0f});
    rect.AnchorMax({1.0f, 1.0f});
    rect.SizeDelta({0.0f, 120.0f});
    auto& view = object.AddBehaviour<BuildingFilterPanelView>(tweens, scheduler);
    Platform::Ui::RectTransform& row = ChildRect(object, "Container");
    row.AnchorMin({0.0f, 0.0f});
    row.AnchorMax({1.0f, 1.0f});
    row.Owner().AddBehaviour<Platform::Ui::HorizontalLayoutGroup>().Spacing(8.0f);
    // OnTabsChanged parents the tabs to this row, whose layout group spaces them; without the
    // reference they would get a null parent.
    view.Container = RefTo(row);
}

BuildingFilterButtonBehaviour& BuildBuildingFilterButton(Platform::Engine::SceneObject& object,
                                                         Platform::Tween::TweenManager& tweens) {
    using Platform::Ui::Image;
    using Platform::Ui::Label;
    using Platform::Ui::TemplateParts::Child;
    using Platform::Ui::TemplateParts::Part;
    using Platform::Ui::TemplateParts::RefTo;
    object.AddBehaviour<Platform::Ui::RectTransform>().SizeDelta(::Ui::Hud::FilterButtonBehaviour::InactiveSize);
    Platform::Ui::Button& button = object.AddBehaviour<Platform::Ui::Button>();
    auto& tab = object.AddBehaviour<BuildingFilterButtonBehaviour>(tweens);
    // The tab is given the Button on its own object, which is why that is added first.
    tab.SetButton(button);
    tab.Background = RefTo(Part<Image>(object, "Background"));
    tab.Icon = RefTo(Part<Image>(object, "Icon"));
    tab.Label = RefTo(Part<Label>(object, "Label"));
    tab.NewMark = Child(object, "NewMark").GetRef();
    tab.QuestCount = RefTo(Part<Label>(object, "QuestCount"));
    return tab;
}

} // namespace Ecs::Building::Ui
