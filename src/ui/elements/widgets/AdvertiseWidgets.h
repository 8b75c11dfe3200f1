#pragma once

#include "ecs/Dudero/DuderoListeners.h"
#include "platform/engine/SceneObject.h"
#include "ui/elements/widgets/ButtonWidgets.h"
#include "ui/elements/widgets/EAdvertiseButton.h"
#include "ui/framework/styles/keys/EUiButtonType.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Platform::Ui {
class Image;
class Label;
} // namespace Platform::Ui
namespace Ui::Styles {
class StyledButtonBehaviour;
}
namespace Zelk::Localization {
class LocalizationBehaviour;
}

// The advert buttons of the popups and screens: their element's Flag says whether an advert is
// ready, and the caption and look follow it.
namespace Ecs::Duderos {

// Built ready (Flag true), marked as an advert element, with String the available caption key. A
// Flag change shows readiness by its kind; a String change first makes it the available key
// ("Ui.Buttons.Free" when empty). The caption goes through the element's LocalizationKey, and its
// text shows LocalizationValue.
class AdvertiseButtonWidget : public Dudero::ButtonWidget,
                              public IOnFlagChangedListener,
                              public IOnStringChangedListener,
                              public IOnLocalizationValueChangedListener {
public:
    static constexpr const char* DefaultAvailableKey = "Ui.Buttons.Free";
    static constexpr const char* DefaultUnavailableKey = "Ui.Share.AdNotReady";

    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnFlagChanged(DuderoEntity& element) override;
    void OnStringChanged(DuderoEntity& element) override;
    void OnLocalizationValueChanged(DuderoEntity& element) override;
    // The caption key and the look for the element's Flag. Throws when the styled button is not set.
    void SetAvailable(DuderoEntity& element);

    Ui::EAdvertiseButton _type = Ui::EAdvertiseButton::Interactable;
    Platform::Engine::Ref<Ui::Styles::StyledButtonBehaviour> _uiButton;
    Platform::Engine::Ref<Platform::Ui::Label> _text;
    std::string _availableKey = DefaultAvailableKey;
    std::string _unavailableKey = DefaultUnavailableKey;
};

// With an icon and a count: Level shows the count when 0 or more, and Boolean makes the icon follow
// the caption's colour, also after each readiness change.
class AdvertiseButtonWithIconWidget final : public AdvertiseButtonWidget,
                                            public IOnIconChangedListener,
                                            public IOnLevelChangedListener,
                                            public IOnBooleanChangedListener {
public:
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnFlagChanged(DuderoEntity& element) override;
    void OnIconChanged(DuderoEntity& element) override;
    void OnLevelChanged(DuderoEntity& element) override;
    void OnBooleanChanged(DuderoEntity& element) override;

    Platform::Engine::Ref<Platform::Ui::Label> _countLabel;
    Platform::Engine::Ref<Platform::Ui::Image> _icon;
    bool _colorizeIcon = false;

private:
    void TakeCaptionColor();
};

// As AdvertiseButtonWidget, but the caption key goes straight to its own localized text; Flag and
// String only.
class AdvertiseLocalizedButtonWidget : public Dudero::ButtonWidget,
                                       public IOnFlagChangedListener,
                                       public IOnStringChangedListener {
public:
    static constexpr const char* DefaultAvailableKey = "Ui.Buttons.Free";
    static constexpr const char* DefaultUnavailableKey = "Ui.Share.AdNotReady";

    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnFlagChanged(DuderoEntity& element) override;
    void OnStringChanged(DuderoEntity& element) override;
    // The caption key and the look for the element's Flag. Throws when the styled button is not set.
    void SetAvailable(DuderoEntity& element);

    Ui::EAdvertiseButton _type = Ui::EAdvertiseButton::Interactable;
    Platform::Engine::Ref<Ui::Styles::StyledButtonBehaviour> _uiButton;
    // The caption; may be absent.
    Platform::Engine::Ref<Zelk::Localization::LocalizationBehaviour> _text;
    std::string _availableKey = DefaultAvailableKey;
    std::string _unavailableKey = DefaultUnavailableKey;
};

// The localized button with an icon and a count, as AdvertiseButtonWithIconWidget.
class AdvertiseLocalizedButtonWithIconWidget final : public AdvertiseLocalizedButtonWidget,
                                                     public IOnIconChangedListener,
                                                     public IOnLevelChangedListener,
                                                     public IOnBooleanChangedListener {
public:
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnFlagChanged(DuderoEntity& element) override;
    void OnIconChanged(DuderoEntity& element) override;
    void OnLevelChanged(DuderoEntity& element) override;
    void OnBooleanChanged(DuderoEntity& element) override;

    Platform::Engine::Ref<Platform::Ui::Label> _countLabel;
    Platform::Engine::Ref<Platform::Ui::Image> _icon;
    bool _colorizeIcon = false;

private:
    void TakeCaptionColor();
};

} // namespace Ecs::Duderos

namespace Dudero {

// One styled part of a button with several advert captions: its style and caption follow
// readiness.
class AdvertiseElement {
public:
    static constexpr const char* DefaultAvailableKey = "Ui.Buttons.Free";
    static constexpr const char* DefaultUnavailableKey = "Ui.Share.AdNotReady";

    // The style first, then the caption's key for the readiness. A part that is gone takes nothing.
    void Set(bool ready, Ui::Styles::EUiButtonType style);
    // An empty key restores "Ui.Buttons.Free".
    void ReplaceAvailableKey(const std::string& key);

    Platform::Engine::Ref<Ui::Styles::StyledButtonBehaviour> _styledElement;
    // The caption; may be absent.
    Platform::Engine::Ref<Zelk::Localization::LocalizationBehaviour> _text;
    std::string _availableKey = DefaultAvailableKey;
    std::string _unavailableKey = DefaultUnavailableKey;
};

} // namespace Dudero

namespace Ecs::Duderos {

// A button whose readiness several styled parts show, each with its own captions. Built ready with
// an empty Label; a Label written makes every part's ready caption that key (an empty one changes
// nothing).
class AdvertiseButtonWithChildsWidget final : public Dudero::ButtonWidget,
                                              public IOnFlagChangedListener,
                                              public IOnLabelChangedListener {
public:
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnFlagChanged(DuderoEntity& element) override;
    void OnLabelChanged(DuderoEntity& element) override;
    void SetAvailable(bool ready);

    Ui::EAdvertiseButton _type = Ui::EAdvertiseButton::Interactable;
    std::vector<Dudero::AdvertiseElement> _texts;
};

} // namespace Ecs::Duderos
