/*
 * Holds an advert button's click actions, look and caption, and binds the button to an element of
 * the Dudero context. BuildHierarchy finds or creates that element by name and writes this
 * behaviour into it, which is what the systems react to when they wire the click and call
 * SetAvailable. SetAvailable stores the readiness, shows it by the button's kind and then
 * refreshes the caption. The stored readiness is shared with SetAvailableText, which needs it to
 * tell whether the ready key is on show.
 */
#include "ui/elements/widgets/AdvertiseButtonBehaviour.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/core/Exception.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RectTransform.h"
#include "services/localization/LocalizedBehaviours.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/widgets/WidgetParts.h"
#include "ui/framework/styles/UiButtonBehaviour.h"

#include <utility>

namespace Ecs::Duderos {

using ::Ui::EAdvertiseButton;
using ::Ui::Styles::EUiButtonType;

namespace {

// The style of the kinds that show readiness by it.
EUiButtonType StyleOf(EAdvertiseButton type, bool ready) {
    if (type == EAdvertiseButton::OrangeOrGray) return ready ? EUiButtonType::Orange : EUiButtonType::SolidGray;
    if (type == EAdvertiseButton::BlackOrangeOrGray)
        return ready ? EUiButtonType::BlackOrange : EUiButtonType::SolidGray;
    // What remains is treated as BlackOrangeOrBlackGray, so a caller has to sort out the unstyled
    // kinds first, as the switch in SetAvailable does.
    return ready ? EUiButtonType::BlackOrange : EUiButtonType::BlackGray;
}

} // namespace

::Ui::Styles::UiButtonBehaviour* AdvertiseButtonBehaviour::UiButton() const { return _uiButton.Get(); }

void AdvertiseButtonBehaviour::SetAdAction(AdAction callback) {
    AdCallback = std::move(callback);
    // An emptied function tests false, and Wire picks the kind of click by that test.
    DirectCallback = nullptr;
}

void AdvertiseButtonBehaviour::SetDirectAction(DirectAction callback) {
    DirectCallback = std::move(callback);
    AdCallback = nullptr;
}

void AdvertiseButtonBehaviour::SetAvailableText(std::string key) {
    _availableKey = std::move(key);
    // While no advert is ready the caption shows _unavailableKey, so a new ready key has nothing
    // to refresh yet.
    if (_advertiseIsReady) ShowCaption();
}

void AdvertiseButtonBehaviour::SetAvailable(bool advertiseIsReady) {
    // Stored before anything else because ShowCaption reads the field, not the argument.
    _advertiseIsReady = advertiseIsReady;
    // A kind that needs the button and has none is an authoring fault; the caption still follows.
    Platform::Ui::Button* button = Button.Get();
    switch (_type) {
    case EAdvertiseButton::ShowOrHide:
        Owner().SetActive(advertiseIsReady);
        break;
    case EAdvertiseButton::Interactable:
        if (button != nullptr) button->Interactable(advertiseIsReady);
        break;
    case EAdvertiseButton::OrangeOrGray:
    case EAdvertiseButton::BlackOrangeOrGray:
    case EAdvertiseButton::BlackOrangeOrBlackGray:
        if (::Ui::Styles::UiButtonBehaviour* styled = _uiButton.Get()) styled->Type(StyleOf(_type, advertiseIsReady));
        if (button != nullptr) button->Enabled(advertiseIsReady);
        break;
    case EAdvertiseButton::None:
        break;
    }
    ShowCaption();
}

DuderoEntity* AdvertiseButtonBehaviour::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    return BuildHierarchy(context, parent, {});
}

DuderoEntity* AdvertiseButtonBehaviour::BuildHierarchy(DuderoContext& context, DuderoEntity* parent,
                                                       std::string_view additiveName) {
    if (parent == nullptr) throw Platform::Exception("[AdvertiseButtonBehaviour] no parent element");
    std::string name = ElementName;
    // A suffix of "Top" gives "AdButton.Top"; without one the name stays "AdButton".
    if (!additiveName.empty()) name.append(".").append(additiveName);
    const Dudero::UiElementRef self(Platform::Engine::Ref<Dudero::IUiElement>(Owner().GetBehaviourRefTo(*this)));
    DuderoEntity* element = DuderoContextExtensions::Find(context, DuderoContextExtensions::ChildName(*parent, name));
    if (element == nullptr)
        element = DuderoContextExtensions::Create(context, *parent, name, EUiType::AdButton, self, &Owner());
    // Done for a found element too, since it may still refer to the view that built it before.
    element->ReplaceUiElement(self);
    if (auto rect = Owner().GetBehaviourRef<Platform::Ui::RectTransform>())
        element->ReplaceRectTransform(rect);
    else if (element->hasRectTransform())
        element->RemoveRectTransform();
    return element;
}

void AdvertiseButtonBehaviour::OnValidate() {
    Dudero::WidgetParts::TakeOwn(*this, Button);
    Dudero::WidgetParts::TakeOwn(*this, _uiButton);
    // A caption that is already set is kept. Otherwise it comes from the styled button, so
    // _uiButton has to be taken before this point.
    if (_text) return;
    if (::Ui::Styles::UiButtonBehaviour* styled = _uiButton.Get()) {
        if (Zelk::Localization::LocalizationBehaviour* caption = styled->GetLocalizedBehaviour())
            _text = Dudero::WidgetParts::RefTo(*caption);
    }
}

void AdvertiseButtonBehaviour::OnDestroy() {
    AdCallback = nullptr;
    DirectCallback = nullptr;
}

void AdvertiseButtonBehaviour::ShowCaption() {
    if (Zelk::Localization::LocalizationBehaviour* text = _text.Get())
        text->SetKey(_advertiseIsReady ? _availableKey : _unavailableKey);
}

} // namespace Ecs::Duderos
