#pragma once

#include "platform/math/Color.h"
#include "ui/framework/popups/blocks/APopupBlockBuilder.h"
#include "ui/framework/popups/blocks/PopupBlockPositions.h"
#include "ui/framework/popups/keys/PopupFillData.h"

#include <cstdint>
#include <string>

namespace Ui::Popup {

// A text; its container styles it, and a colour of its own, when set, wins over the style's.
class TextPopupBlock final : public IPopupBlock {
public:
    EPopupBlock Type() const override { return EPopupBlock::Text; }
    void Set(DuderoEntity& widget, APopupPositionBehaviour* parent) override;

    // Clear: the container's style colours the text.
    Platform::Color Color{0.0f, 0.0f, 0.0f, 0.0f};
    ETextBlockPosition Position = ETextBlockPosition::MiddleCenterCaption;
    Ui::Windows::PopupText Label;
};

class LabelPopupBuilder final : public APopupBlockBuilder<TextPopupBlock> {
public:
    using APopupBlockBuilder::APopupBlockBuilder;

    // A localization key.
    LabelPopupBuilder& SetLabel(std::string labelKey);
    // Shown unchanged.
    LabelPopupBuilder& SetString(std::string labelValue);
    LabelPopupBuilder& SetColor(const Platform::Color& color);
};

struct LabelPopupBlockBuilderExtension {
    static LabelPopupBuilder AddLabel(IPopupBuilder& self, ETextBlockPosition position);
};

// A countdown with a caption and a description. It closes the popup when pressed, which only the
// widget does, by itself, when the time is up and it closes automatically.
class TimerPopupBlock final : public IPopupBlock {
public:
    // What the container's height leaves for the countdown's text.
    static constexpr float TextMargin = 60.0f;

    EPopupBlock Type() const override { return EPopupBlock::Timer; }
    void Set(DuderoEntity& widget, APopupPositionBehaviour* parent) override;

    PopupActions Actions;
    ETimerBlockPosition Position = ETimerBlockPosition::MiddleCenter;
    Ui::Windows::PopupText Label;
    Ui::Windows::PopupText Text;
    float Time = 0.0f;
    bool Wrapping = false;
    bool AutoClose = false;
    std::shared_ptr<PopupPressGate> Gate;
};

class TimerPopupBuilder final : public APopupBlockBuilder<TimerPopupBlock> {
public:
    using APopupBlockBuilder::APopupBlockBuilder;

    TimerPopupBuilder& SetLabel(std::string key, bool isValue);
    TimerPopupBuilder& SetDescription(std::string key, bool isValue);
    // Whole seconds.
    TimerPopupBuilder& SetTime(std::int32_t time);
    TimerPopupBuilder& SetWrapping(bool wrapping);
    TimerPopupBuilder& SetAutoClose(bool autoClose);
};

struct TimerPopupBlockBuilderExtension {
    static TimerPopupBuilder AddTimer(IPopupBuilder& self, ETimerBlockPosition position);
};

} // namespace Ui::Popup
