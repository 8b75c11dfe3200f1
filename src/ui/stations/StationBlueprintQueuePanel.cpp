/*
 * Draws a station's selected recipe and its craft queue, and passes button presses to a listener.
 * SetView comes first: it stores the view, hooks the slot buttons and maps craft results to scene
 * objects. Open then binds a station and Select shows a recipe with its craft result. Refresh
 * reads the station's queue and hands it to Actualize, which clears spare slots and has FillSlot
 * turn clock and duration into the share of time a slot displays. The view, station and blueprint
 * are shared by these steps, and each can be null on its own. Clear drops hooks and map, so
 * SetView must run again before reuse.
 */
#include "ui/stations/StationBlueprintQueuePanel.h"

#include "core/text/TimeFormatExtensions.h"
#include "core/ui/UiReactiveExtension.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Structure/StructureEntity.h"
#include "items/entities/inventory/PlayerInventories.h"
#include "persistence/saves/ISaveBridge.h"
#include "platform/engine/Time.h"
#include "platform/tween/SceneTweens.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "services/localization/ILocalization.h"
#include "services/localization/LocalizedBehaviours.h"
#include "services/logging/D.h"
#include "ui/elements/AUiElementBehaviour.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/framework/styles/UiButtonBehaviour.h"
#include "ui/icons/IIconDatabase.h"
#include "ui/stations/BlueprintTracking.h"
#include "ui/stations/IngredientPanel.h"
#include "ui/stations/StationPanelListeners.h"
#include "ui/stations/StationUiStandIns.h"

#include <algorithm>
#include <cmath>

namespace Stations::Ui {

using ::Blueprints::ECanProduce;
using Ecs::Duderos::DuderoContextExtensions;
using Zelk::Extensions::ETimeFormat;
namespace TimeFormat = Zelk::Extensions::TimeFormatExtensions;

namespace {

// An empty or dead reference is skipped, so a slot's asset may leave out some of its parts.
void Show(const Platform::Engine::Ref<Platform::Engine::SceneObject>& object, bool shown) {
    if (Platform::Engine::SceneObject* live = object.Get()) live->SetActive(shown);
}

// Null passes through as null, so the state lists built from this can hold null entries and
// SetState has to test each one.
Platform::Engine::SceneObject* ObjectOf(Platform::Engine::ABehaviour* behaviour) {
    return behaviour != nullptr ? &behaviour->Owner() : nullptr;
}

// {0} replaced by the value.
std::string Format(std::string text, const std::string& value) {
    // Only the first marker is replaced, and a text without one comes back unchanged: "Level {0}"
    // with "5" gives "Level 5".
    const std::size_t at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, value);
    return text;
}

} // namespace

Platform::Ui::Button* BlueprintQueueElementBehaviour::ClaimButton() const { return _claimButton.Get(); }
Platform::Ui::Button* BlueprintQueueElementBehaviour::UnlockButton() const { return _unlockButton.Get(); }

// Resetting the handle after the kill makes repeated calls harmless. Fill calls this before
// starting a new turn, so a slot never has two tweens rotating the same background, and OnDestroy
// calls it so that no turn outlives the slot.
void BlueprintQueueElementBehaviour::StopTurning() {
    if (_turn.IsActive()) _turn.Kill();
    _turn = Platform::Tween::TweenHandle();
}

