/*
 * Runs the quest book's row of tabs: pooled elements are created for the published tabs, one is
 * marked as selected, and a click passes the tab's quest type to the presenter's Select callback.
 * The presenter is the shared state between the parts: the panel writes the container and the
 * panel name into it and subscribes the model to its events, and the quest listener fires through
 * it. Container and name must be set before tabs can be created, and tabs must exist before one
 * can be selected.
 */
#include "ui/guidance/quests/book/QuestTypeSelector.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/ecs/EntityIndex.h"
#include "platform/ui/RectTransform.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/framework/properties/Delegate.h"
#include "ui/guidance/quests/book/QuestsListOrganizerPanel.h"

namespace Ui::Quests {

using Dudero::Delegate;
using Ecs::Duderos::DuderoContextExtensions;

// --- the pool ---

void QuestTypeSelectorPool::Return(DuderoEntity& element) {
    // A reused element would otherwise still run the click handler of its former tab. The cleanup
    // comes before the base Return, while the element is not yet back in the pool.
    if (element.hasOnClickedSubscribers()) element.onClickedSubscribers().List.clear();
    element.isPointAt(false);
    ADuderoPool::Return(element);
}

// --- the presenter ---

void QuestTypeSelectorPresenter::Dispose() {
    Initialize.Dispose();
    OnHide.Dispose();
    QuestSelected.Dispose();
    Buttons.Dispose();
    PanelName.Dispose();
    IsActive.Dispose();
    Container.Dispose();
    Select.Dispose();
    OnSelect.Dispose();
}

// --- the model ---

std::vector<DuderoEntity*> QuestTypeSelectorModel::Buttons() const {
    // Keeps one entry per tab, in tab order, so an element that no longer exists appears as null
    // and callers must check for it.
    std::vector<DuderoEntity*> buttons;
    buttons.reserve(_buttons.size());
    for (const Tab& tab : _buttons) buttons.push_back(GetEntityWithId(_dudero, tab.Element));
    return buttons;
}

// Tabs first, then the selection: OnSelect walks the created tabs and would find none in the other
// order.
void QuestTypeSelectorModel::Initialize() {
    OnCreateButtons(_presenter.Buttons.Value());
    OnSelect(_presenter.OnSelect.Value());
}

void QuestTypeSelectorModel::OnHide() {
    // Tabs are remembered by element id and looked up again, so one destroyed in the meantime is
    // skipped. Clearing the list makes a second call harmless.
    for (const Tab& tab : _buttons)
        if (DuderoEntity* button = GetEntityWithId(_dudero, tab.Element)) _pool.Return(*button);
    _buttons.clear();
}

void QuestTypeSelectorModel::OnCreateButtons(const std::vector<QuestTypeButton>& buttons) {
    // Returns the former tabs first, so publishing the buttons again replaces them and indices
    // restart at 0.
    OnHide();
    Platform::Ui::RectTransform* container = _presenter.Container.Value().Get();
    DuderoEntity* panel = DuderoContextExtensions::Find(_dudero, _presenter.PanelName.Value());
    // A selector not built yet has nowhere to put its tabs.
    if (container == nullptr || panel == nullptr) return;
    for (const QuestTypeButton& tab : buttons) {
        // The count before the push is the new tab's index: the first gets 0, the second 1, and
        // the same number ends the element's name.
        const auto index = static_cast<std::int32_t>(_buttons.size());
        DuderoEntity* button = _pool.Get(container->Owner(), *panel, ButtonPrefix + std::to_string(index));
        if (button == nullptr) return;
        button->ReplaceIndex(index);
        if (!button->hasOnClickedSubscribers()) button->AddOnClickedSubscribers({});
        // The quest type is captured by value because the handler outlives this loop. It also
        // holds the model, until the pool clears the subscribers on Return.
        DuderoContextExtensions::SubscribeOnClick(*button, [this, type = tab.QuestType](DuderoEntity&) {
            // A copy: the callback may replace itself.
            const QuestTypeSelectorPresenter::SelectCallback select = _presenter.Select.Value();
            if (select) select(type);
        });
        button->ReplaceIconId(tab.Icon);
        button->ReplaceLocalizationKey(KeyPrefix + tab.Key);
        button->ReplaceBoolean(_list.HasNewQuests(tab.QuestType));
        _buttons.push_back({button->id().Value, tab.QuestType});
    }
}

void QuestTypeSelectorModel::RefreshNewMark(const Tab& tab) {
    if (DuderoEntity* button = GetEntityWithId(_dudero, tab.Element))
        button->ReplaceBoolean(_list.HasNewQuests(tab.QuestType));
}

// Rewrites the flag on each tab, which also deselects the former one: index 1 sets tab 0 to false
// and tab 1 to true. An index of -1 matches none and leaves all unselected.
void QuestTypeSelectorModel::OnSelect(std::int32_t index) {
    if (index > static_cast<std::int32_t>(_buttons.size())) return;
    for (const Tab& tab : _buttons) {
        DuderoEntity* button = GetEntityWithId(_dudero, tab.Element);
        if (button == nullptr) continue;
        const bool selected = button->hasIndex() && button->index().Value == index;
        button->isSelected(selected);
        if (selected) RefreshNewMark(tab);
    }
}

// Only the selected tab's mark is recomputed; the others keep theirs until they are selected or
// rebuilt.
void QuestTypeSelectorModel::OnQuestSelected() {
    for (const Tab& tab : _buttons)
        if (DuderoEntity* button = GetEntityWithId(_dudero, tab.Element); button != nullptr && button->isSelected())
            RefreshNewMark(tab);
}

// --- the panel ---

DuderoEntity* QuestTypeSelectorPanel::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    // An already built panel only hands its name over again; Initialize is not fired, so the tabs
    // are not recreated.
    if (DuderoEntity* built = UiElement()) {
        _presenter.PanelName.Value(built->name().Value);
        return built;
    }
    DuderoEntity* element = APanelBuilder::BuildHierarchy(context, parent);
    // Fired after the base has built the panel, since creating tabs needs the container and the
    // name that BindViews and BindModels supply.
    _presenter.Initialize.Fire();
    return element;
}

