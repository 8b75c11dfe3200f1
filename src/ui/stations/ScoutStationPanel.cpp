/*
 * Runs the scout's panel as a small state machine: the first state that reports itself actual
 * draws the slots and receives picks, taps and accepts. Showing hands the station, slot editor and
 * view to the states, so SetStation comes before it; Tick then refreshes the current state or
 * replaces it once it is no longer actual. Slots are drawn by a chained edit, in which SetSlot
 * styles one from a table, the setters fill it and Apply ends the edit.
 */
#include "ui/stations/ScoutStationPanel.h"

#include "core/text/EnumText.h"
#include "core/ui/UiReactiveExtension.h"
#include "economy/store/keys/TradeImplementation/IRewardedAdvertise.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/core/ArgumentOutOfRange.h"
#include "platform/core/Exception.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "services/analytics/IAnalytics.h"
#include "services/localization/LocalizedBehaviours.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/widgets/AdvertiseButtonBehaviour.h"
#include "ui/framework/styles/UiButtonBehaviour.h"
#include "ui/framework/styles/UiColoredBehaviour.h"
#include "ui/icons/IIconDatabase.h"

#include <iterator>

namespace Stations::Ui {

using Ecs::Duderos::DuderoContextExtensions;
using Ecs::Duderos::EUiType;
using ::Ui::Styles::ETextType;

namespace {

// ToString looks names up by number, and the same numbers index Looks below, so adding or moving a
// state means changing both tables.
constexpr Ecs::Keys::EnumMember StateMembers[] = {{0, "None"},
                                                  {1, "Locked"},
                                                  {2, "Available"},
                                                  {3, "NotAvailable"},
                                                  {4, "SelectedToAdd"},
                                                  {5, "Active"},
                                                  {6, "InProgressWait"},
                                                  {7, "InProgressNow"},
                                                  {8, "InProgressComplete"},
                                                  {9, "ReadyToClaim"},
                                                  {10, "ReadyToClaimNoFreeSpace"},
                                                  {11, "SelectedNotAccepted"}};

using Img = EScoutSlotImage;

// By state, in the enumeration's order.
constexpr ScoutSlotLook Looks[] = {
    {false, false, false, ETextType::None, nullptr, Img::Unchanged, ETextType::None, false},
    {false, false, false, ETextType::Orange, "Ui.Scout.Buttons.Open", Img::Lock, ETextType::Orange, false},
    {false, false, false, ETextType::None, nullptr, Img::Available, ETextType::GrayB7B7B7, false},
    {false, false, false, ETextType::None, nullptr, Img::Lock, ETextType::GrayB7B7B7, false},
    {true, true, false, ETextType::Black, "Ui.Scout.Buttons.Add", Img::Available, ETextType::Orange, false},
    {true, false, false, ETextType::Red, "Ui.Scout.Buttons.Remove", Img::Unchanged, ETextType::None, false},
    {true, false, false, ETextType::GrayB7B7B7, "Ui.Scout.Buttons.Wait", Img::Unchanged, ETextType::None, true},
    {true, false, true, ETextType::GrayB7B7B7, "Ui.Scout.Buttons.Search", Img::Unchanged, ETextType::None, true},
    {true, false, false, ETextType::Orange, "Ui.Scout.Buttons.Found", Img::Unchanged, ETextType::None, false},
    {true, true, false, ETextType::Black, "Ui.Scout.Buttons.Claim", Img::Unchanged, ETextType::None, false},
    {true, false, false, ETextType::Red, "Ui.Scout.Buttons.NoSpace", Img::Unchanged, ETextType::None, false},
    {false, false, false, ETextType::Red, "Ui.Scout.Buttons.NotAccept", Img::NotAccept, ETextType::Red, false},
};

// Switches the part's whole scene object on or off, not just the component, and skips a part that
// is gone.
template <typename T>
void ShowOwner(const Platform::Engine::Ref<T>& part, bool shown) {
    if (T* live = part.Get()) live->Owner().SetActive(shown);
}

} // namespace

std::string ToString(EScoutSlotState value) {
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), StateMembers);
}

