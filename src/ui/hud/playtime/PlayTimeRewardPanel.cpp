/*
 * Draws the play-time reward panel from its presenter and passes its events on to the panel model.
 * The first build resolves the element names and subscribes the listeners; later openings reuse
 * the element and just activate it again. Each value then goes from a presenter property through a
 * listener to a named child element, except the button style, which goes straight to the scene
 * view. Once the panel is disposed, its listeners and click handler do nothing.
 */
#include "ui/hud/playtime/PlayTimeRewardPanel.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/core/ArgumentOutOfRange.h"
#include "platform/core/Exception.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/framework/styles/UiButtonBehaviour.h"

#include <array>
#include <cstddef>
#include <utility>

namespace Ui::PlayTimeReward {

using Ecs::Duderos::DuderoContextExtensions;
using Ui::Styles::EUiButtonType;

// --- Presenter ---

PlayTimeRewardPanelPresenter::~PlayTimeRewardPanelPresenter() { Dispose(); }

// Reached through APresenter::Dispose, also from the destructor above. That call has to sit in
// this class's own destructor, because by the time a base destructor runs, virtual calls no longer
// reach this override.
void PlayTimeRewardPanelPresenter::OnDispose() {
    OnEventButtonClicked.Dispose();
    ImmediatelyUpdateProgressBar.Dispose();
    UiState.Dispose();
    EventButtonLabel.Dispose();
    RewardLabel.Dispose();
    CurrentRewardItem.Dispose();
    CurrentRewardItemSprite.Dispose();
    PlayTime.Dispose();
    DelimiterCount.Dispose();
    RewardsProgress.Dispose();
    Parent.Dispose();
    RewardsList.Dispose();
    TimesList.Dispose();
    ButtonType.Dispose();
}

// --- Per-state texts ---

PlayTimeRewardUiData PlayTimeRewardUiData::Of(EPlayTimeRewardsState state) {
    // There is no default case, so a number cast to the enum that matches no state falls through
    // to the throw, whose message carries that number.
    switch (state) {
    case EPlayTimeRewardsState::NoRewards:
        return {"Ui.PlayTimeReward.NextReward.Label", "Ui.PlayTimeReward.EventButton.Later.Label",
                EUiButtonType::BlackOrange};
    case EPlayTimeRewardsState::HasRewards:
        return {"Ui.PlayTimeReward.YourReward.Label", "Ui.Buttons.Claim", EUiButtonType::Orange};
    case EPlayTimeRewardsState::AllRewardsReceived:
        return {"", "Ui.Buttons.Ok", EUiButtonType::Orange};
    }
    throw Platform::ArgumentOutOfRangeException(
        "state", "No PlayTimeRewardUIData for '" + std::to_string(static_cast<std::int32_t>(state)) + "' found!");
}

// --- Panel ---

namespace {

// For elements the panel cannot work without: it throws with the missing name, while Child returns
// null and lets the drawing be skipped. The event button is looked up this way because nothing
// else on the panel fires OnEventButtonClicked.
DuderoEntity& Required(DuderoContext& context, const std::string& name) {
    DuderoEntity* element = DuderoContextExtensions::Find(context, name);
    if (element == nullptr) {
        throw Platform::Exception("[PlayTimeRewardPanel] The panel has no element \"" + name + "\"",
                                  "The panel's view must provide it");
    }
    return *element;
}

// A list property that was never set holds a null pointer. It is replaced by an empty vector, so
// the receiving element gets an object of the expected type.
Ecs::Duderos::AnyObject ListOf(const ElementList& list) {
    return Ecs::Duderos::AnyObject::Of(list ? list : std::make_shared<std::vector<DuderoEntity*>>());
}

} // namespace

PlayTimeRewardPanel::~PlayTimeRewardPanel() { Dispose(); }

namespace {

// The elements' names after the panel element's, in the order of EPart.
constexpr std::array<std::string_view, 9> PartSuffixes{
    ".RewardLabel",           ".ButtonLabel", ".VisibleGroupWidget", ".PlayTimeWidget",  ".RewardItem",
    ".ProgressBarDelimiters", ".ProgressBar", ".RewardsPlaceWidget", ".TimesPlaceWidget"};

} // namespace

// The enum value is the index into _partNames: RewardItem is the fifth enumerator, so index 4
// gives the name ending in ".RewardItem". A new part has to take the same position in EPart and
// PartSuffixes. The drawing listeners for elements pass through here, so the _disposed test
// silences them together.
DuderoEntity* PlayTimeRewardPanel::Child(EPart part) const {
    if (_name.empty() || _disposed || _dudero == nullptr) return nullptr;
    return DuderoContextExtensions::Find(*_dudero, _partNames[static_cast<std::size_t>(part)]);
}

DuderoEntity* PlayTimeRewardPanel::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    // An element that exists is activated and returned without reaching the base build, so the
    // listeners are not subscribed a second time.
    if (DuderoEntity* built = UiElement()) {
        Activate();
        return built;
    }
    return APanelBuilder::BuildHierarchy(context, parent);
}

// Just stores the state in the presenter. If the panel is not built yet, Activate sends the stored
// state out later.
void PlayTimeRewardPanel::Open(EPlayTimeRewardsState state) { _presenter.UiState.Value(state); }

