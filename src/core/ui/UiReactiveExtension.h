#pragma once

#include "platform/core/CompositeDisposable.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/InputField.h"

#include <functional>
#include <string>
#include <utility>

namespace Zelk::Extensions {

// One click listener of a button. Disposing it takes the listener off; a button destroyed first
// leaves nothing to take off. Copies share the one listener.
class ClickSubscription {
public:
    ClickSubscription() = default;
    ClickSubscription(Platform::Engine::Ref<Platform::Ui::Button> button, Platform::Event<>::Token token)
        : _button(std::move(button)), _token(token) {}

    void Dispose() const;
    // Disposed with the owner's other subscriptions.
    void AddTo(Platform::CompositeDisposable& disposable) const;

private:
    Platform::Engine::Ref<Platform::Ui::Button> _button;
    Platform::Event<>::Token _token = 0;
};

// One end-of-edit listener of a text field, with the same lifetime rules as a click subscription.
class TextSubscription {
public:
    TextSubscription() = default;
    TextSubscription(Platform::Engine::Ref<Platform::Ui::InputField> field,
                     Platform::Event<const std::string&>::Token token)
        : _field(std::move(field)), _token(token) {}

    void Dispose() const;
    void AddTo(Platform::CompositeDisposable& disposable) const;

private:
    Platform::Engine::Ref<Platform::Ui::InputField> _field;
    Platform::Event<const std::string&>::Token _token = 0;
};

// Subscriptions of interface controls. Listeners added here are run-time listeners: the ones a
// button's asset set up are never touched.
namespace UiReactiveExtension {

void Subscribe(Platform::Ui::Button& button, std::function<void()> callback);
// Takes off every run-time listener of the button, whoever added it.
void Unsubscribe(Platform::Ui::Button& button);

[[nodiscard]] ClickSubscription OnClickSubscribeDisposable(Platform::Ui::Button& button,
                                                           std::function<void()> callback);

// Each click passes the value captured now.
template <typename T, typename TCallback>
[[nodiscard]] ClickSubscription OnClickSubscribeDisposable(Platform::Ui::Button& button, TCallback callback, T value) {
    return OnClickSubscribeDisposable(
        button, [callback = std::move(callback), value = std::move(value)]() mutable { callback(value); });
}

// Each end of editing passes the field's text.
[[nodiscard]] TextSubscription OnTextSubscribeDisposable(Platform::Ui::InputField& field,
                                                         std::function<void(const std::string&)> callback);

} // namespace UiReactiveExtension
} // namespace Zelk::Extensions