void BlueprintQueueElementBehaviour::Fill(const std::shared_ptr<const Platform::Ui::Sprite>& icon, bool canTake,
                                          float progress, std::int32_t remaining, bool fits) {
    // A full share of time left means the element has not started, so this marks a waiting slot.
    Show(_inQueue, progress >= 1.0f);
    Show(_inUse, true);
    Show(_empty, false);
    Show(_lock, false);
    if (Platform::Ui::Image* image = _image.Get()) {
        image->SetSprite(icon);
        image->SetColor(_gradient.Evaluate(canTake ? 1.0f : 0.0f));
    }
    // The bar shows the share done, the reverse of progress: with 0.625 of the time left it stands
    // at 0.375.
    if (Platform::Ui::Slider* bar = _progressBar.Get()) bar->SetValueWithoutNotify(1.0f - progress);
    // canTake comes from the element's own flag and not from the clock, so an element whose time
    // has run out still counts as running here until it is flagged complete.
    const bool running = progress < 1.0f && !canTake;
    Show(_progressBarRoot, running);
    Show(_adBoosterContainer, running);
    if (Platform::Ui::Label* time = _timeRemain.Get()) {
        // A waiting element has time remaining too, but its progress is 1, so the label stays
        // hidden until it starts. It is hidden again once the remaining seconds reach 0.
        time->Owner().SetActive(remaining > 0 && progress < 1.0f);
        if (!canTake) TimeFormat::SetTime(*time, remaining, ETimeFormat::DigitalMinutesRequired);
    }
    Show(_lockedLabel, false);
    // The claim button and the no-space notice exclude each other, and both stay hidden until the
    // element can be taken.
    Show(_getButton, canTake && fits);
    Show(_notEnoughSpace, canTake && !fits);
    Show(_backgroundIcon, canTake);
    StopTurning();
    if (Platform::Engine::SceneObject* background = _backgroundIcon.Get()) {
        _turn = Platform::Tween::LocalRotateEuler(_tweens, *background, {0.0f, 0.0f, 360.0f}, TurnDuration,
                                                  Platform::Tween::ERotateMode::FastBeyond360);
        _turn.SetLoops(-1);
    }
}

void BlueprintQueueElementBehaviour::Lock() {
    Show(_inUse, false);
    Show(_empty, false);
    Show(_lock, true);
    Show(_lockedLabel, true);
}

// Sets both the empty and the locked look, chosen by the flag. The sprite, button text and time
// are reset as well, so nothing of the previous recipe is left in the slot.
void BlueprintQueueElementBehaviour::Clear(bool unlocked) {
    Show(_inUse, false);
    Show(_empty, unlocked);
    Show(_lock, !unlocked);
    Show(_lockedLabel, !unlocked);
    if (Platform::Ui::Image* image = _image.Get()) image->SetSprite(nullptr);
    if (Platform::Ui::Label* label = _buttonLabel.Get()) label->Text(std::string());
    if (Platform::Ui::Label* time = _timeRemain.Get()) time->Owner().SetActive(false);
    StopTurning();
}

StationBlueprintQueuePanel::StationBlueprintQueuePanel(const StationBlueprintQueuePanelNeeds& needs) : Keeps(needs) {}

StationBlueprintQueuePanel::~StationBlueprintQueuePanel() { DropClicks(); }

void StationBlueprintQueuePanel::Dispose() { DropClicks(); }

// The click handlers capture this panel, so they must be gone before it is. Emptying the list lets
// Clear, Dispose and the destructor run in any order without disposing a subscription twice.
void StationBlueprintQueuePanel::DropClicks() {
    for (const auto& click : _clicks) click.Dispose();
    _clicks.clear();
}

// Null entries are kept, so a position in the result is also the slot's index in the view and in
// the queue.
std::vector<BlueprintQueueElementBehaviour*> StationBlueprintQueuePanel::Slots() const {
    std::vector<BlueprintQueueElementBehaviour*> slots;
    if (_view == nullptr) return slots;
    for (const auto& slot : _view->BlueprintQueueElements) slots.push_back(slot.Get());
    return slots;
}

// Subscriptions are appended to those already held, so Clear has to come between two calls or a
// press would reach the listener twice.
void StationBlueprintQueuePanel::SetView(StationBlueprintQueuePanelView& view, IStationPanelListener& listener) {
    _view = &view;
    _listener = &listener;
    const std::vector<BlueprintQueueElementBehaviour*> slots = Slots();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (slots[i] == nullptr) continue;
        // The index is captured by value for the claim, while the listener is read at the time of
        // the press, so a handler reports to whichever listener is set then.
        const auto index = static_cast<std::int32_t>(i);
        if (Platform::Ui::Button* claim = slots[i]->ClaimButton())
            _clicks.push_back(Zelk::Extensions::UiReactiveExtension::OnClickSubscribeDisposable(*claim, [this, index] {
                if (_listener != nullptr) _listener->OnClaim(index);
            }));
        if (Platform::Ui::Button* unlock = slots[i]->UnlockButton())
            _clicks.push_back(Zelk::Extensions::UiReactiveExtension::OnClickSubscribeDisposable(*unlock, [this] {
                if (_listener != nullptr) _listener->OnUnlock();
            }));
    }
    // One craft result may own several objects: missing resources show both a label and the track
    // widget. The map holds plain pointers into the view, so it must not be used after the view's
    // objects are gone.
    _craftStates.clear();
    _craftStates[ECanProduce::Success] = {ObjectOf(view.Craft.Get())};
    _craftStates[ECanProduce::FailedDueTheResources] = {ObjectOf(view.NotEnoughResources.Get()),
                                                        ObjectOf(view.TrackWidget.Get())};
    _craftStates[ECanProduce::FailedDueStationLevel] = {ObjectOf(view.NotEnoughLevel.Get())};
    _craftStates[ECanProduce::FailedDueQueue] = {view.QueueFull.Get()};
    _craftStates[ECanProduce::FailedTutorialNotComplete] = {ObjectOf(view.CompleteTutorialLabel.Get())};
}

