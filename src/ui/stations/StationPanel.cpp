/*
 * Drives a station screen from the moment a station is opened until the panel hides. Open stores
 * an id; showing the panel resolves it to an entity, fills the view, hands view and station to the
 * listener and then raises the active flag that lets ticks through. Clicks run the other way: the
 * listener checks that it has a station and passes its selected recipe to the processor, which
 * acts on the station and selects the recipe again in the queue panel. The listener must get its
 * view before its station, because SetStation binds the recipe list to that view.
 */
#include "ui/stations/StationPanel.h"

#include "core/ui/UiReactiveExtension.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "persistence/saves/ISaveBridge.h"
#include "platform/core/Exception.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "progression/quests/deferred/DeferredMessageExtensions.h"
#include "services/analytics/statistics/IStatistics.h"
#include "services/localization/LocalizedBehaviours.h"
#include "services/logging/D.h"
#include "ui/elements/AUiElementBehaviour.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/framework/styles/UiButtonBehaviour.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/framework/windows/keys/WindowTypeKey.h"
#include "ui/icons/IIconDatabase.h"
#include "ui/stations/StationAdditionalSlotWindow.h"
#include "ui/stations/StationBlueprintPanels.h"
#include "ui/stations/StationBlueprintQueuePanel.h"
#include "ui/stations/StationUiStandIns.h"
#include "ui/stations/UpgradeStationPanel.h"
#include "world/stations/craft/StationCraft.h"

