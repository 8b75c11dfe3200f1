/*
 * Adds listeners to buttons and text fields and, for the disposable kind, returns a small handle
 * pairing a reference to the control with the event's token, which Dispose later uses to take that
 * listener off.
 */
#include "core/ui/UiReactiveExtension.h"

#include "platform/core/Assert.h"

namespace Zelk::Extensions {

void ClickSubscription::Dispose() const {
    if (Platform::Ui::Button* button = _button.Get()) button->OnClick().Unsubscribe(_token);
}

void ClickSubscription::AddTo(Platform::CompositeDisposable& disposable) const {
    // Captures a copy of the handle, so the caller's own may go away first. Dispose has to be
    // const to run inside this lambda.
    disposable.Add([subscription = *this] { subscription.Dispose(); });
}

void TextSubscription::Dispose() const {
    if (Platform::Ui::InputField* field = _field.Get()) field->OnEndEdit().Unsubscribe(_token);
}

void TextSubscription::AddTo(Platform::CompositeDisposable& disposable) const {
    disposable.Add([subscription = *this] { subscription.Dispose(); });
}

namespace UiReactiveExtension {

void Subscribe(Platform::Ui::Button& button, std::function<void()> callback) {
    VARNHOLT_ASSERT(callback != nullptr, "A click listener needs a callback");
    // The token is dropped, so this listener cannot be taken off alone; Unsubscribe clears it
    // along with the others.
    button.OnClick().Subscribe(std::move(callback));
}

void Unsubscribe(Platform::Ui::Button& button) { button.OnClick().Clear(); }

ClickSubscription OnClickSubscribeDisposable(Platform::Ui::Button& button, std::function<void()> callback) {
    VARNHOLT_ASSERT(callback != nullptr, "A click subscription needs a callback");
    const Platform::Event<>::Token token = button.OnClick().Subscribe(std::move(callback));
    return {button.Owner().GetBehaviourRefTo(button), token};
}

TextSubscription OnTextSubscribeDisposable(Platform::Ui::InputField& field,
                                           std::function<void(const std::string&)> callback) {
    VARNHOLT_ASSERT(callback != nullptr, "A text subscription needs a callback");
    // Bound to the end of editing, so the callback does not run on each keystroke.
    const auto token = field.OnEndEdit().Subscribe(std::move(callback));
    return {field.Owner().GetBehaviourRefTo(field), token};
}

} // namespace UiReactiveExtension
} // namespace Zelk::Extensions