// Blanks the recipe texts and ingredients but leaves the selected blueprint as it was, so Selected
// and Activate still see the earlier one until Select is called.
void StationBlueprintQueuePanel::Open(StructureEntity& station) {
    _station = &station;
    if (_view != nullptr) {
        if (Platform::Ui::Label* name = _view->RecipeName.Get()) name->Text(std::string());
        if (Platform::Ui::Label* description = _view->RecipeDescription.Get()) description->Text(std::string());
    }
    _ingredients.Clear();
    // Both the component and the queue it points to can be absent. The slots are then drawn
    // against an empty queue, which leaves only the station's capacity to decide which are
    // unlocked.
    if (station.hasBlueprintQueue() && station.blueprintQueue().Queue)
        Actualize(*station.blueprintQueue().Queue);
    else
        Actualize({});
}

void StationBlueprintQueuePanel::Select(const ::Blueprints::Blueprint& blueprint, ECanProduce result) {
    if (_view == nullptr) return;
    // Keep the station's shared object when it has it, so the selection follows the configuration.
    ::Blueprints::BlueprintRef kept;
    if (_station != nullptr && _station->hasBlueprints()) kept = _station->blueprints().FindById(blueprint.Id);
    // When the station does not list the recipe, a copy is stored, so the panel does not depend on
    // the lifetime of the caller's object.
    _blueprint = kept ? kept : std::make_shared<::Blueprints::Blueprint>(blueprint);
    const ::Blueprints::BlueprintEntry& entry = _blueprint->GetEntryForStation();
    // The item's id is the stem of its text keys: an item "Plank" is looked up as "Plank.Name" and
    // "Plank.Description".
    const std::string item = entry.ResultItem().Value();
    if (Platform::Ui::Label* name = _view->RecipeName.Get())
        name->Text(std::string(_localization.Find(item + ".Name").View()));
    if (Platform::Ui::Label* description = _view->RecipeDescription.Get())
        description->Text(std::string(_localization.Find(item + ".Description").View()));
    if (Platform::Ui::Label* timer = _view->Timer.Get()) {
        const auto seconds = static_cast<std::int32_t>(entry.Duration);
        timer->Text(std::string(_localization.Find("Ui.Station.CraftTime").View()) +
                    std::string(TimeFormat::AsTime(seconds, ETimeFormat::DigitalMinutesRequired)));
    }
    _ingredients.Refresh(entry.Ingredients);
    if (Platform::Ui::Image* icon = _view->IngredientIcon.Get()) icon->SetSprite(_icons.Find(entry.ResultItem()));
    // Both calls read the blueprint stored above, SetState for the required level, so they have to
    // follow that assignment.
    RefreshTrackButton();
    SetState(result);
}

// Asks the tracker for the current state every time instead of keeping a flag, so it can be called
// after any change. Without a track button element it returns early, and the label is left alone
// too.
void StationBlueprintQueuePanel::RefreshTrackButton() {
    if (!_blueprint) return;
    const bool tracked = _tracking.IsTracking(*_blueprint, _blueprint->GetEntryForStation());
    DuderoEntity* button = DuderoContextExtensions::Find(_dudero, TrackButtonName);
    if (button == nullptr) return;
    button->ReplaceButtonStyle(tracked ? ::Ui::Styles::EUiButtonType::BlackGray
                                       : ::Ui::Styles::EUiButtonType::BlackOrange);
    button->ReplaceIcon(_icons.Find(std::string(tracked ? "UiIcons.Untrack" : "UiIcons.Track")));
    if (_view != nullptr)
        if (Zelk::Localization::LocalizationBehaviour* label = _view->TrackLabel.Get())
            label->SetKey(tracked ? "Ui.Buttons.TrackedNow" : "Ui.Buttons.NotTrackedNow");
}