namespace Stations::Ui {

using ::Blueprints::BlueprintId;
using ::Blueprints::EBlueprintType;
using ::Blueprints::ECanProduce;
using Ecs::Duderos::DuderoContextExtensions;

// Asks CanCraft afresh, since the craft or claim just before may have changed what the station can
// produce. The blueprint must be one the station holds: the lookup result is dereferenced straight
// away.
void StationPanelProcessor::Reselect(StructureEntity& station, const BlueprintId& blueprint) {
    const auto& found = station.blueprints().GetById(blueprint);
    _queue.Select(*found, _craft.CanCraft(station, blueprint));
}

void StationPanelProcessor::Craft(StructureEntity& station, const BlueprintId& blueprint) {
    const ECanProduce result = _craft.Craft(station, blueprint);
    // The panel is given the current queue before the reselect below. A station with no queue
    // component, or with an empty queue reference, skips this step.
    if (result == ECanProduce::Success && station.hasBlueprintQueue() && station.blueprintQueue().Queue)
        _queue.Actualize(*station.blueprintQueue().Queue);
    // Has to precede the throw, which would otherwise skip it. A failure other than short
    // resources ends here, with the reselect and no exception.
    Reselect(station, blueprint);
    if (result == ECanProduce::FailedDueTheResources) throw Platform::Exception(ResourcesMessage);
}

void StationPanelProcessor::Claim(StructureEntity& station, const BlueprintId& blueprint, std::int32_t index) {
    // A negative index takes nothing and just refreshes the selection. The test also keeps the
    // cast from turning -1 into a huge unsigned index.
    if (index >= 0) _craft.OnTake(station, static_cast<std::size_t>(index));
    Reselect(station, blueprint);
}

void StationPanelProcessor::Unlock(StructureEntity& station) {
    DeferredMessageEntity* message = nullptr;
    // On false the method leaves before touching message, which may still be null.
    if (!Ecs::DeferredMessage::DeferredMessageExtensions::CreateAndEnqueue(
            _deferred, Ecs::DeferredMessage::EDeferredMessageType::StationAdditionalSlotWindow, message, true))
        return;
    message->AddWindowType(::Ui::WindowTypeKey::Of<StationAdditionalSlotWindow>());
    message->AddTarget(station.id().Value);
    message->isSelfSufficient(true);
}

void StationPanelListener::OnCraft() {
    // A tap before SetStation, after Hide or with an empty selection does nothing.
    if (_station == nullptr || _selectedBlueprint.Value().empty()) return;
    _processor.Craft(*_station, _selectedBlueprint);
}

void StationPanelListener::OnClaim(std::int32_t index) {
    if (_station == nullptr) return;
    _processor.Claim(*_station, _selectedBlueprint, index);
}

void StationPanelListener::OnUnlock() {
    if (_station == nullptr) return;
    _processor.Unlock(*_station);
}

// Stores the choice before Reselect reads it. With no station set, Reselect returns at once and
// the choice waits for the next SetStation.
void StationPanelListener::OnSelect(const BlueprintId& blueprint, bool isUpdatePanel) {
    _selectedBlueprint = blueprint;
    Reselect(isUpdatePanel);
}

// Binds the queue panel at once, while the recipe list waits for SetStation. The view is kept as a
// raw pointer, so it must stay alive as long as stations are set on this listener.
void StationPanelListener::SetView(BaseStationPanelView& view) {
    _view = &view;
    if (StationBlueprintQueuePanelView* queueView = view.BlueprintQueuePanel.Get()) _queue.SetView(*queueView, *this);
}

void StationPanelListener::SetStation(StructureEntity& station) {
    if (_view != nullptr)
        if (StationBlueprintListPanelView* listView = _view->BlueprintListPanel.Get()) _list.SetView(*listView, *this);
    _station = &station;
    // All three receive the station even if it has no blueprints; the return below then skips just
    // the choice of a recipe.
    _queue.Open(station);
    _list.Open(station);
    _upgrade.Open(station);
    if (!station.hasBlueprints()) return;
    ::Blueprints::BlueprintRef found = station.blueprints().FindById(_selectedBlueprint);
    // Keeps the earlier recipe if this station has it too. Otherwise, say recipe A was selected
    // and this station lacks A, its first Item blueprint is taken. With no Item either, the old
    // selection stays stored and nothing is reselected.
    if (!found) found = station.blueprints().FindFirstElement(EBlueprintType::Item, -1, false);
    if (!found) return;
    _selectedBlueprint = found->Id;
    Reselect(false);
}

// Unlike the processor's method of the same name, this moves the recipe list as well as the queue
// panel, both to the same blueprint. Without a station it does nothing, so Update may be called
// after Hide.
void StationPanelListener::Reselect(bool) {
    if (_station == nullptr) return;
    const auto& blueprint = _station->blueprints().GetById(_selectedBlueprint);
    _list.Select(blueprint->Id);
    _queue.Select(*blueprint, _craft.CanCraft(*_station, blueprint->Id));
}

void StationPanelListener::Refresh() { _queue.Refresh(); }

void StationPanelListener::Clear() { _queue.Clear(); }

void StationPanelListener::Activate(Platform::Ui::RectTransform* container, const std::string& parentName) {
    _queue.Activate(container, parentName);
}

// Dropping the station makes later craft, claim and unlock taps return at their null checks. The
// selected recipe is left alone, so the next SetStation can look for it again.
void StationPanelListener::Hide() {
    _queue.Clear();
    _queue.Forget();
    _station = nullptr;
    _list.OnHide();
}

StationPanel::StationPanel(const StationPanelNeeds& needs, ::Shared::SharedContextProvider& shared)
    : Keeps(needs), _shared(shared.Context()) {}

// The upgrade click handler added in BuildHierarchy captures this, so it has to be released no
// later than here.
StationPanel::~StationPanel() { _disposable.Dispose(); }

void StationPanel::Dispose() { _disposable.Dispose(); }

// Turns a missing or mismatched view into an exception, so callers get a reference and need no
// null check.
StationPanelView& StationPanel::View() const {
    StationPanelView* view = GetView<StationPanelView>();
    if (view == nullptr) {
        throw Platform::Exception("[StationPanel] The panel's view is not a StationPanelView",
                                  "Load the panel first, from an asset whose view is a StationPanelView");
    }
    return *view;
}

// Looks the entity up by id on each call instead of holding a pointer. Callers must handle null,
// the result when no entity has that id.
StructureEntity* StationPanel::Station() const { return GetEntityWithId(_structures, _stationId); }

// Must come before the panel is shown, because Redraw looks the station up by this id and throws
// when there is no match.
void StationPanel::Open(StructureEntity& station) { _stationId = station.id().Value; }

DuderoEntity* StationPanel::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    // A repeated call returns the element already made, which also keeps the clicks below from
    // being subscribed twice.
    if (DuderoEntity* built = UiElement()) return built;
    StationPanelView& view = View();
    if (::Ui::Styles::UiButtonBehaviour* upgrade = view.UpgradeButton.Get())
        if (Platform::Ui::Button* button = upgrade->Button.Get()) {
            const auto click = Zelk::Extensions::UiReactiveExtension::OnClickSubscribeDisposable(
                *button, [this] { _upgrade.OnUpgrade(_stationId); });
            _disposable.Add([click] { click.Dispose(); });
        }
    DuderoEntity* element = APanelBuilder::BuildHierarchy(context, parent);
    // With no station at this point the element gets neither component here; OnShowBegin adds them
    // later.
    if (StructureEntity* station = Station(); station != nullptr && station->hasStation()) {
        element->ReplaceStationId(station->station().Id);
        element->ReplaceBlueprintButtons({});
    }
    StationBlueprintQueuePanelView* queueView = view.BlueprintQueuePanel.Get();
    // Stays null without a queue view, without slots or with an empty first slot reference.
    // QueueFirst is created all the same.
    Platform::Ui::RectTransform* first = nullptr;
    if (queueView != nullptr && !queueView->BlueprintQueueElements.empty())
        if (BlueprintQueueElementBehaviour* slot = queueView->BlueprintQueueElements.front().Get())
            first = slot->Owner().GetBehaviour<Platform::Ui::RectTransform>();
    DuderoContextExtensions::Create(context, *element, "QueueFirst", Ecs::Duderos::EUiType::Button, {}, first);
    if (queueView == nullptr) return element;
    // The stored handler copies onClick, because it runs after this method and its locals are
    // gone.
    const auto widget = [&](Dudero::AUiElementBehaviour* behaviour, std::function<void()> onClick) {
        if (behaviour == nullptr) return;
        // Searches by child name first, so a widget that already has an element is not built
        // again.
        DuderoEntity* built =
            DuderoContextExtensions::Find(context, DuderoContextExtensions::ChildName(*element, behaviour->Name()));
        if (built == nullptr) built = behaviour->BuildHierarchy(context, element);
        if (!built->hasOnClickedSubscribers()) {
            D::Error("[StationPanel]", built->name().Value, "the widget is not a button; its clicks are not heard");
            return;
        }
        DuderoContextExtensions::SubscribeOnClick(*built, [onClick](DuderoEntity&) { onClick(); });
    };
    widget(queueView->CraftWidget.Get(), [this] { _queue.OnCraft(); });
    widget(queueView->TrackWidget.Get(), [this] { _queue.Track(); });
    // The slots by index, so a tap can reach a locked one.
    BuildQueueHierarchy(context, *element, *queueView);
    return element;
}

