/*
 * Carries texts and a callback from an opener to the elements on screen, and the typed text back.
 * Open stores them in the presenter, and Activate fires the three text properties, whose listeners
 * from Bind write the values into the child elements. An edit goes the other way, from the element
 * into InputText. A click on the accept button fires the presenter's OnAccept, which runs the
 * model's method of that name.
 */
#include "ui/hud/input/InputFullscreenPanel.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/framework/windows/common/PanelParts.h"
#include "ui/framework/windows/keys/IWindowOpener.h"

#include <utility>

namespace Ui::InputFullscreen {

using Ecs::Duderos::DuderoContextExtensions;

InputFullscreenPanelPresenter::~InputFullscreenPanelPresenter() { Dispose(); }

// The destructor runs this too, so it has to bear a second call when the presenter was already
// disposed through its interface.
void InputFullscreenPanelPresenter::Dispose() {
    Caption.Dispose();
    OnClose.Dispose();
    OnAccept.Dispose();
    InputText.Dispose();
    Description.Dispose();
    OnChangeName.Dispose();
}

void InputFullscreenPanelModel::OnAccept() {
    // A copy: the callback may open this window again, which replaces the one held.
    const TextCallback callback = _presenter.OnChangeName.Value();
    // The text comes from the presenter, not from the element: it is the last edit, or the text
    // given to Open when nothing was typed.
    if (callback) callback(_presenter.InputText.Value());
    _windowOpener.BackWindow();
}

// Goes back without calling the callback, so the opener gets no text.
void InputFullscreenPanelModel::OnClose() { _windowOpener.BackWindow(); }

Tarvesk::Windows::IElementsPanelView& InputFullscreenPanel::OwnView() const {
    return Hud::Detail::LoadedView<InputFullscreenPanelView>(*this);
}

void InputFullscreenPanel::Bind(DuderoContext&) {
    // Every lambda below that captures the panel also holds this flag and tests it before touching
    // the panel; a call that comes after it turns false does nothing.
    const std::shared_ptr<bool> alive = Alive();
    if (DuderoEntity* button = Child(".AcceptButton")) {
        DuderoContextExtensions::SubscribeOnClick(*button, [this, alive](DuderoEntity&) {
            if (*alive) _presenter.OnAccept.Fire();
        });
    }
    // The click and the edit are subscribed on each Bind, as they belong to the elements, which a
    // rebuild replaces. A missing child is skipped.
    if (DuderoEntity* input = Child(".InputField")) {
        DuderoContextExtensions::SubscribeOnTextEdit(*input, [this, alive](DuderoEntity& element) {
            if (*alive && element.hasString()) _presenter.InputText.Value(element.string().Value);
        });
    }
    // The presenter outlives a rebuilt element: its listeners look their elements up by name.
    if (_presenterBound) return;
    // Set once and never cleared. Without it a second Bind would add the model's listeners again,
    // and one click on accept would run OnAccept twice: two callbacks and two windows back.
    _presenterBound = true;
    // Makes a listener that finds the child at the moment a value arrives and lets write put it
    // there; while the child is absent the value is dropped.
    const auto show = [this, alive](std::string suffix, auto write) {
        return Dudero::Delegate<void(const std::string&)>::Of(
            *this, [this, alive, suffix = std::move(suffix), write](const std::string& value) {
                if (!*alive) return;
                if (DuderoEntity* element = Child(suffix)) write(*element, value);
            });
    };
    _presenter.InputText.Subscribe(
        show(".InputField", [](DuderoEntity& element, const std::string& text) { element.ReplaceString(text); }),
        false);
    _presenter.Caption.Subscribe(
        show(".Caption", [](DuderoEntity& element, const std::string& key) { element.ReplaceLocalizationKey(key); }),
        false);
    _presenter.Description.Subscribe(
        show(".Description",
             [](DuderoEntity& element, const std::string& key) { element.ReplaceLocalizationKey(key); }),
        false);
    _presenter.OnAccept.Subscribe(Dudero::Delegate<void()>::Bind<&InputFullscreenPanelModel::OnAccept>(_model));
    _presenter.OnClose.Subscribe(Dudero::Delegate<void()>::Bind<&InputFullscreenPanelModel::OnClose>(_model));
}

// Caption and description are localization keys, while inputText is shown as it is. All four
// values replace those of the previous opening.
void InputFullscreenPanel::Open(TextCallback action, std::string caption, std::string description,
                                std::string inputText) {
    _presenter.Caption.Value(std::move(caption));
    _presenter.InputText.Value(std::move(inputText));
    _presenter.OnChangeName.Value(std::move(action));
    _presenter.Description.Value(std::move(description));
}

// Sends the stored values out again, so that elements bound after Open still receive them. The
// callback has no element and is not fired.
void InputFullscreenPanel::Activate() {
    _presenter.Caption.Fire();
    _presenter.InputText.Fire();
    _presenter.Description.Fire();
}

} // namespace Ui::InputFullscreen