void StationBlueprintQueuePanel::SetState(ECanProduce result) {
    // Everything is hidden before anything is shown, so an object listed under two results would
    // still end up visible. A result without an entry, or a map emptied by Clear, leaves all of
    // them hidden.
    for (auto& [state, objects] : _craftStates)
        for (Platform::Engine::SceneObject* object : objects)
            if (object != nullptr) object->SetActive(false);
    if (const auto found = _craftStates.find(result); found != _craftStates.end())
        for (Platform::Engine::SceneObject* object : found->second)
            if (object != nullptr) object->SetActive(true);
    // The interface elements keep a visibility of their own, so it is copied from the widgets once
    // the state objects have been switched. A missing widget counts as hidden.
    const auto follow = [this](const char* name, Dudero::AUiElementBehaviour* widget) {
        if (DuderoEntity* element = DuderoContextExtensions::Find(_dudero, name))
            element->isVisible(widget != nullptr && widget->Owner().ActiveSelf());
    };
    // The view is not tested here: Select is the only caller and returns early without one.
    follow(TrackButtonName, _view->TrackWidget.Get());
    follow(CraftButtonName, _view->CraftWidget.Get());
    if (result == ECanProduce::FailedDueStationLevel && _blueprint)
        if (Platform::Ui::Label* level = _view->NotEnoughLevel.Get())
            level->Text(Format(std::string(_localization.Find("Ui.Blueprint.NeedLevel.Station").View()),
                               std::to_string(_blueprint->StationLevel)));
}

void StationBlueprintQueuePanel::Actualize(const std::vector<BlueprintQueueElement>& queue) {
    // Without a station or a capacity component the capacity is 0, so each slot beyond the queue
    // is drawn locked.
    const std::int32_t capacity =
        _station != nullptr && _station->hasBlueprintQueueCapacity() ? _station->blueprintQueueCapacity().Current : 0;
    if (_view == nullptr) return;
    // Walked in place: the station screen redraws its queue at every frame.
    const auto& slots = _view->BlueprintQueueElements;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        BlueprintQueueElementBehaviour* slot = slots[i].Get();
        if (slot == nullptr) continue;
        // A slot holding an element counts as unlocked even past the capacity. With capacity 2 and
        // three elements, slots 0 to 2 are filled and slot 3 is locked.
        const bool unlocked = static_cast<std::int64_t>(i) < capacity || i < queue.size();
        if (i < queue.size()) {
            if (unlocked)
                FillSlot(*slot, queue[i]);
            else
                slot->Lock();
        } else {
            slot->Clear(unlocked);
        }
    }
}

void StationBlueprintQueuePanel::FillSlot(BlueprintQueueElementBehaviour& slot, const BlueprintQueueElement& element) {
    ::Blueprints::BlueprintRef blueprint;
    if (_station != nullptr && _station->hasBlueprints())
        blueprint = _station->blueprints().FindById(element.Blueprint);
    if (!blueprint) {
        // The slot is in use all the same; its recipe is unknown, so it has no icon and no time.
        if (_reported.insert(element.Blueprint.Value()).second) {
            const std::string station =
                _station != nullptr && _station->hasStation() ? _station->station().Id.Value() : std::string();
            D::Error("[StationBlueprintQueuePanel]", station,
                     "the queue holds blueprint '" + element.Blueprint.Value() + "', which the station does not have");
        }
        // Zero progress and zero seconds hide the waiting mark and the time. Passing true for fits
        // keeps the claim button available on a complete element, as there is no result item to
        // check for space.
        slot.Fill(nullptr, element.IsComplete, 0.0f, 0, true);
        return;
    }
    const ::Blueprints::BlueprintEntry& entry = blueprint->GetEntryForStation();
    const auto duration = static_cast<float>(entry.Duration - element.BoostedDuration);
    float remaining = 0.0f;
    float progress = 0.0f;
    // An element that lasts no time at all is complete as far as the slot shows it.
    if (duration > 0.0f) {
        // The subtraction is done in double and only the difference is narrowed, because a float
        // cannot hold every whole number above 16777216 and a large timestamp would lose seconds.
        const auto elapsed = static_cast<float>(static_cast<double>(_clock.Timestamp()) - element.Timestamp);
        // With duration 80 and 30 elapsed, 50 remain and progress is 0.625. An element due to
        // start in 15 has elapsed -15; the clamp cuts 95 to 80, so progress is exactly 1 and Fill
        // shows it as waiting. Past the end the clamp gives 0.
        remaining = std::clamp(duration - elapsed, 0.0f, duration);
        progress = remaining / duration;
    }
    const ::Blueprints::RangeIngredient& result = entry.MainResult();
    const bool fits = _inventory.IsEnoughSpace(result.Item, result.Quantity);
    // Rounding up keeps the label at 1 during the last part of a second, so it reaches 0 only when
    // no time is left.
    slot.Fill(_icons.Find(result.Item), element.IsComplete, progress, static_cast<std::int32_t>(std::ceil(remaining)),
              fits);
}

