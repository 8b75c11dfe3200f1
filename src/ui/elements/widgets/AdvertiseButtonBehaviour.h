#pragma once

#include "economy/store/keys/Advertising/EShowResult.h"
#include "ecs/Dudero/DuderoFwd.h"
#include "platform/engine/SceneObject.h"
#include "ui/elements/keys/IUiElement.h"
#include "ui/elements/widgets/EAdvertiseButton.h"

#include <functional>
#include <string>
#include <string_view>

namespace Platform::Ui {
class Button;
}
namespace Ui::Styles {
class UiButtonBehaviour;
}
namespace Zelk::Localization {
class LocalizationBehaviour;
}

namespace Ecs::Duderos {

// A button that shows a rewarded advert, its own element of type AdButton: "{parent}.AdButton", or
// "{parent}.AdButton.{suffix}" when a panel holds several. It shows whether an advert is ready by
// its kind, its caption showing the ready key then and the not-ready key otherwise; it shows
// nothing before its first SetAvailable. CreateAdButtonSystem wires its click to the advert (or to
// the direct action) each time its element is built.
class AdvertiseButtonBehaviour : public Platform::Engine::ABehaviour, public Dudero::IUiElement {
public:
    static constexpr const char* DefaultAvailableKey = "Ui.Buttons.Free";
    static constexpr const char* DefaultUnavailableKey = "Ui.Share.AdNotReady";
    static constexpr const char* ElementName = "AdButton";

    using AdAction = std::function<void(Advertising::EShowResult)>;
    using DirectAction = std::function<void()>;

    Platform::Engine::Ref<Platform::Ui::Button> Button;
    ::Ui::EAdvertiseButton _type = ::Ui::EAdvertiseButton::Interactable;
    // Restyled by the kinds that show readiness by their style.
    Platform::Engine::Ref<::Ui::Styles::UiButtonBehaviour> _uiButton;
    // The caption; may be absent.
    Platform::Engine::Ref<Zelk::Localization::LocalizationBehaviour> _text;
    std::string _availableKey = DefaultAvailableKey;
    std::string _unavailableKey = DefaultUnavailableKey;
    // Run with the result of the advert a click showed. Read at the click, so a new one counts at
    // once.
    AdAction AdCallback;
    // Run by a click instead of an advert. Taken when the element is next built.
    DirectAction DirectCallback;

    ::Ui::Styles::UiButtonBehaviour* UiButton() const;
    bool AdvertiseIsReady() const { return _advertiseIsReady; }
    const std::string& AvailableKey() const { return _availableKey; }

    // Each clears the other.
    void SetAdAction(AdAction callback);
    void SetDirectAction(DirectAction callback);
    // The caption follows at once only while an advert is ready; otherwise at the next ready state.
    void SetAvailableText(std::string key);
    void SetAvailable(bool advertiseIsReady);

    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    // An element found under that name is bound to this button again, which CreateAdButtonSystem
    // sees as a new build.
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent, std::string_view additiveName);

    // Authoring: the button and styled button of its own object, and the styled button's caption.
    void OnValidate();

protected:
    // Nothing may run for a button that is gone.
    void OnDestroy() override;

private:
    void ShowCaption();

    bool _advertiseIsReady = false;
};

} // namespace Ecs::Duderos