void StationPanel::OnShowBegin() {
    Redraw();
    StationPanelView& view = View();
    DuderoEntity* element = UiElement();
    StationBlueprintQueuePanelView* queueView = view.BlueprintQueuePanel.Get();
    _listener.Activate(queueView != nullptr ? queueView->IngredientsContainer.Get() : nullptr,
                       element != nullptr ? element->name().Value : std::string());
    StructureEntity* station = Station();
    if (element != nullptr && station != nullptr && station->hasStation()) {
        // The list goes on before the station id, since ClearStationPanelSystem passes over a
        // panel without one. The id is replaced when missing or different, so showing the same
        // station again does not set off the systems that watch StationId.
        if (!element->hasBlueprintButtons()) element->AddBlueprintButtons({});
        if (!element->hasStationId() || !(element->stationId().Value == station->station().Id))
            element->ReplaceStationId(station->station().Id);
    }
    // Raised last, so Tick cannot refresh a half-filled panel; if Redraw throws for a missing
    // station, the flag is not raised at all.
    _presenter.IsActive.Value(true);
}

void StationPanel::Redraw() {
    StructureEntity* station = Station();
    if (station == nullptr)
        throw Platform::Exception("[StationPanel] the station " + _stationId.ToString() + " does not exist");
    StationPanelView& view = View();
    _queue.Clear();
    _listener.SetView(view);
    // Id and level form the lookup keys: id "Forge" at level 2 gives the name key "Forge.Name",
    // the sprite "Forge2" and the counter "Forge.Opened". A station without a level counts as 0,
    // hence "Forge0".
    const std::string id = station->station().Id.Value();
    const std::int32_t level = station->hasStationLevel() ? station->stationLevel().Value : 0;
    if (Zelk::Localization::LocalizationBehaviour* name = view.StationName.Get()) name->SetKey(id + ".Name");
    if (Platform::Ui::Image* icon = view.StationIcon.Get()) icon->SetSprite(_icons.Find(id + std::to_string(level)));
    if (Platform::Ui::Label* label = view.StationLevel.Get()) label->Text(std::to_string(level));
    _statistics.IncrementValue(id + ".Opened", 1);
    _listener.SetStation(*station);
    ButtonsRefresh();
}

