/*
 * Connects the options view with its presenter and model. Taps call the model directly, while the
 * quality and frame-rate toggles write to the presenter, from which BindModels carries the choice
 * to the model. In the other direction, the model writes presenter values and the subscriptions
 * made in BindViews put them on the view. The panel's element must exist, with its subscriptions,
 * before BindViews runs, and the model is initialized only after the view is listening. The user
 * id takes a detour: it is stored in the view and reaches its label in Tick.
 */
#include "ui/hud/options/OptionsPanel.h"

#include "core/ui/UiReactiveExtension.h"
#include "economy/store/OrganizerBackgroundPanel.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/core/Exception.h"
#include "platform/tween/TweenManager.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/framework/windows/common/BackgroundPanels.h"
#include "ui/framework/windows/common/PanelParts.h"
#include "ui/framework/windows/common/RootButtonPanels.h"
#include "ui/framework/windows/common/TopLabelPanel.h"
#include "ui/hud/options/OptionsPanelModel.h"
#include "ui/hud/options/OptionsPanelPresenter.h"

#include <functional>
#include <utility>

namespace Ui::Windows {

using Ecs::Duderos::DuderoContextExtensions;
using Ecs::Shared::EFpsSetting;
using Ecs::Shared::EGraphicSetting;

namespace {

constexpr const char* UserIdPlaceholder = "ID: ...";

// Toggles are found by their full name, the panel's name and the toggle's joined by a dot, so a
// panel called "A" needs "A.QualityToggle". A missing one throws, which is why callers get a
// reference and need no null check.
DuderoEntity& Toggle(DuderoContext& context, const std::string& panelName, const char* name) {
    const std::string fullName = panelName + "." + name;
    DuderoEntity* element = DuderoContextExtensions::Find(context, fullName);
    if (element == nullptr)
        throw Platform::Exception("[OptionsPanel] The panel has no element \"" + fullName + "\"",
                                  "The options view must carry the toggle group");
    return *element;
}

} // namespace

void OptionsCheckBox::Value(bool isOn) const {
    if (Platform::Engine::SceneObject* mark = Mark.Get()) mark->SetActive(isOn);
}

void OptionsPanelView::PlayCopyAnimation(Platform::Tween::TweenManager& tweens) {
    // An earlier run is finished before the label is touched; otherwise two sequences would write
    // the alpha of the same label at once.
    if (_copyTween.IsActive()) _copyTween.Complete();
    // The tween functions below hold this reference by value and resolve it at each step, since
    // the label can be destroyed while the sequence is still running.
    const Platform::Engine::Ref<Platform::Ui::Label> label = CopiedLabel;
    Platform::Ui::Label* live = label.Get();
    if (live == nullptr) return;
    // Keeps the label's own red, green and blue and clears only the alpha, so the fade to 1 starts
    // from invisible.
    live->SetColor(Platform::Color{live->GetColor().r, live->GetColor().g, live->GetColor().b, 0.0f});
    auto fade = [&tweens, label](float alpha) {
        return tweens.ToAlpha(
            [label] {
                const Platform::Ui::Label* text = label.Get();
                // With the label gone, the getter still has to return some colour; the setter then
                // writes nothing.
                return text != nullptr ? text->GetColor() : Platform::Color{};
            },
            [label](const Platform::Color& color) {
                if (Platform::Ui::Label* text = label.Get()) text->SetColor(color);
            },
            alpha, CopyFadeDuration);
    };
    _copyTween = tweens.Sequence();
    // One run takes 0.2 + 1.0 + 0.2 = 1.4 seconds.
    _copyTween.Append(fade(1.0f)).AppendInterval(CopyHoldDuration).Append(fade(0.0f));
    _copyTween.SetLink(label);
}

void OptionsPanelView::RefreshUserId() {
    Platform::Ui::Label* label = UserIdLabel.Get();
    // Tick calls this again and again while the panel is visible, so the text is compared first
    // and the label is written only when the id differs.
    if (label == nullptr || _userId.empty() || label->Text() == _userId) return;
    label->Text(_userId);
}

// The position is the index in Quality, so High gives 0, Medium 1 and Low 2. BindToggles uses the
// same array for the way back, so changing its order changes both directions together.
std::optional<std::int32_t> OptionsPanel::QualityPosition(EGraphicSetting quality) {
    for (std::size_t i = 0; i < Quality.size(); ++i)
        if (Quality[i] == quality) return static_cast<std::int32_t>(i);
    return std::nullopt;
}

void OptionsPanel::BindViews(DuderoContext& context) {
    APanelBuilder::BindViews(context);
    OptionsPanelView& view = Hud::Detail::LoadedView<OptionsPanelView>(*this);
    DuderoEntity* panel = UiElement();
    // The click subscriptions are stored in the element's own disposable, so both the element and
    // that disposable are required before anything is wired.
    if (panel == nullptr) throw Platform::Exception("[OptionsPanel] Views bound before the panel's element exists");
    if (!panel->hasCompositeDisposable() || panel->compositeDisposable().Reference == nullptr)
        throw Platform::Exception("[OptionsPanel] The panel's element has no subscriptions to end with it");
    Platform::CompositeDisposable& disposables = *panel->compositeDisposable().Reference;

    // This helper captures locals by reference and must not outlive the call. The actions passed
    // to it are stored, however, so they capture the model itself and not these locals; the model
    // has to live as long as the subscriptions.
    auto click = [&](const Platform::Engine::Ref<Platform::Ui::Button>& button, const char* field,
                     std::function<void()> action) {
        Zelk::Extensions::UiReactiveExtension::OnClickSubscribeDisposable(Hud::Detail::Part(button, *this, field),
                                                                          std::move(action))
            .AddTo(disposables);
    };
    OptionsPanelModel& model = _model;
    click(view.Questionnaire, "Questionnaire", [&model] { model.OpenDiscord(); });
    click(view.NextLanguageButton, "NextLanguageButton", [&model] { model.ChangeLanguage(true); });
    click(view.PreviousLanguageButton, "PreviousLanguageButton", [&model] { model.ChangeLanguage(false); });
    click(view.Sound.Button, "Sound", [&model] { model.Sound(); });
    click(view.Music.Button, "Music", [&model] { model.Music(); });
    click(view.Terms, "Terms", [&model] { model.OpenTerms(); });
    click(view.Policy, "Policy", [&model] { model.OpenPolicy(); });
    click(view.AndroidSubscriptions, "AndroidSubscriptions", [&model] { model.AndroidSubscriptions(); });
    click(view.UserId, "UserId", [&model] { model.CopyUserId(); });
    click(view.SaveProgress, "SaveProgress", [&model] { model.ConnectAccount(); });
    click(view.DisconnectAccount, "DisconnectAccount", [&model] { model.DisconnectAccount(); });

    // Both toggles are looked up before either is subscribed, so a missing one throws with no
    // toggle half wired.
    BindToggles(context, panel->name().Value);

    Hud::Detail::Part(view.UserIdLabel, *this, "UserIdLabel").Text(UserIdPlaceholder);
    // The view is looked up at each change: it reads as gone once the scene destroyed it.
    using Flag = Dudero::Delegate<void(const bool&)>;
    using Text = Dudero::Delegate<void(const std::string&)>;
    _presenter.SoundEnabled.Subscribe(Flag::Of(_presenter.SoundEnabled,
                                               [this](const bool& on) {
                                                   if (auto* live = GetView<OptionsPanelView>()) live->Sound.Value(on);
                                               }),
                                      false);
    _presenter.MusicEnabled.Subscribe(Flag::Of(_presenter.MusicEnabled,
                                               [this](const bool& on) {
                                                   if (auto* live = GetView<OptionsPanelView>()) live->Music.Value(on);
                                               }),
                                      false);
    _presenter.Language.Subscribe(Text::Of(_presenter.Language,
                                           [this](const std::string& name) {
                                               auto* live = GetView<OptionsPanelView>();
                                               if (live == nullptr) return;
                                               if (Platform::Ui::Label* label = live->CurrentLanguage.Get())
                                                   label->Text(name);
                                           }),
                                  false);
    _presenter.DoCopyAnimation.Subscribe(Dudero::Delegate<void()>::Of(_presenter.DoCopyAnimation, [this] {
        if (auto* live = GetView<OptionsPanelView>()) live->PlayCopyAnimation(_tweens);
    }));
    // Takes the view's field as a member pointer, so both account buttons share one handler that
    // finds the live view at each change. It switches the button's owner object, which hides the
    // whole button and not just its response to taps.
    auto visibility = [this](Platform::Engine::Ref<Platform::Ui::Button> OptionsPanelView::*field) {
        return [this, field](const bool& visible) {
            auto* live = GetView<OptionsPanelView>();
            if (live == nullptr) return;
            if (Platform::Ui::Button* button = (live->*field).Get()) button->Owner().SetActive(visible);
        };
    };
    _presenter.VisibleSaveProgress.Subscribe(
        Flag::Of(_presenter.VisibleSaveProgress, visibility(&OptionsPanelView::SaveProgress)), false);
    _presenter.VisibleDisconnectAccount.Subscribe(
        Flag::Of(_presenter.VisibleDisconnectAccount, visibility(&OptionsPanelView::DisconnectAccount)), false);
    // The id is only stored here. It may arrive while the panel is hidden, and the label then
    // catches up at the first Tick that finds the panel visible.
    _presenter.UserId.Subscribe(Text::Of(_presenter.UserId,
                                         [this](const std::string& id) {
                                             if (auto* live = GetView<OptionsPanelView>()) live->StoreUserId(id);
                                         }),
                                false);
    // Must come last: Initialize sets the visibility of the two account buttons, and the handlers
    // that apply it have to be subscribed by then.
    _model.Initialize();
}

void OptionsPanel::BindToggles(DuderoContext& context, const std::string& panelName) {
    DuderoEntity& quality = Toggle(context, panelName, "QualityToggle");
    DuderoEntity& fps = Toggle(context, panelName, "FpsToggle");
    // A position picked by the player becomes a setting: index 2 writes Low to the presenter,
    // whose subscribers then pass it on.
    DuderoContextExtensions::SubscribeOnChange(quality, [this](DuderoEntity& toggle) {
        if (!toggle.hasIndex()) return;
        const std::int32_t index = toggle.index().Value;
        // A position the toggle does not have chooses nothing.
        if (index < 0 || static_cast<std::size_t>(index) >= Quality.size()) return;
        _presenter.Quality.Value(Quality[static_cast<std::size_t>(index)]);
    });
    DuderoContextExtensions::SubscribeOnChange(fps, [this](DuderoEntity& toggle) {
        if (!toggle.hasIndex()) return;
        // Position 0 is Default and each other position is High; the subscription below maps the
        // values back the same way.
        _presenter.Fps.Value(toggle.index().Value != 0 ? EFpsSetting::High : EFpsSetting::Default);
    });
    // The handlers below keep the context and the toggles' names and search again at each change,
    // so they hold no reference to an element that may be gone. The context itself must outlive
    // them.
    DuderoContext* live = &context;
    const std::string qualityName = quality.name().Value;
    const std::string fpsName = fps.name().Value;
    _presenter.Quality.Subscribe(Dudero::Delegate<void(const EGraphicSetting&)>::Of(
                                     quality,
                                     [live, qualityName](const EGraphicSetting& value) {
                                         const std::optional<std::int32_t> position = QualityPosition(value);
                                         DuderoEntity* toggle = DuderoContextExtensions::Find(*live, qualityName);
                                         // A quality without a position leaves the toggle where it
                                         // was.
                                         if (toggle != nullptr && position) toggle->ReplaceIndex(*position);
                                     }),
                                 false);
    _presenter.Fps.Subscribe(Dudero::Delegate<void(const EFpsSetting&)>::Of(
                                 fps,
                                 [live, fpsName](const EFpsSetting& value) {
                                     if (DuderoEntity* toggle = DuderoContextExtensions::Find(*live, fpsName))
                                         toggle->ReplaceIndex(value != EFpsSetting::Default ? 1 : 0);
                                 }),
                             false);
}

// The second half of the toggles' path: what BindToggles wrote to the presenter goes on to the
// model here, which stores it in the game settings. These handlers capture the model directly and
// do not need the view.
void OptionsPanel::BindModels() {
    OptionsPanelModel& model = _model;
    _presenter.Quality.Subscribe(Dudero::Delegate<void(const EGraphicSetting&)>::Of(
                                     model, [&model](const EGraphicSetting& value) { model.OnQuality(value); }),
                                 false);
    _presenter.Fps.Subscribe(Dudero::Delegate<void(const EFpsSetting&)>::Of(
                                 model, [&model](const EFpsSetting& value) { model.OnFps(value); }),
                             false);
    APanelBuilder::BindModels();
}

void OptionsPanel::OnShowBegin() {
    // The model copies the stored settings into the presenter first, so the view's values are
    // brought up to date before the base class begins the showing.
    _model.OnShow();
    OptionsPanelView& view = Hud::Detail::LoadedView<OptionsPanelView>(*this);
    if (Platform::Ui::Button* button = view.AndroidSubscriptions.Get()) button->Owner().SetActive(true);
    APanelBuilder::OnShowBegin();
}

// Does no work while hidden, which is why a late user id waits for the next visible Tick.
void OptionsPanel::Tick() {
    if (!IsVisible()) return;
    if (auto* view = GetView<OptionsPanelView>()) view->RefreshUserId();
}

void OptionsWindow::AddControllers() {
    AddController<::Ui::Store::OrganizerBackgroundPanel>();
    AddController<OptionsPanel>();
    AddController<::Ui::Hud::TopBorderPanel>();
    // The window keeps a pointer to this panel because Open has to set its title; the other
    // controllers are not needed again here.
    _topLabelPanel = &AddController<::Ui::Hud::TopLabelPanel>();
    AddController<::Ui::Organizers::RootButtonPanel>();
}

void OptionsWindow::Open() {
    // The pointer is null until AddControllers has run, and the title is then left alone.
    if (_topLabelPanel != nullptr) _topLabelPanel->Set("UiIcons.Options", "Ui.Options.Caption");
}

} // namespace Ui::Windows
