#include "ui/hud/input/InputFullscreenPanel.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/core/CompositeDisposable.h"
#include "ui/elements/AUiElementBehaviour.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/framework/windows/common/PanelParts.h"
#include "ui/framework/windows/keys/IWindowOpener.h"

#include <utility>

namespace Ui::InputFullscreen {

using Ecs::Duderos::DuderoContextExtensions;

InputFullscreenPanelPresenter::~InputFullscreenPanelPresenter() { Dispose(); }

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
    if (callback) callback(_presenter.InputText.Value());
    _windowOpener.BackWindow();
}

void InputFullscreenPanelModel::OnClose() { _windowOpener.BackWindow(); }

InputFullscreenPanel::~InputFullscreenPanel() { Dispose(); }

DuderoEntity* InputFullscreenPanel::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = _panelName.empty() ? nullptr : DuderoContextExtensions::Find(context, _panelName);
    if (element == nullptr) element = Build(context, parent);
    Activate();
    return element;
}

DuderoEntity* InputFullscreenPanel::Build(DuderoContext& context, DuderoEntity* parent) {
    InputFullscreenPanelView& view = Hud::Detail::LoadedView<InputFullscreenPanelView>(*this);
    // A rebuild after the element went lets the old element's subscriptions go first.
    if (_disposable != nullptr) std::exchange(_disposable, nullptr)->Dispose();
    _context = &context;
    DuderoEntity* element = CreateOwnElement(context, parent);
    // The element owns the panel's own subscriptions, which its widgets join.
    _disposable = std::make_shared<Platform::CompositeDisposable>();
    element->AddCompositeDisposable(_disposable, true);
    _panelName = element->name().Value;
    view.BuildHierarchy(*element);
    element->isActive(parent->isActive());
    for (const Platform::Engine::Ref<Dudero::AUiElementBehaviour>& widget : view.Widgets()) {
        Dudero::AUiElementBehaviour* live = widget.Get();
        if (live == nullptr) continue;
        live->BuildHierarchy(context, element)->isActive(element->isActive());
    }
    Bind(context);
    return element;
}

void InputFullscreenPanel::Bind(DuderoContext& context) {
    const std::shared_ptr<bool> alive = _alive;
    const std::string accept = _panelName + ".AcceptButton";
    const std::string field = _panelName + ".InputField";
    if (DuderoEntity* button = DuderoContextExtensions::Find(context, accept)) {
        DuderoContextExtensions::SubscribeOnClick(*button, [this, alive](DuderoEntity&) {
            if (*alive) _presenter.OnAccept.Fire();
        });
    }
    if (DuderoEntity* input = DuderoContextExtensions::Find(context, field)) {
        DuderoContextExtensions::SubscribeOnTextEdit(*input, [this, alive](DuderoEntity& element) {
            if (*alive && element.hasString()) _presenter.InputText.Value(element.string().Value);
        });
    }
    // The presenter outlives a rebuilt element: its listeners look their elements up by name.
    if (_presenterBound) return;
    _presenterBound = true;
    const auto show = [this, alive](std::string suffix, auto write) {
        return Dudero::Delegate<void(const std::string&)>::Of(
            *this, [this, alive, suffix = std::move(suffix), write](const std::string& value) {
                if (!*alive || _context == nullptr) return;
                if (DuderoEntity* element = DuderoContextExtensions::Find(*_context, _panelName + suffix))
                    write(*element, value);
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

void InputFullscreenPanel::Open(TextCallback action, std::string caption, std::string description,
                                std::string inputText) {
    _presenter.Caption.Value(std::move(caption));
    _presenter.InputText.Value(std::move(inputText));
    _presenter.OnChangeName.Value(std::move(action));
    _presenter.Description.Value(std::move(description));
}

void InputFullscreenPanel::Activate() {
    _presenter.Caption.Fire();
    _presenter.InputText.Fire();
    _presenter.Description.Fire();
}

void InputFullscreenPanel::Dispose() {
    *_alive = false;
    if (_disposable == nullptr) return;
    // Reset first: the disposers may end the element, which disposes the collection again.
    std::shared_ptr<Platform::CompositeDisposable> disposable = std::move(_disposable);
    disposable->Dispose();
}

} // namespace Ui::InputFullscreen
