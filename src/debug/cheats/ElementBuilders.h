#pragma once

// The builders of one cheat control at a time: a start, setters, then Apply, which creates the
// styled button under the layout's current group and records it.

#include "debug/cheats/CheatElementData.h"
#include "platform/core/CompositeDisposable.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/math/Color.h"
#include "ui/framework/styles/UiButton.h"
#include "ui/framework/styles/keys/EUiButtonType.h"
#include "ui/icons/IIconDatabase.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Ui::Styles {
class UiButtonBehaviour;
}

namespace Ui::Cheats {

class ALayoutBuilder;

class AElementBuilder : public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    ~AElementBuilder() override;
    AElementBuilder(const AElementBuilder&) = delete;
    AElementBuilder& operator=(const AElementBuilder&) = delete;

    // Releases the click subscriptions of every control the builder made.
    void Dispose() override;
    // Creates the element; the base has none to create.
    virtual void Apply() {}

    bool Started() const { return _started; }
    const std::optional<std::string>& Label() const { return _label; }
    const std::optional<std::string>& Counter() const { return _counter; }
    bool ColorIsSet() const { return _colorIsSet; }
    const Platform::Color& Color1() const { return _color; }
    const IconSprite& Icon() const { return _icon; }
    float FontSize() const { return _fontSize; }
    bool Large() const { return _large; }
    const Cheats::ShowCondition& ShowCondition() const { return _showCondition; }

    AElementBuilder& SetLabel(std::string value);
    AElementBuilder& SetCounter(std::string value);
    AElementBuilder& SetFontSize(float value);
    AElementBuilder& SetIcon(IconSprite sprite);
    // A name the icon database does not hold gives no icon.
    AElementBuilder& SetIcon(const std::string& iconName);
    AElementBuilder& SetColor(const Platform::Color& color);
    AElementBuilder& SetLargeIcon();
    AElementBuilder& SetCondition(Cheats::ShowCondition condition);

protected:
    explicit AElementBuilder(IIconDatabase& icons) : _icons(icons) {}

    // Throws "Apply before start again!" while an element is pending, then starts one.
    void Start();
    // Throws "Start before apply!" when nothing was started, then clears the start.
    void Finish();
    // The next element's state: no large icon, colour, callback, icon or condition, empty texts, the
    // template's font size.
    void Reset();
    // A new styled button under the layout's current group, named after the label (after the
    // icon's name without one), labelled and sized; the caller styles it.
    Styles::UiButtonBehaviour& MakeButton(Styles::UiButton::Factory& factory, ALayoutBuilder& layout,
                                          const std::optional<std::string>& label) const;
    // The icon (or none: the image hides) with the counter, and the border colour. A toggle shows
    // no count beside its icon.
    void Decorate(Styles::UiButtonBehaviour& view, bool hideCount) const;
    // The large icon, the element's record, and the reset for the next element.
    void Record(Styles::UiButtonBehaviour& view, ALayoutBuilder& layout);
    void Keep(std::function<void()> dispose) { _disposable.Add(std::move(dispose)); }

    bool _started = false;
    std::optional<std::string> _label;
    std::optional<std::string> _counter;
    bool _colorIsSet = false;
    Platform::Color _color{1.0f, 1.0f, 1.0f, 1.0f};
    IconSprite _icon;
    float _fontSize = 0.0f;
    bool _large = false;
    Cheats::ShowCondition _showCondition;
    IIconDatabase& _icons;
    Platform::CompositeDisposable _disposable;
};

class AButtonBuilder : public AElementBuilder {
public:
    // Starts a button; throws "Apply before start again!" when one is pending.
    AButtonBuilder& Create(std::function<void()> callback);
    // The style of this and every later button of the builder, until changed.
    AButtonBuilder& SetStyle(Styles::EUiButtonType type);
    Styles::EUiButtonType Style() const { return _type; }

    // Throws "Start before apply!" when no button was started.
    void Apply() override;

protected:
    AButtonBuilder(Styles::UiButton::Factory& factory, ALayoutBuilder& layout, IIconDatabase& icons)
        : AElementBuilder(icons), _factory(factory), _layout(layout) {}

private:
    std::function<void()> _callback;
    Styles::EUiButtonType _type = Styles::EUiButtonType::BlackOrange;
    Styles::UiButton::Factory& _factory;
    ALayoutBuilder& _layout;
};

class AToggleBuilder : public AElementBuilder {
public:
    static constexpr std::array<Styles::EUiButtonType, 2> DefaultStyles{Styles::EUiButtonType::Orange,
                                                                        Styles::EUiButtonType::Red};

    // Starts a toggle; throws "Apply before start again!" when one is pending.
    AToggleBuilder& Create(std::function<void(bool)> callback);
    // Off label first, then on.
    AToggleBuilder& SetLabels(std::array<std::string, 2> values);
    // The state the next toggle starts in; it stays for the toggles after it.
    AToggleBuilder& SetValue(bool value);
    // Off style first, then on; back to the defaults after the next Apply.
    AToggleBuilder& SetStyles(std::array<Styles::EUiButtonType, 2> styles);

    const std::array<std::optional<std::string>, 2>& Labels() const { return _labels; }
    bool Value() const { return _value; }
    const std::array<Styles::EUiButtonType, 2>& Styles() const { return _styles; }

    // Throws "Start before apply!" when no toggle was started.
    void Apply() override;

protected:
    AToggleBuilder(Styles::UiButton::Factory& factory, ALayoutBuilder& layout, IIconDatabase& icons)
        : AElementBuilder(icons), _factory(factory), _layout(layout) {}

private:
    std::function<void(bool)> _callback;
    std::array<std::optional<std::string>, 2> _labels;
    bool _value = false;
    std::array<Styles::EUiButtonType, 2> _styles = DefaultStyles;
    Styles::UiButton::Factory& _factory;
    ALayoutBuilder& _layout;
};

} // namespace Ui::Cheats
