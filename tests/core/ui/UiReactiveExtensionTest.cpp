// Click subscriptions of buttons: run-time listeners only, disposable one by one or all at once;
// end-of-edit subscriptions of text fields.

#include "core/ui/UiReactiveExtension.h"
#include "platform/core/CompositeDisposable.h"
#include "platform/engine/SceneHost.h"
#include "platform/ui/Controls.h"
#include "platform/ui/InputField.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace Reactive = Zelk::Extensions::UiReactiveExtension;

// One button on one object, with a log the listeners append to. The order and number of log
// entries show who was called and how often.
class UiReactiveExtensionTest : public ::testing::Test {
protected:
    Platform::Engine::SceneHost host;
    Platform::Engine::SceneObject& object = host.CreateObject("Button");
    Platform::Ui::Button& button = object.AddBehaviour<Platform::Ui::Button>();
    std::vector<std::string> calls;
};

// Three clicks: both listeners hear the first, the kept one alone the second, and nobody the
// third. That leaves "second" twice in the log and "first" once.
TEST_F(UiReactiveExtensionTest, ADisposedSubscriptionCallsNothingAndTheOthersGoOn) {
    Platform::CompositeDisposable disposable;
    Reactive::OnClickSubscribeDisposable(button, [&] { calls.push_back("first"); }).AddTo(disposable);
    // This subscription is kept out of the composite, so disposing the composite must leave it
    // attached.
    const Zelk::Extensions::ClickSubscription second =
        Reactive::OnClickSubscribeDisposable(button, [&] { calls.push_back("second"); });
    button.Click();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));

    disposable.Dispose();
    button.Click();
    second.Dispose();
    second.Dispose(); // a second dispose is harmless
    button.Click();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "second"}));
}

TEST_F(UiReactiveExtensionTest, TheValueIsTheOneCapturedAtSubscription) {
    int captured = 3;
    std::vector<int> seen;
    // The value is handed over by copy when subscribing, so changing the variable to 9 afterwards
    // does not reach the listener, which gets 3 on both clicks.
    const auto subscription = Reactive::OnClickSubscribeDisposable(
        button, [&](int value) { seen.push_back(value); }, captured);
    captured = 9;
    button.Click();
    button.Click();
    EXPECT_EQ(seen, (std::vector<int>{3, 3}));
    subscription.Dispose();
}

TEST_F(UiReactiveExtensionTest, UnsubscribeTakesOffEveryRunTimeListenerAndKeepsTheAssetOnes) {
    // A listener on the persistent event stands for one set up in the asset; Unsubscribe must not
    // touch that event.
    button.OnClickPersistent().Subscribe([&] { calls.push_back("asset"); });
    Reactive::Subscribe(button, [&] { calls.push_back("listener"); });
    const auto subscription = Reactive::OnClickSubscribeDisposable(button, [&] { calls.push_back("stream"); });
    button.Click();
    EXPECT_EQ(calls, (std::vector<std::string>{"asset", "listener", "stream"}));

    // Takes off plain listeners and disposable ones alike, so the subscription held below ends up
    // without a listener while its handle still exists.
    Reactive::Unsubscribe(button);
    calls.clear();
    button.Click();
    EXPECT_EQ(calls, (std::vector<std::string>{"asset"}));
    subscription.Dispose(); // already gone: nothing to take off
}

TEST_F(UiReactiveExtensionTest, ANonInteractableButtonCallsNobody) {
    Reactive::Subscribe(button, [&] { calls.push_back("listener"); });
    button.Interactable(false);
    button.Click();
    EXPECT_TRUE(calls.empty());
}

TEST_F(UiReactiveExtensionTest, DisposingAfterTheButtonIsDestroyedIsSafe) {
    Platform::CompositeDisposable disposable;
    Reactive::OnClickSubscribeDisposable(button, [&] { calls.push_back("click"); }).AddTo(disposable);
    object.Destroy();
    // Destroyed objects are collected here, before the dispose, so the subscription must cope with
    // its button being gone. From here on the test uses neither the object nor the button.
    host.CollectDestroyed();
    disposable.Dispose();
    EXPECT_TRUE(calls.empty());
}

} // namespace

namespace {

TEST(TextSubscription, EachEndOfEditingPassesTheTextUntilDisposedOrTheFieldGoes) {
    Platform::Engine::SceneHost host;
    Platform::Engine::SceneObject& object = host.CreateObject("Field");
    auto& field = object.AddBehaviour<Platform::Ui::InputField>();
    std::vector<std::string> seen;
    Platform::CompositeDisposable disposable;
    Reactive::OnTextSubscribeDisposable(field, [&](const std::string& text) {
        seen.push_back(text);
    }).AddTo(disposable);
    const auto kept =
        Reactive::OnTextSubscribeDisposable(field, [&](const std::string& text) { seen.push_back("+" + text); });
    field.OnSelect();
    // The line break ends the editing and is not part of the text passed on, hence "ab". Both
    // subscribers are told, in the order they subscribed.
    field.OnTextInput("ab\n");
    field.Text("typed, not ended"); // a value change is no end of editing
    EXPECT_EQ(seen, (std::vector<std::string>{"ab", "+ab"}));

    disposable.Dispose();
    // Losing the selection ends editing too, even with nothing typed, and passes the text set from
    // code. Just the kept subscription is left to hear it.
    field.OnSelect();
    field.OnDeselect();
    EXPECT_EQ(seen, (std::vector<std::string>{"ab", "+ab", "+typed, not ended"}));

    object.Destroy();
    kept.Dispose(); // nothing left to take off
}

} // namespace