// The state's number is the row: Active is 5 and takes the sixth row, with the Remove key and an
// unchanged image. The twelve rows cover 0 to 11, so -1 or 12 throws instead of reading outside
// the table.
const ScoutSlotLook& LookOf(EScoutSlotState state) {
    const auto index = static_cast<std::int64_t>(state);
    if (index < 0 || index >= static_cast<std::int64_t>(std::size(Looks)))
        throw Platform::ArgumentOutOfRangeException("state", "No scout slot look for " + std::to_string(index));
    return Looks[index];
}

// --- Slot ---

Platform::Ui::Button* ScoutSlotElementBehaviour::Button() const { return _button.Get(); }

Platform::Ui::Label* ScoutSlotElementBehaviour::CountLabel() const { return _countLabel.Get(); }

// The look is fetched before anything is touched, so a state without one throws and leaves the
// slot as it was.
void ScoutSlotElementBehaviour::SetState(EScoutSlotState state) {
    const ScoutSlotLook& look = LookOf(state);
    _state = state;
    ShowOwner(_countLabel, look.Count);
    ShowOwner(_buttonImage, look.ButtonImage);
    ShowOwner(_progress, look.Progress);
    if (::Ui::Styles::UiColoredBehaviour* label = _label.Get()) label->Set(look.Label);
    // States without a key, such as Available, leave the label's earlier key in place.
    if (look.Label != ETextType::None && look.Key != nullptr)
        if (Zelk::Localization::LocalizationBehaviour* text = _buttonLabel.Get()) text->SetKey(look.Key);
    // The slot's own picture and the item's icon take turns: a state with a picture shows it and
    // hides the icon, and SetIcon does the reverse. That is why SetIcon has to follow SetState.
    // For SelectedToAdd the free-slot picture is put up first and then gives way to the offered
    // item. An Unchanged state touches neither, so Active depends on SetIcon to show its item.
    if (look.Image != EScoutSlotImage::Unchanged) {
        const Platform::Ui::SpriteRef& sprite = look.Image == EScoutSlotImage::Lock        ? _lockIcon
                                                : look.Image == EScoutSlotImage::Available ? _availableIcon
                                                                                           : _notAcceptIcon;
        if (Platform::Ui::Image* slot = _slotIcon.Get()) {
            slot->SetSprite(sprite);
            slot->Owner().SetActive(true);
        }
        if (::Ui::Styles::UiColoredBehaviour* color = _slotIconColor.Get()) color->Set(look.ImageColor);
        ShowOwner(_icon, false);
    }
    // The question mark stands until a SetIcon overload that takes numbers writes over it.
    if (look.Unknown) SetCount("?");
}

void ScoutSlotElementBehaviour::SetIcon(const Platform::Ui::SpriteRef& icon) {
    if (Platform::Ui::Image* image = _icon.Get()) {
        image->SetSprite(icon);
        image->Owner().SetActive(true);
    }
    ShowOwner(_slotIcon, false);
}

void ScoutSlotElementBehaviour::SetCount(const std::string& text) {
    if (Platform::Ui::Label* label = _countLabel.Get()) label->Text(text);
}

void ScoutSlotElementBehaviour::SetProgress(float value) {
    if (Platform::Ui::Slider* progress = _progress.Get()) progress->Value(value);
}

DuderoEntity* ScoutSlotElementBehaviour::BuildHierarchy(DuderoContext&, DuderoEntity*) {
    throw Platform::Exception("[ScoutSlotElementBehaviour] A slot builds no element of its own",
                              "The scout station panel makes the slots' elements");
}

// --- Slot editor ---

