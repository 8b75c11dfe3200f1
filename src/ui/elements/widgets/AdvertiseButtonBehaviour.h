#pragma once

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/core/Exception.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Controls.h"
#include "services/localization/LocalizedBehaviours.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/keys/IUiElement.h"
#include "ui/framework/styles/UiButtonBehaviour.h"

#include <string>
#include <utility>

namespace Ecs::Duderos {

// A button that shows a rewarded advert: its element is "{parent}.AdButton", and it is
// interactable exactly while an advert is ready, its caption showing the ready key then and the
// not-ready key otherwise. For now only what the popups use of it; the advert wiring of its click
// and its other readiness looks come with the advert buttons.
class AdvertiseButtonBehaviour : public Platform::Engine::ABehaviour, public Dudero::IUiElement {
public:
    static constexpr const char* DefaultAvailableKey = "Ui.Buttons.Free";
    static constexpr const char* DefaultUnavailableKey = "Ui.Share.AdNotReady";

    Platform::Engine::Ref<Platform::Ui::Button> Button;
    Platform::Engine::Ref<Ui::Styles::UiButtonBehaviour> _uiButton;
    // The caption; may be absent.
    Platform::Engine::Ref<Zelk::Localization::LocalizationBehaviour> _text;
    std::string _availableKey = DefaultAvailableKey;
    std::string _unavailableKey = DefaultUnavailableKey;

    Ui::Styles::UiButtonBehaviour* UiButton() const { return _uiButton.Get(); }
    bool AdvertiseIsReady() const { return _advertiseIsReady; }
    const std::string& AvailableKey() const { return _availableKey; }

    void SetAvailableText(std::string key) {
        _availableKey = std::move(key);
        if (_advertiseIsReady) ShowCaption();
    }
    void SetAvailable(bool advertiseIsReady) {
        _advertiseIsReady = advertiseIsReady;
        if (Platform::Ui::Button* button = Button.Get()) button->Interactable(advertiseIsReady);
        ShowCaption();
    }

    // Found again by name when it exists, and bound to this button either way.
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override {
        if (parent == nullptr) throw Platform::Exception("[AdvertiseButtonBehaviour] no parent element");
        const std::string name = parent->name().Value + ".AdButton";
        DuderoEntity* element = DuderoContextExtensions::Find(context, name);
        if (element == nullptr) {
            element = DuderoContextExtensions::Create(
                context, *parent, "AdButton", EUiType::AdButton,
                Dudero::UiElementRef(Platform::Engine::Ref<Dudero::IUiElement>(Owner().GetBehaviourRefTo(*this))),
                &Owner());
        }
        return element;
    }

private:
    void ShowCaption() {
        if (Zelk::Localization::LocalizationBehaviour* text = _text.Get())
            text->SetKey(_advertiseIsReady ? _availableKey : _unavailableKey);
    }

    bool _advertiseIsReady = false;
};

} // namespace Ecs::Duderos