void QuestTypeSelectorPanel::BindViews(DuderoContext& context) {
    APanelBuilder::BindViews(context);
    DuderoEntity* element = UiElement();
    if (element == nullptr) return;
    const std::string& name = element->name().Value;
    _presenter.Container.Value(DuderoContextExtensions::FindRect(context, name + "." + ContainerName));
}

void QuestTypeSelectorPanel::BindModels() {
    _presenter.Buttons.Subscribe(
        Delegate<void(const std::vector<QuestTypeButton>&)>::Of(
            *this, [this](const std::vector<QuestTypeButton>& buttons) { _model.OnCreateButtons(buttons); }),
        false);
    _presenter.Initialize.Subscribe(Delegate<void()>::Bind<&QuestTypeSelectorModel::Initialize>(_model));
    _presenter.OnHide.Subscribe(Delegate<void()>::Bind<&QuestTypeSelectorModel::OnHide>(_model));
    _presenter.OnSelect.Subscribe(
        Delegate<void(const std::int32_t&)>::Of(*this, [this](const std::int32_t& index) { _model.OnSelect(index); }),
        false);
    _presenter.QuestSelected.Subscribe(Delegate<void()>::Bind<&QuestTypeSelectorModel::OnQuestSelected>(_model));
    if (DuderoEntity* element = UiElement()) _presenter.PanelName.Value(element->name().Value);
}

// --- the quest listener ---

void UpdateQuestTypeSelectorOnQuestSystem::OnQuestChanged(QuestEntity&) {
    // The changed quest itself is not needed, as the model asks the list again. While the selector
    // is inactive the change is dropped, not queued.
    if (_presenter.IsActive.Value()) _presenter.QuestSelected.Fire();
}

} // namespace Ui::Quests