void ScoutStationQueuePanel::SetPanel(ScoutStationQueuePanelView& view, std::function<void(std::int32_t)> onClick) {
    // The old view's handlers must go while _view still points at it; after the next line its
    // buttons can no longer be reached from here. Setting the same view again therefore does not
    // double the clicks either.
    Clear();
    _view = view.Owner().GetBehaviourRefTo(view);
    // An edit left open on the earlier view is dropped, or the first SetSlot on the new one would
    // throw.
    _current = nullptr;
    for (std::size_t i = 0; i < view.Slots.size(); ++i) {
        ScoutSlotElementBehaviour* slot = view.Slots[i].Get();
        Platform::Ui::Button* button = slot != nullptr ? slot->Button() : nullptr;
        if (button == nullptr || !onClick) continue;
        const auto index = static_cast<std::int32_t>(i);
        // Callback and index are captured by value, because both are gone from the stack by the
        // time a click arrives.
        Zelk::Extensions::UiReactiveExtension::Subscribe(*button, [onClick, index] { onClick(index); });
    }
}

// The setters reach their slot through this check, and the step's name in the message tells which
// of them was called outside an edit.
ScoutSlotElementBehaviour& ScoutStationQueuePanel::Current(const char* step) const {
    if (_current == nullptr)
        throw Platform::Exception(std::string("[ScoutStationQueuePanel] ") + step + " with no slot being edited",
                                  "Begin the edit with SetSlot");
    return *_current;
}

// Opens an edit on one slot, and only one can be open at a time. An index outside the list and a
// slot that is gone are refused alike, before anything is drawn.
ScoutStationQueuePanel& ScoutStationQueuePanel::SetSlot(std::int32_t index, EScoutSlotState state) {
    if (_current != nullptr) throw Platform::Exception(OpenEditMessage);
    ScoutStationQueuePanelView* view = View();
    if (view == nullptr || index < 0 || static_cast<std::size_t>(index) >= view->Slots.size() ||
        view->Slots[static_cast<std::size_t>(index)].Get() == nullptr)
        throw Platform::ArgumentOutOfRangeException("index", "The scout queue has no slot " + std::to_string(index));
    ScoutSlotElementBehaviour& slot = *view->Slots[static_cast<std::size_t>(index)].Get();
    slot.SetState(state);
    // Set only after SetState has succeeded, so a state that throws leaves no edit open.
    _current = &slot;
    return *this;
}

// Shows the amount as a range: a min of 2 and a max of 5 read "2-5".
ScoutStationQueuePanel& ScoutStationQueuePanel::SetIcon(const std::string& icon, std::int32_t min, std::int32_t max) {
    ScoutSlotElementBehaviour& slot = Current("SetIcon");
    slot.SetIcon(_icons.Find(icon));
    slot.SetCount(std::to_string(min) + "-" + std::to_string(max));
    return *this;
}

ScoutStationQueuePanel& ScoutStationQueuePanel::SetIcon(const std::string& icon, std::int32_t count) {
    ScoutSlotElementBehaviour& slot = Current("SetIcon");
    slot.SetIcon(_icons.Find(icon));
    slot.SetCount(std::to_string(count));
    return *this;
}

// Leaves the count's text alone, so a "?" from SetState or an earlier number stays.
ScoutStationQueuePanel& ScoutStationQueuePanel::SetIcon(const std::string& icon) {
    Current("SetIcon").SetIcon(_icons.Find(icon));
    return *this;
}

ScoutStationQueuePanel& ScoutStationQueuePanel::SetProgress(float value) {
    Current("SetProgress").SetProgress(value);
    return *this;
}

void ScoutStationQueuePanel::Apply() { _current = nullptr; }

// Gives 0 without a view, which makes a loop over the slots do nothing. The size is that of the
// list, so an entry whose slot is gone is counted too.
std::int32_t ScoutStationQueuePanel::GetSlotsCount() const {
    const ScoutStationQueuePanelView* view = View();
    return view != nullptr ? static_cast<std::int32_t>(view->Slots.size()) : 0;
}

// Takes off the click handlers only; the view stays set.
void ScoutStationQueuePanel::Clear() {
    const ScoutStationQueuePanelView* view = View();
    if (view == nullptr) return;
    for (const auto& slot : view->Slots)
        if (ScoutSlotElementBehaviour* live = slot.Get())
            if (Platform::Ui::Button* button = live->Button())
                Zelk::Extensions::UiReactiveExtension::Unsubscribe(*button);
}

