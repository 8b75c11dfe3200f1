/*
 * Runs the name entry between the template's elements, a presenter and a model. Element callbacks
 * write the typed text and its verdict into the presenter, whose listeners draw the elements.
 * Clicks on accept and cancel pass through the presenter to the model, which reports the outcome
 * and then moves the window. Open must come before Activate, which sends the stored values out
 * again and builds the text keys from the stored target.
 */
#include "ui/hud/entername/EnterNamePanel.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/framework/windows/common/PanelParts.h"
#include "ui/framework/windows/keys/IWindowOpener.h"

#include <utility>

namespace Ui::EnterName {

using Ecs::Duderos::DuderoContextExtensions;
using Organizers::ECloseType;

namespace {

// Child looks the elements up by these names with a leading dot; the template names the same
// children without it.
constexpr std::string_view TextInputName = ".TextInput";
constexpr std::string_view HeaderName = ".Header";
constexpr std::string_view DescriptionName = ".Description";
constexpr std::string_view AcceptButtonName = ".AcceptButton";
constexpr std::string_view CancelButtonName = ".CancelButton";

} // namespace

void EnterNamePanelModel::OnAccept() {
    if (!_presenter.IsCorrect.Value()) return;
    // The outcome is fired before the window moves: hiding the panel drops the subscribers of
    // OnComplete, so the opener's action could miss a later result.
    _presenter.OnComplete.Fire(EnterNameResult{true, _presenter.Input.Value()});
    switch (_presenter.CloseType.Value()) {
    case ECloseType::Root:
        _windowOpener.RootWindow();
        break;
    case ECloseType::Back:
        _windowOpener.BackWindow();
        break;
    case ECloseType::None:
        break;
    }
}

void EnterNamePanelModel::OnCancel() {
    // Reports the name from the opening, not the typed one: opened with "Ann" and changed to
    // "Bob", the result is not accepted and carries "Ann".
    _presenter.OnComplete.Fire(EnterNameResult{false, _presenter.PreviousValue.Value()});
    _windowOpener.BackWindow();
}

Tarvesk::Windows::IElementsPanelView& EnterNamePanel::OwnView() const {
    return Hud::Detail::LoadedView<EnterNamePanelView>(*this);
}

void EnterNamePanel::Bind(DuderoContext&) {
    // Element callbacks belong to the elements they were added to, so each build adds them anew.
    // The presenter's listeners look their child up at every call and so keep working after a
    // rebuild.
    BindElements();
    if (!_presenterBound) BindPresenter();
    _presenterBound = true;
}

void EnterNamePanel::BindPresenter() {
    // The presenter may outlive the panel: once the panel is disposed its listeners do nothing.
    const std::shared_ptr<bool> alive = Alive();
    // Each wrapped listener holds its own share of the flag and tests it before touching the
    // panel, so the flag stays readable after the panel is gone.
    const auto guarded = [this, alive](auto draw) {
        return [this, alive, draw = std::move(draw)](const auto& value) {
            if (*alive) draw(*this, value);
        };
    };
    const auto on = [this](auto& property, auto listener) {
        using T = std::decay_t<decltype(property.Value())>;
        property.Subscribe(Dudero::Delegate<void(const T&)>::Of(*this, std::move(listener)), false);
    };

    // The views.
    on(_presenter.DefaultText, guarded([](EnterNamePanel& panel, const std::string& text) {
           // The default text goes into the input's label and the entered text into its string, so
           // neither overwrites the other.
           if (DuderoEntity* input = panel.Child(TextInputName)) input->ReplaceLabel(text);
       }));
    on(_presenter.HeaderKey, guarded([](EnterNamePanel& panel, const std::string& key) {
           if (DuderoEntity* header = panel.Child(HeaderName)) header->ReplaceLocalizationKey(key);
       }));
    on(_presenter.DescriptionKey, guarded([](EnterNamePanel& panel, const std::string& key) {
           if (DuderoEntity* description = panel.Child(DescriptionName)) description->ReplaceLocalizationKey(key);
       }));
    on(_presenter.IsCorrect, guarded([](EnterNamePanel& panel, const bool& correct) {
           if (DuderoEntity* accept = panel.Child(AcceptButtonName)) accept->isInteractable(correct);
       }));
    on(_presenter.IsCloseButton, guarded([](EnterNamePanel& panel, const bool& shown) {
           if (DuderoEntity* cancel = panel.Child(CancelButtonName)) cancel->isVisible(shown);
       }));
    // The counterpart of the change callback in BindElements: that one carries typing to the
    // presenter, this one carries a name set by Open to the field.
    on(_presenter.Input, guarded([](EnterNamePanel& panel, const std::string& text) {
           if (DuderoEntity* input = panel.Child(TextInputName)) input->ReplaceString(text);
       }));
    _presenter.OnOpen.Subscribe(Dudero::Delegate<void()>::Of(*this, [this, alive] {
        if (!*alive) return;
        const DuderoEntity* input = Child(TextInputName);
        // A missing input or a missing verdict counts as incorrect, so accepting stays refused
        // until the input reports a valid text.
        _presenter.IsCorrect.Value(input != nullptr && input->hasBoolean() && input->boolean().Value);
    }));

    // The model.
    _presenter.Input.Subscribe(
        Dudero::Delegate<void(const std::string&)>::Bind<&EnterNamePanelModel::OnTextChanged>(_model), false);
    _presenter.OnAccept.Subscribe(Dudero::Delegate<void()>::Bind<&EnterNamePanelModel::OnAccept>(_model));
    _presenter.OnCancel.Subscribe(Dudero::Delegate<void()>::Bind<&EnterNamePanelModel::OnCancel>(_model));
}

void EnterNamePanel::BindElements() {
    const std::shared_ptr<bool> alive = Alive();
    if (DuderoEntity* input = Child(TextInputName)) {
        DuderoContextExtensions::SubscribeOnChange(*input, [this, alive](DuderoEntity& element) {
            if (*alive && element.hasString()) _presenter.Input.Value(element.string().Value);
        });
        // Unlike the check at opening, a change without a boolean is ignored here and the last
        // verdict stands.
        DuderoContextExtensions::SubscribeOnBoolean(*input, [this, alive](DuderoEntity& element) {
            if (*alive && element.hasBoolean()) _presenter.IsCorrect.Value(element.boolean().Value);
        });
    }
    if (DuderoEntity* accept = Child(AcceptButtonName)) {
        DuderoContextExtensions::SubscribeOnClick(*accept, [this, alive](DuderoEntity&) {
            if (*alive) _presenter.OnAccept.Fire();
        });
    }
    if (DuderoEntity* cancel = Child(CancelButtonName)) {
        DuderoContextExtensions::SubscribeOnClick(*cancel, [this, alive](DuderoEntity&) {
            if (*alive) _presenter.OnCancel.Fire();
        });
    }
}

void EnterNamePanel::Open(const ChangeNameData& data) {
    _presenter.PreviousValue.Value(data.CurrentName);
    _presenter.Input.Value(data.CurrentName);
    // An empty action adds no subscriber, since calling an empty std::function would throw.
    if (data.Action) {
        // Its own key, so every opening's action is a listener of its own.
        auto action = std::make_shared<std::function<void(const EnterNameResult&)>>(data.Action);
        // The listener's own copy of the pointer keeps the function alive as long as the
        // subscription, so the address used as its key cannot be reused meanwhile.
        _presenter.OnComplete.Subscribe(Dudero::Delegate<void(const EnterNameResult&)>::Of(
            *action, [action](const EnterNameResult& result) { (*action)(result); }));
    }
    _presenter.Target.Value(data.Target);
    _presenter.CloseType.Value(data.CloseType);
}

void EnterNamePanel::Activate() {
    // Fire repeats the current values to the listeners. Input goes before OnOpen so that the name
    // has been sent to the element when its verdict is read.
    _presenter.Input.Fire();
    _presenter.IsCloseButton.Fire();
    _presenter.OnOpen.Fire();
    const std::string& target = _presenter.Target.Value();
    // The target is the last part of both keys: "Team" would give
    // "Ui.NameWindow.EnterName.Title.Team".
    _presenter.HeaderKey.Value(std::string(TitlePrefix) + target);
    _presenter.DescriptionKey.Value(std::string(DescriptionPrefix) + target);
}

void EnterNamePanel::OnHideBegin() {
    // Without this, the action of this opening would also receive the outcome of the next one.
    _presenter.OnComplete.Dispose();
    APanelBuilder::OnHideBegin();
}

} // namespace Ui::EnterName