void StationBlueprintQueuePanel::Refresh() {
    if (_station == nullptr || !_station->hasBlueprintQueue()) return;
    // Held in a local because the same queue is drawn first and then handed back to the station
    // below.
    const auto queue = _station->blueprintQueue().Queue;
    // Both arms are lvalues, so the queue is read in place, not copied at every refresh.
    static const std::vector<BlueprintQueueElement> none;
    Actualize(queue ? *queue : none);
    const auto now = static_cast<float>(_time.RealtimeSinceStartup());
    // Replacing the queue with itself only signals a change, at most once per interval: refreshes
    // at 10.00, 10.02 and 10.06 signal at the first and the last. The starting value of -1 lets
    // the first refresh through even at time 0.
    if (now - _lastUpdate > RefreshInterval) {
        _station->ReplaceBlueprintQueue(queue);
        _lastUpdate = now;
    }
}

void StationBlueprintQueuePanel::OnCraft() {
    // The listener runs before the save, so whatever it changes right away is in place when the
    // save is requested.
    if (_listener != nullptr) _listener->OnCraft();
    _save.Save(false);
}

void StationBlueprintQueuePanel::Track() {
    if (!_blueprint) return;
    _tracking.Track(*_blueprint, _blueprint->GetEntryForStation());
    RefreshTrackButton();
}

// The view, station and blueprint are kept. Until SetView is called again the slot buttons do
// nothing and SetState has no objects to show.
void StationBlueprintQueuePanel::Clear() {
    if (_view == nullptr) return;
    _craftStates.clear();
    _ingredients.Clear();
    DropClicks();
}

void StationBlueprintQueuePanel::Activate(Platform::Ui::RectTransform* container, const std::string& parentName) {
    _ingredients.Initialize(container, parentName);
    // Initialize prepares the container first. A recipe selected before activation then gets its
    // ingredients drawn without another Select.
    if (_blueprint) _ingredients.Refresh(_blueprint->GetEntryForStation().Ingredients);
}

DuderoEntity* BuildQueueHierarchy(DuderoContext& context, DuderoEntity& parent, StationBlueprintQueuePanelView& view) {
    using Ecs::Duderos::DuderoContextExtensions;
    using Ecs::Duderos::EUiType;
    constexpr const char* Name = "BlueprintQueueContainer";
    // The lookup uses the full child name under this parent. A container found here is returned as
    // it is, so slots added to the view later get no element.
    if (DuderoEntity* built = DuderoContextExtensions::Find(context, DuderoContextExtensions::ChildName(parent, Name)))
        return built;
    DuderoEntity* container =
        DuderoContextExtensions::Create(context, parent, Name, EUiType::Container, {}, &view.Owner());
    for (std::size_t i = 0; i < view.BlueprintQueueElements.size(); ++i) {
        BlueprintQueueElementBehaviour* slot = view.BlueprintQueueElements[i].Get();
        // An empty slot still gets an element, without a scene object, so the names stay equal to
        // the slot indexes.
        DuderoContextExtensions::Create(context, *container, std::to_string(i), EUiType::Button, {},
                                        slot != nullptr ? &slot->Owner() : nullptr);
    }
    return container;
}

} // namespace Stations::Ui
