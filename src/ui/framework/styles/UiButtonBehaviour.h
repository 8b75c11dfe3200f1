#pragma once

#include "platform/engine/SceneObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "ui/framework/styles/IStyledButton.h"
#include "ui/framework/styles/keys/EUiButtonType.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Zelk::Localization {
class LocalizationBehaviour;
}

namespace Ui::Styles {

class StyleConfig;

// The full styled button: an optional icon with a count beside it, a label, size presets and an
// optional localized label, repainted from the button style of its remembered type. Clicks are the
// engine button's own. Every part is set in the button's template, which is expected to carry
// them all; a missing one fails with the button's name instead of being skipped.
class UiButtonBehaviour : public Platform::Engine::ABehaviour, public Interfaces::IStyledButton {
public:
    static constexpr float SingleWidth = 308.0f;
    static constexpr float DoubleWidth = 570.0f;

    EUiButtonType _type = EUiButtonType::Orange;
    Platform::Engine::Ref<Platform::Ui::Button> Button;
    // Negative hides the count text.
    std::int32_t _count = 0;
    Platform::Engine::Ref<Platform::Ui::Image> _background;
    Platform::Engine::Ref<Platform::Ui::Image> _border;
    Platform::Engine::Ref<Platform::Ui::Image> _image;
    Platform::Engine::Ref<Platform::Ui::Label> _countText;
    Platform::Engine::Ref<Platform::Ui::Label> _buttonText;
    Platform::Engine::Ref<Platform::Ui::HorizontalLayoutGroup> _group;
    Platform::Engine::Ref<Zelk::Localization::LocalizationBehaviour> _localizationBehaviour;
    bool _colorizeIconAsText = false;
    Platform::Engine::Ref<UiButtonBehaviour> _sample;
    const StyleConfig* _style = nullptr;

    // The full repaint. The icon shows only with use image and a sprite, the count only beside a
    // shown icon and when not negative; force update changes nothing.
    void Set(const Platform::Ui::SpriteRef& sprite, std::int32_t count, bool useImage, EUiButtonType type,
             bool forceUpdate = false);
    // Short forms: the other values are the button's current ones.
    void Set(const Platform::Ui::SpriteRef& sprite);
    void Set(std::int32_t count);
    void Set(bool useImage);
    void Set(EUiButtonType type);
    void InitializeImage();
    void InitializeNoImage();

    EUiButtonType Type() const { return _type; }
    // Paints the type's style without remembering it: a later short form paints the remembered one.
    void Type(EUiButtonType type) override;

    // Shows the icon (with its sprite) and writes "+" as the count.
    void SetAdd();
    void SetAdd(EUiButtonType type);
    void SetIconText(std::string_view text);
    void SetCountAsText(std::string_view text);

    // The label's text.
    const std::string& LabelText() const;
    void Label(std::string text);
    Platform::Ui::Label* ButtonText() const { return _buttonText.Get(); }
    bool UseImage() const;

    bool ColorizeIconAsText() const { return _colorizeIconAsText; }
    // Turning it on gives the icon the label's current colour first.
    void ColorizeIconAsText(bool value);
    void SetBorderColor(const Platform::Color& color);

    bool interactable() const;
    void interactable(bool value);

    // The rectangle's width with its current anchors.
    void SetAsSingleSize();
    void SetAsDoubleSize();

    Zelk::Localization::LocalizationBehaviour* GetLocalizedBehaviour() const { return _localizationBehaviour.Get(); }

    // Copies the part references and the remembered type and count from the sample; the
    // localization, flag, sample and style fields stay.
    virtual void Config(const UiButtonBehaviour& sample);
    void CopyFromSample();
    // Authoring: a localized button on the same object, configured from this one.
    class UiButtonLocalizedBehaviour& ConvertToLocalized();

    Platform::Ui::Image* Background() override { return _background.Get(); }
    Platform::Ui::Image* Border() override { return _border.Get(); }
    Platform::Ui::AGraphic* Label() override { return _buttonText.Get(); }
    // Colours the icon only while it takes the label's colour.
    void SetIconColor(const Platform::Color& color) override;

private:
    void ApplyStyle(EUiButtonType type);
    void SetWidth(float width);
    Platform::Ui::Image& Icon() const;
    Platform::Ui::Label& CountText() const;
    Platform::Ui::Label& Text() const;
};

// A styled button whose label shows the text of a localization key.
class UiButtonLocalizedBehaviour final : public UiButtonBehaviour {
public:
    Platform::Engine::Ref<Zelk::Localization::LocalizationBehaviour> _localization;

    // The base copy, then the localization component on the sample's label object.
    void Config(const UiButtonBehaviour& sample) override;
    // Throws when the label has no localization component.
    void SetKey(std::string_view key);
};

} // namespace Ui::Styles