// --- Panel ---

ScoutStationPanel::ScoutStationPanel(const ScoutStationPanelNeeds& needs) : Keeps(needs) {}

// The accept and advert handlers capture this panel, so they are taken off before it goes.
ScoutStationPanel::~ScoutStationPanel() { _disposable.Dispose(); }

ScoutStationPanelView& ScoutStationPanel::LoadedView() const {
    ScoutStationPanelView* view = GetView<ScoutStationPanelView>();
    if (view == nullptr) {
        throw Platform::Exception("[ScoutStationPanel] The panel's view is not a ScoutStationPanelView",
                                  "Load the panel first, from an asset whose view is a ScoutStationPanelView");
    }
    return *view;
}

// Runs its body once, however often it is called; a second subscription would make one click
// accept twice. A button missing from the view is passed over and the rest still work.
void ScoutStationPanel::Initialize(ScoutStationPanelView& view) {
    if (_initialized) return;
    _initialized = true;
    if (::Ui::Styles::UiButtonBehaviour* accept = view.AcceptButton.Get())
        if (Platform::Ui::Button* button = accept->Button.Get())
            Zelk::Extensions::UiReactiveExtension::OnClickSubscribeDisposable(*button, [this] {
                OnAccept();
            }).AddTo(_disposable);
    // The advert's result comes back through the advert service, once per shown advert.
    if (Ecs::Duderos::AdvertiseButtonBehaviour* ad = view.AdButton.Get())
        if (Platform::Ui::Button* button = ad->Button.Get())
            Zelk::Extensions::UiReactiveExtension::OnClickSubscribeDisposable(*button, [this] {
                // A result that comes after the panel went finds nobody to boost.
                _adverts.Show([this, alive = std::weak_ptr<int>(_alive)](Advertising::EShowResult result) {
                    if (!alive.expired()) OnAdvertResult(result);
                });
            }).AddTo(_disposable);
    if (ScoutStationQueuePanelView* queue = view.Queue.Get())
        _queue.SetPanel(*queue, [this](std::int32_t index) { OnSlotClick(index); });
}

// A second build returns the element already made, so the slots and the accept button do not get
// theirs twice.
DuderoEntity* ScoutStationPanel::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    if (DuderoEntity* built = UiElement()) return built;
    ScoutStationPanelView& view = LoadedView();
    Initialize(view);
    DuderoEntity* element = APanelBuilder::BuildHierarchy(context, parent);
    if (Ecs::Duderos::AdvertiseButtonBehaviour* ad = view.AdButton.Get()) ad->BuildHierarchy(context, element);
    if (ScoutStationQueuePanelView* queue = view.Queue.Get()) {
        // Names follow the position in the list, not a running count: with slot 1 gone, the others
        // still end in 0 and 2.
        for (std::size_t i = 0; i < queue->Slots.size(); ++i) {
            ScoutSlotElementBehaviour* slot = queue->Slots[i].Get();
            if (slot == nullptr) continue;
            // This is where a slot gets its element, as its own BuildHierarchy throws.
            DuderoContextExtensions::Create(
                context, *element, SlotName + std::to_string(i), EUiType::Button,
                Dudero::UiElementRef(Platform::Engine::Ref<Dudero::IUiElement>(slot->Owner().GetBehaviourRefTo(*slot))),
                slot->Owner().GetBehaviour<Platform::Ui::RectTransform>());
        }
    }
    Platform::Ui::RectTransform* acceptRect = nullptr;
    if (::Ui::Styles::UiButtonBehaviour* accept = view.AcceptButton.Get())
        acceptRect = accept->Owner().GetBehaviour<Platform::Ui::RectTransform>();
    // The accept element is made even when the view has no accept button, then with a null
    // rectangle.
    DuderoContextExtensions::Create(context, *element, AcceptName, EUiType::Button, {}, acceptRect);
    return element;
}