void PlayTimeRewardPanel::BindViews(DuderoContext& context) {
    DuderoEntity* panel = UiElement();
    if (panel == nullptr)
        throw Platform::Exception("[PlayTimeRewardPanel] Views bound before the panel's element exists");
    // Child returns null until both the name and the context are set, so they come before its
    // first use at the end of this method.
    _name = panel->name().Value;
    _dudero = &context;
    // Made once: the progress and the play time are drawn every frame.
    for (std::size_t i = 0; i < PartSuffixes.size(); ++i) _partNames[i] = _name + std::string(PartSuffixes[i]);
    _presenter.Parent.Value(panel);

    DuderoContextExtensions::SubscribeOnClick(Required(context, _name + ".EventButton"), [this](DuderoEntity&) {
        // The click does not go through Child, so it needs its own test for a disposed panel.
        if (!_disposed) _presenter.OnEventButtonClicked.Fire();
    });
    // Every element is looked up when drawn, so a listener never holds an element that is gone.
    const auto on = [this]<typename T>(Dudero::MutableProperty<T>& property, auto draw) {
        property.Subscribe(Dudero::Delegate<void(const T&)>::Of(*this, std::move(draw)), false);
    };
    on(_presenter.RewardLabel, [this](const std::string& key) {
        if (DuderoEntity* label = Child(EPart::RewardLabel)) label->ReplaceLocalizationKey(key);
    });
    on(_presenter.EventButtonLabel, [this](const std::string& key) {
        if (DuderoEntity* label = Child(EPart::ButtonLabel)) label->ReplaceLocalizationKey(key);
    });
    // The state's number is used directly as the group index, so the indexes 0, 1 and 2 given out
    // in the panel's template must match the enum's values.
    on(_presenter.UiState, [this](const EPlayTimeRewardsState& state) {
        if (DuderoEntity* group = Child(EPart::VisibleGroupWidget))
            group->ReplaceIndex(static_cast<std::int32_t>(state));
    });
    // Every frame: the element is written only when the second changes.
    on(_presenter.PlayTime, [this](const std::int32_t& seconds) {
        DuderoEntity* time = Child(EPart::PlayTimeWidget);
        // With 59 already on the element, another 59 writes nothing and 60 does. hasTime is tested
        // first because a fresh element has no time to compare with.
        if (time != nullptr && (!time->hasTime() || time->time().Value != seconds)) time->ReplaceTime(seconds);
    });
    on(_presenter.CurrentRewardItemSprite, [this](const std::shared_ptr<const Platform::Ui::Sprite>& sprite) {
        if (DuderoEntity* item = Child(EPart::RewardItem)) item->ReplaceIcon(sprite);
    });
    // Draws the quantity alone; the picture arrives separately through CurrentRewardItemSprite, so
    // a new reward needs both properties set.
    on(_presenter.CurrentRewardItem, [this](const ::Blueprints::Ingredient& reward) {
        if (DuderoEntity* item = Child(EPart::RewardItem)) item->ReplaceLevel(reward.Quantity);
    });
    on(_presenter.DelimiterCount, [this](const std::int32_t& count) {
        if (DuderoEntity* delimiters = Child(EPart::ProgressBarDelimiters)) delimiters->ReplaceLevel(count);
    });
    on(_presenter.RewardsProgress, [this](const float& progress) {
        if (DuderoEntity* bar = Child(EPart::ProgressBar)) bar->ReplaceFloat(progress);
    });
    _presenter.ImmediatelyUpdateProgressBar.Subscribe(Dudero::Delegate<void()>::Of(*this, [this] {
        // The bar's boolean carries the request to jump, apart from the progress value, which
        // travels as its float.
        if (DuderoEntity* bar = Child(EPart::ProgressBar)) bar->ReplaceBoolean(true);
    }));
    on(_presenter.RewardsList, [this](const ElementList& list) {
        if (DuderoEntity* place = Child(EPart::RewardsPlaceWidget)) place->ReplaceGenericObject(ListOf(list));
    });
    on(_presenter.TimesList, [this](const ElementList& list) {
        if (DuderoEntity* place = Child(EPart::TimesPlaceWidget)) place->ReplaceGenericObject(ListOf(list));
    });
    // Runs at binding and not in Activate, so opening the panel again does not reset this flag.
    if (DuderoEntity* item = Child(EPart::RewardItem)) item->ReplaceBoolean(false);
}

void PlayTimeRewardPanel::BindModels() {
    _presenter.OnEventButtonClicked.Subscribe(
        Dudero::Delegate<void()>::Bind<&IPlayTimeRewardPanelModel::OnEventButtonClicked>(_model));
    // A second listener on UiState: the one in BindViews switches the visible group, this one
    // tells the model. A single Fire serves both.
    _presenter.UiState.Subscribe(
        Dudero::Delegate<void(const EPlayTimeRewardsState&)>::Bind<&IPlayTimeRewardPanelModel::OnStateChanged>(_model),
        false);
    // The style belongs to a behaviour in the scene, not to an element, so this listener does
    // without Child and checks the view, the disposed flag and the button reference itself.
    _presenter.ButtonType.Subscribe(
        Dudero::Delegate<void(const EUiButtonType&)>::Of(*this,
                                                         [this](EUiButtonType type) {
                                                             auto* view = GetView<PlayTimeRewardPanelView>();
                                                             if (view == nullptr || _disposed) return;
                                                             if (Ui::Styles::UiButtonBehaviour* button =
                                                                     view->EventButtonBehaviour.Get())
                                                                 button->Set(type);
                                                         }),
        false);
}

void PlayTimeRewardPanel::Activate() {
    if (_disposed) return;
    // Fire repeats the stored state even when it has not changed, so reopening in the same state
    // still draws it and informs the model. OnInitialize follows, once the state has been sent.
    _presenter.UiState.Fire();
    _model.OnInitialize();
}

} // namespace Ui::PlayTimeReward
