/*
 * Draws the tutorial line from its presenter and passes taps back to it. BuildHierarchy subscribes
 * to the message and the clickable flag; a new message key then decides the text, its fade and the
 * icon. MessageBehaviour shows and hides the text through the alpha of its canvas group.
 */
#include "ui/hud/hints/TutorialMessagePanel.h"

#include "core/ui/UiReactiveExtension.h"
#include "platform/tween/TweenManager.h"
#include "services/localization/ILocalization.h"
#include "services/localization/LocalizedBehaviours.h"
#include "ui/framework/windows/common/PanelParts.h"
#include "ui/icons/IIconDatabase.h"

namespace Ui::Hints {

using Ui::Hud::Detail::Part;

void MessageBehaviour::FadeTo(float alpha) {
    // Ends the running fade first, so two fades never write the same alpha. The new one starts
    // from the current alpha: fading out at 0.6 runs from 0.6 to 0.
    _fade.Kill();
    const Platform::Engine::Ref<Platform::Ui::CanvasGroup> group = _group;
    _fade = _tweens.To<float>(
        [group] {
            const Platform::Ui::CanvasGroup* live = group.Get();
            return live != nullptr ? live->Alpha() : 0.0f;
        },
        [group](const float& value) {
            if (Platform::Ui::CanvasGroup* live = group.Get()) live->Alpha(value);
        },
        alpha, FadeSeconds);
    _fade.SetLink(group);
}

void MessageBehaviour::Show(std::string_view key) {
    Platform::Ui::CanvasGroup* group = _group.Get();
    const float alpha = group != nullptr ? group->Alpha() : 0.0f;
    // The alpha test lets the same key be shown again once it has faded out completely.
    if (key == _key && alpha > 0.0f) return;
    if (key.empty()) {
        // The label keeps its old text here, so the words stay readable while they fade.
        FadeTo(0.0f);
        _key.clear();
        return;
    }
    if (Zelk::Localization::LocalizationBehaviour* text = _message.Get()) text->SetKey(key);
    _key = std::string(key);
    // The fade reads its start from the group, so without this reset a new text would begin at the
    // previous one's alpha.
    if (group != nullptr) group->Alpha(0.0f);
    FadeTo(1.0f);
}

void MessageBehaviour::Hide() { FadeTo(0.0f); }

bool TutorialMessagePanel::CanShow(std::string_view key) const {
    return _localization.Has(key) && !_localization.Get(_localization.GetId(key)).Str().empty();
}

DuderoEntity* TutorialMessagePanel::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    // Returning before the subscriptions keeps a second window from doubling the click and message
    // handlers.
    if (DuderoEntity* built = UiElement()) return built;
    TutorialMessagePanelView& view = Ui::Hud::Detail::LoadedView<TutorialMessagePanelView>(*this);
    Zelk::Extensions::UiReactiveExtension::OnClickSubscribeDisposable(Part(view.Button, *this, "Button"), [this] {
        OnClick();
    }).AddTo(_disposable);
    DuderoEntity* element = CreateOwnElement(context, parent);
    // Subscribing with true calls the handler at once, so a message set before the panel was built
    // is drawn too.
    _presenter.Message.Subscribe(
        Dudero::Delegate<void(const std::string&)>::Of(*this, [this](const std::string& key) { ShowMessage(key); }),
        true);
    _presenter.Clickable.Subscribe(
        Dudero::Delegate<void(const bool&)>::Of(*this, [this](const bool& clickable) { SetClickable(clickable); }),
        true);
    return element;
}

void TutorialMessagePanel::ShowMessage(const std::string& key) {
    TutorialMessagePanelView& view = Ui::Hud::Detail::LoadedView<TutorialMessagePanelView>(*this);
    // The view is switched on for an empty key as well; the text's alpha and the icon's active
    // flag decide what is seen.
    view.SetActive(true);
    MessageBehaviour& message = Part(view.Message, *this, "Message");
    if (CanShow(key))
        message.Show(key);
    else
        message.Hide();
    Platform::Ui::Image& icon = Part(view.Icon, *this, "Icon");
    // Icons are found under the message key itself. Switching the icon off when there is none
    // keeps the previous message's sprite from staying.
    const bool hasIcon = _iconDatabase.Has(key);
    if (hasIcon) icon.SetSprite(_iconDatabase.Find(key));
    icon.Owner().SetActive(hasIcon);
}

void TutorialMessagePanel::SetClickable(bool clickable) {
    Platform::Ui::CanvasGroup& group =
        Part(Ui::Hud::Detail::LoadedView<TutorialMessagePanelView>(*this).Group, *this, "Group");
    group.Interactable(clickable);
    group.BlocksRaycasts(clickable);
}

void TutorialMessagePanel::OnClick() {
    // Read at tap time, so a step can swap its callback without subscribing again. The check
    // matters because calling an empty std::function throws.
    const std::function<void()>& callback = _presenter.Callback.Value();
    if (callback) callback();
}

} // namespace Ui::Hints