// Only remembers the station; the states receive it at the next OnShowBegin.
void ScoutStationPanel::SetStation(StructureEntity& station) { _station.Reset(&station); }

// The order of _states is their priority, since the first actual one wins and the rest are not
// asked. With none actual there is no current state, and picks, taps and accepts are dropped.
void ScoutStationPanel::ChooseState() {
    _currentState = nullptr;
    for (IScoutStationState* state : _states) {
        if (state->IsActual()) {
            _currentState = state;
            state->Enter();
            return;
        }
    }
}

void ScoutStationPanel::OnShowBegin() {
    ScoutStationPanelView& view = LoadedView();
    // Every state gets its station before ChooseState, because IsActual and Enter both read it.
    for (IScoutStationState* state : _states) state->SetStation(_station.Get(), _queue, view);
    APanelBuilder::OnShowBegin();
    ChooseState();
    _available = true;
}

void ScoutStationPanel::OnHideBegin() {
    APanelBuilder::OnHideBegin();
    // Clear comes before the current state's Exit, so an Exit must not count on the station or the
    // queue.
    for (IScoutStationState* state : _states) state->Clear();
    _available = false;
    if (IScoutStationState* current = _currentState) {
        // The pointer is emptied before Exit, so a call that comes back into the panel meanwhile
        // finds no state to pass it to.
        _currentState = nullptr;
        current->Exit();
    }
}

// Does nothing while the view is inactive, the station is gone or no state is current. When
// accepting fills the queue, for example, the choice state stops being actual and the next Tick
// exits it and looks for another.
void ScoutStationPanel::Tick() {
    const ScoutStationPanelView* view = GetView<ScoutStationPanelView>();
    if (view == nullptr || !view->IsActiveAndEnabled() || _station.Get() == nullptr || _currentState == nullptr) return;
    if (_currentState->IsActual()) {
        // False leaves the decision to the state: the choice state then draws only if something
        // changed.
        _currentState->Refresh(false);
        return;
    }
    IScoutStationState* left = _currentState;
    _currentState = nullptr;
    left->Exit();
    ChooseState();
}

void ScoutStationPanel::OnSelect(ItemsEntity& item) {
    if (_currentState != nullptr) _currentState->OnSelect(item);
}

void ScoutStationPanel::OnAccept() {
    if (_currentState != nullptr) _currentState->OnAccept();
}

void ScoutStationPanel::OnSlotClick(std::int32_t index) {
    if (_currentState != nullptr) _currentState->OnClick(index);
}

// Only an advert watched to its end counts. The boost goes to the first element not yet complete:
// in a queue of one complete, one running and one waiting, the second gets AdvertBoostSeconds and
// the third nothing.
void ScoutStationPanel::OnAdvertResult(Advertising::EShowResult result) {
    if (result != Advertising::EShowResult::Finished) return;
    StructureEntity* station = _station.Get();
    if (station == nullptr || !station->hasBlueprintQueue() || !station->blueprintQueue().Queue) return;
    auto queue = station->blueprintQueue().Queue;
    for (auto& element : *queue) {
        if (element.IsComplete) continue;
        element.BoostedDuration += AdvertBoostSeconds;
        // The same list again, so the queue's timing is worked out anew.
        station->ReplaceBlueprintQueue(queue);
        // The element is still read here after the replacement, which relies on the same list
        // having been handed back.
        _analytics.Create(AdsEvent)
            .SubEvent(SkipTimeEvent)
            .SetParameter(station->hasStation() ? station->station().Id.Value() : std::string(),
                          element.Blueprint.Value())
            .Flush();
        // Stopping at the first match keeps one advert to one boost; a queue with everything
        // complete gets neither boost nor event.
        return;
    }
}

// Ends the panel's use: _initialized stays set, so a later build would not attach the handlers
// again.
void ScoutStationPanel::Dispose() {
    _disposable.Dispose();
    _queue.Clear();
    // The panel outlives no scene: the station it last showed must not stay held past the scene's end.
    _station.Reset();
}

} // namespace Stations::Ui
