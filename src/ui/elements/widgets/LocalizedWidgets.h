#pragma once

#include "core/text/StringFast.h"
#include "core/text/TimeFormatExtensions.h"
#include "ecs/Dudero/DuderoListeners.h"
#include "platform/engine/SceneObject.h"
#include "platform/math/Color.h"
#include "ui/elements/AWidget.h"

#include <string>

namespace Platform::Ui {
class Label;
}

// The widgets that show an element's finished localized text (LocalizationValue, which the
// localization resolvers write from a key, a key with arguments or directly), alone or with a
// colour, a number, a bracketed range or a coloured countdown. None of them looks a key up.
namespace Ecs::Duderos {

using LocalizedLabelRef = Platform::Engine::Ref<Platform::Ui::Label>;

// The text; Boolean switches only the text component (the object stays active), Flag is word
// wrapping.
class LocalizedWidget : public Dudero::AWidget,
                        public IOnLocalizationValueChangedListener,
                        public IOnBooleanChangedListener,
                        public IOnFlagChangedListener {
public:
    EUiType Type() const override { return EUiType::Label; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnBooleanChanged(DuderoEntity& element) override;
    void OnFlagChanged(DuderoEntity& element) override;
    void OnLocalizationValueChanged(DuderoEntity& element) override;

    void SetLabel(Platform::Ui::Label& label);
    // Authoring: an empty text reference takes the text on the same object.
    void OnValidate();

protected:
    LocalizedLabelRef _label;
};

// As LocalizedWidget, and Color is the text's colour.
class LocalizedWithColorWidget final : public LocalizedWidget, public IOnColorChangedListener {
public:
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnColorChanged(DuderoEntity& element) override;
};

// Float directly followed by the text (a unit carries its own leading space); both start empty.
class LocalizedMeterWidget final : public Dudero::AWidget,
                                   public IOnLocalizationValueChangedListener,
                                   public IOnFloatChangedListener {
public:
    EUiType Type() const override { return EUiType::Label; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnFloatChanged(DuderoEntity& element) override;
    void OnLocalizationValueChanged(DuderoEntity& element) override;

    void SetLabel(Platform::Ui::Label& label);

private:
    void Refresh(const DuderoEntity& element);

    LocalizedLabelRef _label;
};

// open, text, equal character, a space, Minimum, separator, Maximum, close; starts at (0, 0).
class LocalizedBracketMeterWidget final : public Dudero::AWidget,
                                          public IOnLocalizationValueChangedListener,
                                          public IOnIntRangeChangedListener {
public:
    EUiType Type() const override { return EUiType::Label; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnIntRangeChanged(DuderoEntity& element) override;
    void OnLocalizationValueChanged(DuderoEntity& element) override;
    void RefreshLabel(const DuderoEntity& element);

    void SetLabel(Platform::Ui::Label& label);
    // Scene assets set the punctuation.
    void SetBrackets(std::string open, std::string close, std::string separator, std::string equalChar);

private:
    LocalizedLabelRef _label;
    std::string _openBracket;
    std::string _closeBracket;
    std::string _separator;
    std::string _equalChar;
};

// Text := LocalizationValue, Color the text's colour, Float its font size.
class ColorizableTextWidget final : public Dudero::AWidget,
                                    public IOnLocalizationValueChangedListener,
                                    public IOnColorChangedListener,
                                    public IOnFloatChangedListener {
public:
    EUiType Type() const override { return EUiType::Label; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnLocalizationValueChanged(DuderoEntity& element) override;
    void OnColorChanged(DuderoEntity& element) override;
    // Truncated to whole points; NaN is 0 and values beyond int saturate.
    void OnFloatChanged(DuderoEntity& element) override;

    void SetLabel(Platform::Ui::Label& label);

private:
    LocalizedLabelRef _label;
};

} // namespace Ecs::Duderos

namespace Dudero {

// A caption, a sprite tag and a coloured countdown in one text:
//     value<sprite=INDEX color=#RRGGBB><color=#RRGGBB>TIME</color>
// The sprite colour is fixed at build; Color (the countdown's colour) shows at the next redraw,
// which only a new Time, LocalizationValue or Index brings. One builder serves every redraw.
class LocalizedWithLabelAndTimerWidget final : public AWidget,
                                               public Ecs::Duderos::IOnTimeChangedListener,
                                               public Ecs::Duderos::IOnLocalizationValueChangedListener,
                                               public Ecs::Duderos::IOnIndexChangedListener,
                                               public Ecs::Duderos::IOnColorChangedListener {
public:
    Ecs::Duderos::EUiType Type() const override { return Ecs::Duderos::EUiType::Timer; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnTimeChanged(DuderoEntity& element) override;
    void OnLocalizationValueChanged(DuderoEntity& element) override;
    void OnIndexChanged(DuderoEntity& element) override;
    void OnColorChanged(DuderoEntity& element) override;
    void SetText(const DuderoEntity& element);

    // Scene assets set these.
    void SetLabel(Platform::Ui::Label& label);
    void Key(std::string key) { _key = std::move(key); }
    void SpriteIndex(std::int32_t index) { _spriteIndex = index; }
    void SpriteColor(bool colorable, const Platform::Color& color);
    void TimerColor(bool colorable, const Platform::Color& color);
    void Format(Zelk::Extensions::ETimeFormat format) { _format = format; }

private:
    Ecs::Duderos::LocalizedLabelRef _label;
    std::string _key;
    std::int32_t _spriteIndex = 0;
    bool _isColorableSprite = false;
    Platform::Color _spriteColor{1.0f, 1.0f, 1.0f, 1.0f};
    bool _isColorableTimer = false;
    Platform::Color _timerColor{1.0f, 1.0f, 1.0f, 1.0f};
    Zelk::Extensions::ETimeFormat _format = Zelk::Extensions::ETimeFormat::FullDigital;

    std::string _spriteColorText;
    std::string _timerColorHex;
    Zelk::Extensions::StringFast _builder{64};
};

} // namespace Dudero
