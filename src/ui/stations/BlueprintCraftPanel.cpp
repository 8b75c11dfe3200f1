/*
 * Connects the craft panel's elements to the presenter and the model, and animates the bar that
 * follows a craft. Elements are found by the panel's own name plus a suffix, so BindViews must
 * store that name before any lookup. Clicks fire presenter events, BindModels routes those to the
 * model, and the model's answers come back as presenter properties whose handlers update the
 * texts, the state elements and the track button. The view's tweens hold references that they test
 * on each use, since the bar may be gone before the sequence ends.
 */
#include "ui/stations/BlueprintCraftPanel.h"

#include "core/strings/StringExtensions.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "services/localization/ILocalization.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/framework/styles/keys/EUiButtonType.h"
#include "ui/stations/BlueprintCraftModel.h"

#include <utility>

namespace Stations::Ui {

namespace {

using ::Blueprints::ECanProduce;
using ::Ecs::Duderos::DuderoContextExtensions;
using ::Zelk::Extensions::StringExtensions::FormatFrom;

template <typename T>
using Changed = Dudero::Delegate<void(const T&)>;

} // namespace

BlueprintCraftPanelView::BlueprintCraftPanelView(Platform::Tween::TweenManager& tweens,
                                                 Platform::Tasks::MainThreadScheduler& scheduler)
    : PanelView(tweens, scheduler), _tweens(tweens) {}

// Leaves the bar invisible and empty until the first ShowFakeProgress.
void BlueprintCraftPanelView::Bar(Platform::Ui::RectTransform& fill, Platform::Ui::CanvasGroup& bar) {
    _progressBarFill = fill.Owner().GetBehaviourRefTo(fill);
    _progressBar = bar.Owner().GetBehaviourRefTo(bar);
    bar.Alpha(0.0f);
    fill.Owner().LocalScale({0.0f, 1.0f, 1.0f});
}

void BlueprintCraftPanelView::ShowFakeProgress() {
    // Two sequences must not write the same alpha and scale. Stopping the old one also keeps its
    // completion from clearing the handle of the new one.
    if (_sequence.IsActive()) _sequence.Pause();
    Platform::Ui::RectTransform* fill = _progressBarFill.Get();
    Platform::Ui::CanvasGroup* bar = _progressBar.Get();
    if (fill == nullptr || bar == nullptr) return;
    // The fill restarts from empty, while the alpha stays where an interrupted run left it.
    fill->Owner().LocalScale({0.0f, 1.0f, 1.0f});
    const Platform::Engine::Ref<Platform::Ui::CanvasGroup> barRef = _progressBar;
    const Platform::Engine::Ref<Platform::Ui::RectTransform> fillRef = _progressBarFill;
    const auto alpha = [barRef] {
        const Platform::Ui::CanvasGroup* group = barRef.Get();
        return group != nullptr ? group->Alpha() : 0.0f;
    };
    const auto setAlpha = [barRef](const float& value) {
        if (Platform::Ui::CanvasGroup* group = barRef.Get()) group->Alpha(value);
    };
    const auto scaleX = [fillRef] {
        const Platform::Ui::RectTransform* rect = fillRef.Get();
        return rect != nullptr ? rect->Owner().LocalScale().x : 0.0f;
    };
    const auto setScaleX = [fillRef](const float& value) {
        if (Platform::Ui::RectTransform* rect = fillRef.Get()) rect->Owner().LocalScale({value, 1.0f, 1.0f});
    };
    Platform::Tween::SequenceHandle sequence = _tweens.Sequence();
    sequence.Append(_tweens.To<float>(alpha, setAlpha, 1.0f, FadeSeconds));
    Platform::Tween::TweenHandle filling = _tweens.To<float>(scaleX, setScaleX, 1.0f, FillSeconds);
    filling.SetEase(Platform::Tween::EEase::OutSine);
    // The fill starts at 0.1 s, halfway through the 0.2 s fade-in, and runs for 0.75 s, to 0.85 s.
    // The hold of 0.2 s and the fade-out of 0.2 s come after it, so the bar is gone at about 1.25
    // s.
    sequence.Insert(FillAtSeconds, filling);
    sequence.AppendInterval(HoldSeconds);
    sequence.Append(_tweens.To<float>(alpha, setAlpha, 0.0f, FadeSeconds));
    // The view is reached through a reference and not a bare this, as it may be destroyed while
    // the sequence runs. Dropping the handle makes Running report on an empty one.
    sequence.OnComplete([self = Owner().GetBehaviourRefTo(*this)] {
        if (BlueprintCraftPanelView* view = self.Get()) view->_sequence = {};
    });
    _sequence = sequence;
}

// May return null when the layout has no such element; callers test for that and skip the element.
DuderoEntity* BlueprintCraftPanel::Child(std::string_view suffix) const {
    return DuderoContextExtensions::Find(_dudero, _name + std::string(suffix));
}

void BlueprintCraftPanel::BindViews(DuderoContext& context) {
    APanelBuilder::BindViews(context);
    // A panel without a named element gets an empty name, and its lookups then use the bare
    // suffixes.
    _name = UiElement() != nullptr && UiElement()->hasName() ? UiElement()->name().Value : std::string();
    const auto names = [this](std::initializer_list<const char*> suffixes) {
        std::vector<std::string> list;
        for (const char* suffix : suffixes) list.push_back(_name + suffix);
        return list;
    };
    // Full names are stored, such as "Root.Blueprints.BlueprintCraftPanel.CraftButton". A state
    // may show several elements, as missing resources do, or none, as an unfinished quest does. An
    // element listed in no row is never shown or hidden by the craft check.
    _states = {
        {ECanProduce::Success, names({".CraftButton"})},
        {ECanProduce::FailedDuePlayerLevel, names({".RequireLevel"})},
        {ECanProduce::FailedDueTheSpace, names({".NotEnoughSpace"})},
        {ECanProduce::FailedDueTheResources, names({".NotEnoughResources", ".TrackButton"})},
        {ECanProduce::FailedTutorialNotComplete, names({".CompleteTutorial"})},
        {ECanProduce::FailedDrawingNotLearnt, names({".RequireDrawing"})},
        {ECanProduce::FailedQuestNotComplete, {}},
    };
    _presenter.IsTracking.Subscribe(Changed<bool>::Of(*this, [this](const bool& tracking) { OnTracking(tracking); }),
                                    false);
    // The click handler keeps a reference to the event, so the presenter that owns it must outlive
    // the button's subscription. A button the layout lacks is skipped.
    const auto click = [this](std::string_view suffix, Dudero::EventProperty<void>& event) {
        DuderoEntity* button = Child(suffix);
        if (button == nullptr) return;
        // The subscriber list is created empty where there is none, so that it exists before the
        // subscription is added.
        if (!button->hasOnClickedSubscribers()) button->AddOnClickedSubscribers({});
        DuderoContextExtensions::SubscribeOnClick(*button, [&event](DuderoEntity&) { event.Fire(); });
    };
    click(".CraftButton", _presenter.OnCraft);
    click(".TrackButton", _presenter.OnTrack);
    click(".BuyResourcesButton", _presenter.OnBuyResources);
}

void BlueprintCraftPanel::BindModels() {
    _presenter.OnCraft.Subscribe(Dudero::Delegate<void()>::Of(*this, [this] { _model.OnCraft(); }));
    _presenter.OnBuyResources.Subscribe(Dudero::Delegate<void()>::Of(*this, [this] { _model.OnCraft(); }));
    _presenter.OnTrack.Subscribe(Dudero::Delegate<void()>::Of(*this, [this] { _model.OnTrack(); }));
    // The fired value is ignored: any fire plays the whole bar from the start, and without a view
    // nothing happens.
    _presenter.ShowProgress.Subscribe(Changed<float>::Of(*this, [this](const float&) {
        if (BlueprintCraftPanelView* view = GetView<BlueprintCraftPanelView>()) view->ShowFakeProgress();
    }));
    _presenter.Blueprint.Subscribe(Changed<BlueprintElementPtr>::Of(*this,
                                                                    [this](const BlueprintElementPtr& element) {
                                                                        // The model goes first and publishes the craft check
                                                                        // and the tracking state; the panel's own handler
                                                                        // then fills in the name, the description and the
                                                                        // icon.
                                                                        _model.OnBlueprintChanged(element);
                                                                        OnBlueprintChanged(element);
                                                                    }),
                                   false);
    _presenter.CanProduceState.Subscribe(
        Changed<ECanProduce>::Of(*this, [this](const ECanProduce& state) { OnCanProduceStateChanged(state); }), false);
    _model.Activate(_name);
}

void BlueprintCraftPanel::OnShowBegin() {
    // The rows and ingredient entries are collected again before OnShow, because OnShow fires the
    // blueprint property and the redraw fills whatever was collected. The base class begins its
    // show last, with the content already drawn.
    _model.Activate(_name);
    _model.OnShow();
    APanelBuilder::OnShowBegin();
}

void BlueprintCraftPanel::OnBlueprintChanged(const BlueprintElementPtr& element) {
    if (element == nullptr || element->Blueprint == nullptr) return;
    const ::Blueprints::Blueprint& blueprint = *element->Blueprint;
    // A blueprint without a result names nothing here; the model has said so.
    if (blueprint.Levels.empty() || blueprint.Levels.front().Result.empty()) return;
    // Everything derives from the default result's item id: an item "Axe" gives the keys
    // "Axe.Name" and "Axe.Description" and the icon "Axe".
    const std::string& item = blueprint.DefaultResult().Item.Value();
    if (DuderoEntity* name = Child(".RecipeName")) name->ReplaceLocalizationKey(item + ".Name");
    if (DuderoEntity* description = Child(".RecipeDescription"))
        description->ReplaceLocalizationKey(item + ".Description");
    if (DuderoEntity* icon = Child(".RecipeIcon")) icon->ReplaceIconId(item);
}

void BlueprintCraftPanel::OnCanProduceStateChanged(ECanProduce state) {
    // The elements of every state are hidden before those of the new one are shown. Going from
    // missing resources to success thus hides the notice and the track button, then shows the
    // craft button. A state without a row leaves them all hidden.
    for (const auto& [each, elements] : _states)
        for (const std::string& name : elements)
            if (DuderoEntity* element = DuderoContextExtensions::Find(_dudero, name)) element->isVisible(false);
    const auto found = _states.find(state);
    if (found == _states.end()) return;
    for (const std::string& name : found->second)
        if (DuderoEntity* element = DuderoContextExtensions::Find(_dudero, name)) element->isVisible(true);
    const BlueprintElementPtr& entry = _presenter.Blueprint.Value();
    if (state == ECanProduce::FailedDrawingNotLearnt) {
        DuderoEntity* label = Child(".RequireDrawing");
        // An entry with no required drawing still gets its label replaced, with an empty drawing
        // name in the localized pattern.
        const std::string drawing = entry != nullptr && entry->RequiredDrawingId
                                        ? _localization.Find(entry->RequiredDrawingId->Value() + ".Name").Str()
                                        : std::string();
        if (label != nullptr) label->ReplaceLabel(FormatFrom(_localization.Find(RequireDrawingKey).Str(), drawing));
    } else if (state == ECanProduce::FailedDuePlayerLevel) {
        DuderoEntity* label = Child(".RequireLevel");
        // The levels are tested before RequiredLevel is asked, and an entry without any shows 0.
        const std::int32_t level = entry != nullptr && entry->Blueprint != nullptr && !entry->Blueprint->Levels.empty()
                                       ? entry->Blueprint->RequiredLevel()
                                       : 0;
        if (label != nullptr) label->ReplaceLabel(FormatFrom(_localization.Find(NeedLevelKey).Str(), level));
    }
}

// Changes the look alone: a tracked blueprint gets the gray style and the untrack icon, an
// untracked one the orange style and the track icon. Whether the button is visible is decided by
// the craft check in OnCanProduceStateChanged.
void BlueprintCraftPanel::OnTracking(bool tracking) {
    DuderoEntity* button = Child(".TrackButton");
    if (button == nullptr) return;
    button->ReplaceButtonStyle(tracking ? ::Ui::Styles::EUiButtonType::BlackGray
                                        : ::Ui::Styles::EUiButtonType::BlackOrange);
    button->ReplaceIconId(tracking ? UntrackIcon : TrackIcon);
}

} // namespace Stations::Ui