void StationPanel::ButtonsRefresh() {
    StructureEntity* station = Station();
    if (station == nullptr) return;
    StationPanelView& view = View();
    const bool queueEmpty =
        !station->hasBlueprintQueue() || !station->blueprintQueue().Queue || station->blueprintQueue().Queue->empty();
    const std::int32_t level = station->hasStationLevel() ? station->stationLevel().Value : 0;
    const bool hasNext = station->hasBlueprints() &&
                         station->blueprints().FindFirstElement(EBlueprintType::Upgrade, level, false) != nullptr;
    const bool tutorial = _shared.hasTutorialCompleteStatus() && _shared.tutorialCompleteStatus().Complete;
    const ECanProduce check = _upgrade.CanCraft(_stationId);
    // Short resources or a possible coin purchase still count as startable, so the upgrade button
    // stays visible in those cases.
    const bool canStart = check == ECanProduce::Success || check == ECanProduce::FailedDueTheResources ||
                          check == ECanProduce::CanBuyForCoins;
    // With the tutorial done and a next upgrade found, an empty queue and Success show the button,
    // a busy queue shows UpgradeUnavailable instead, and an empty queue with a check outside the
    // three above shows neither. With no next upgrade StationMaxLevel shows; before the tutorial
    // is complete, StationCompleteTutorial alone does.
    if (::Ui::Styles::UiButtonBehaviour* upgrade = view.UpgradeButton.Get())
        upgrade->Owner().SetActive(canStart && queueEmpty && tutorial && hasNext);
    if (Platform::Engine::SceneObject* unavailable = view.UpgradeUnavailable.Get())
        unavailable->SetActive(!queueEmpty && tutorial && hasNext);
    if (Platform::Engine::SceneObject* top = view.StationMaxLevel.Get()) top->SetActive(tutorial && !hasNext);
    if (Platform::Engine::SceneObject* tutorialObject = view.StationCompleteTutorial.Get())
        tutorialObject->SetActive(!tutorial);
}

// Queue, tutorial and craft check can change while the panel is open, so the buttons are worked
// out again on each active tick.
void StationPanel::Tick() {
    if (!_presenter.IsActive.Value()) return;
    _listener.Refresh();
    ButtonsRefresh();
}

void StationPanel::Update() { _listener.Reselect(true); }

void StationPanel::OnHideBegin() {
    // Lowered first, so Tick stops refreshing before the listener lets go of its station.
    _presenter.IsActive.Value(false);
    _listener.Hide();
    _save.Save(false);
}

} // namespace Stations::Ui
