#pragma once

// A popup scene with the real widget pools: a provider over sub-pools of the text, icon, stars,
// timer, close, background and button widgets, their widget templates as the popup asset makes
// them, and a panel whose containers are the real kinds, in this order: a caption text, two
// bottom texts, an icon with an inner square, stars, a timer (200 high), a close cross, a
// background, and the rows of plain, price and wide-last buttons.

#include "core/time/Clock.h"
#include "platform/di/SceneObjectBindings.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"
#include "support/ui/framework/popups/PopupScene.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/TimerProgressDuderoSystem.h"
#include "ui/elements/listeners/ListenerSystems.h"
#include "ui/elements/subscribers/SubscriberSystems.h"
#include "ui/elements/widgets/LocalizedWidgets.h"
#include "ui/framework/popups/behaviours/PopupPositionBehaviours.h"
#include "ui/framework/popups/pools/PopupWidgetPoolProvider.h"
#include "ui/framework/popups/pools/PopupWidgetPools.h"
#include "ui/framework/styles/StyleConfig.h"
#include "ui/framework/styles/StyledButtonBehaviour.h"
#include "ui/framework/styles/UiColoredBehaviour.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace PopupTests {

namespace Behaviours = Ui::Popup::Behaviours;
using Platform::Engine::SceneObject;

// Whole seconds for the timers, and the milliseconds too for a countdown's start.
class SteppedClock final : public Ecs::IClock {
public:
    float Time() const override { return 0.0f; }
    std::int64_t Timestamp() const override { return static_cast<std::int64_t>(std::floor(now)); }
    double RealtimeTimestamp() const override { return now; }
    std::int64_t GetTimestampWithOffset(float duration) const override {
        return Timestamp() + static_cast<std::int64_t>(duration);
    }
    std::int32_t GetTimeOffset(std::int64_t timestamp) const override {
        return static_cast<std::int32_t>(timestamp - Timestamp());
    }
    double now = 1'700'000'000.5;
};

inline Platform::Ui::RectTransform& Rect(SceneObject& object) {
    auto* rect = object.GetBehaviour<Platform::Ui::RectTransform>();
    return rect != nullptr ? *rect : object.AddBehaviour<Platform::Ui::RectTransform>();
}

// Builds one popup and keeps it, so that it can be shown again.
class KeptPopup final : public Ui::Popup::IPopupBuilder {
public:
    explicit KeptPopup(Tarvesk::Windows::IWindowOpener& opener) : _opener(opener) {}
    IPopupBuilder& Create() override {
        data = std::make_shared<Ui::Popup::PopupData>();
        return *this;
    }
    void Flush(bool, bool) override {}
    Ui::Popup::PopupData* Current() const override { return data.get(); }
    Tarvesk::Windows::IWindowOpener& WindowOpener() const override { return _opener; }

    std::shared_ptr<Ui::Popup::PopupData> data;

private:
    Tarvesk::Windows::IWindowOpener& _opener;
};

// TPool is the sub-pool of a widget and a block type; by default the game's.
template <template <class, Ui::Popup::EPopupBlock> class TPool = Ui::Popup::PopupWidgetPool>
class BasicPooledPopupScene {
public:
    static constexpr Platform::Color StyleWhite{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr Platform::Color StyleOrange{1.0f, 0.5f, 0.0f, 1.0f};

    BasicPooledPopupScene() {
        style.WindowStyle.LabelStyles = {{Ui::Styles::ETextType::White, StyleWhite},
                                         {Ui::Styles::ETextType::Orange, StyleOrange}};
    }

    // The widget element of the block at that index in the popup now shown.
    DuderoEntity& Widget(std::size_t index) {
        DuderoEntity* found = Ecs::Duderos::DuderoContextExtensions::Find(
            popup.scene.dudero, "Root.Popup.PopupPanel." + std::to_string(index));
        if (found == nullptr) throw std::runtime_error("no widget " + std::to_string(index));
        return *found;
    }
    static SceneObject& Object(DuderoEntity& widget) { return widget.rectTransform().Reference.Get()->Owner(); }
    static float Width(DuderoEntity& widget) { return Rect(Object(widget)).Size().x; }
    // What the subscriber system does with a click.
    static void Press(DuderoEntity& widget) {
        const std::vector<Ecs::Duderos::ElementCallback> callbacks = widget.onClickedSubscribers().List;
        for (const Ecs::Duderos::ElementCallback& callback : callbacks) callback(widget);
    }
    // Runs the frames, so that the window transitions and the widgets' returns happen.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) popup.scene.engine.loop.RunFrame();
    }
    // The countdown, the timer widgets' listeners and the clicks, as a frame of the element systems.
    void ElementSystems() {
        timers.Execute();
        timeListeners.Execute();
        clicks.Execute();
    }

    SteppedClock clock;
    Ui::Styles::StyleConfig style;
    PopupScene popup{PopupSceneOptions{
        [this](SceneObject& body, Ui::Popup::PopupContainers& containers) { Places(body, containers); },
        [this](Platform::Di::Container& container) { BindPools(container); }}};
    Behaviours::PopupTextPositionBehaviour* caption = nullptr;
    std::vector<Behaviours::PopupTextPositionBehaviour*> bottomTexts;
    Behaviours::PopupIconPositionBehaviour* icon = nullptr;
    Behaviours::PopupTimerPositionBehaviour* timer = nullptr;
    Behaviours::PopupButtonPositionBehaviour* buttons = nullptr;
    Ecs::Duderos::TimerProgressDuderoSystem timers{popup.scene.dudero, clock};
    Ecs::Duderos::OnTimeChangedDuderoSystem timeListeners{popup.scene.dudero};
    Ecs::Duderos::OnClickedSubscribersDuderoSystem clicks{popup.scene.dudero};

private:
    template <class T>
    T& Place(SceneObject& body, Ui::Popup::PopupContainers& containers, const char* name, Ui::Popup::EPopupBlock type) {
        SceneObject& object = body.CreateChild(name);
        Rect(object);
        T& place = object.AddBehaviour<T>();
        place.Type = type;
        containers.push_back(RefTo<Ui::Popup::APopupPositionBehaviour>(place));
        return place;
    }

    void Places(SceneObject& body, Ui::Popup::PopupContainers& containers) {
        using Ui::Popup::EPopupBlock;
        caption = &Place<Behaviours::PopupTextPositionBehaviour>(body, containers, "Caption", EPopupBlock::Text);
        caption->MaxSize = 48.0f;
        for (const char* name : {"BottomText", "SecondBottomText"}) {
            auto& text = Place<Behaviours::PopupTextPositionBehaviour>(body, containers, name, EPopupBlock::Text);
            text.Position = Ui::Popup::ETextBlockPosition::BottomCenter;
            text.Style = Ui::Styles::ETextType::Orange;
            text.MaxSize = 30.0f;
            bottomTexts.push_back(&text);
        }
        icon = &Place<Behaviours::PopupIconPositionBehaviour>(body, containers, "Icon", EPopupBlock::Icon);
        SceneObject& inner = icon->Owner().CreateChild("Inner");
        Rect(inner);
        icon->Container = inner.GetRef();
        Place<Behaviours::StarsIconPositionBehaviour>(body, containers, "Stars", EPopupBlock::Stars);
        timer = &Place<Behaviours::PopupTimerPositionBehaviour>(body, containers, "Timer", EPopupBlock::Timer);
        Rect(timer->Owner()).SetSizeWithCurrentAnchors(Platform::Ui::EAxis::Vertical, 200.0f);
        Place<Behaviours::PopupCloseButtonPositionBehaviour>(body, containers, "Close", EPopupBlock::CloseButton);
        Place<Behaviours::PopupBackgroundPositionBehaviour>(body, containers, "Background", EPopupBlock::Background);
        buttons = &Place<Behaviours::PopupButtonPositionBehaviour>(body, containers, "Buttons", EPopupBlock::Button);
        Place<Behaviours::PopupButtonPositionBehaviour>(body, containers, "PriceButtons", EPopupBlock::PriceButton);
        Place<Behaviours::PopupBigLastButtonPositionBehaviour>(body, containers, "BigLast", EPopupBlock::LastBigButton);
    }

    template <class TWidget, Ui::Popup::EPopupBlock TYPE, class TMake>
    void Pool(Platform::Di::Container& container, TMake make) {
        auto binding = container.Bind<TWidget>();
        Platform::Di::FromComponentInNewTemplate(binding, [make](SceneObject& object) {
            Rect(object);
            make(object);
        });
        binding.AsTransient();
        container.Bind<Ui::Popup::PopupWidgetFactory<TWidget>>();
        container.Bind<TPool<TWidget, TYPE>>();
    }

    template <class TWidget>
    void Button(SceneObject& object) {
        object.AddBehaviour<Platform::Ui::Button>();
        auto& widget = object.AddBehaviour<TWidget>();
        widget.OnValidate();
        auto& styled = object.AddBehaviour<Ui::Styles::StyledButtonBehaviour>();
        styled._buttonText = RefTo(object.CreateChild("Caption").AddBehaviour<Platform::Ui::Label>());
        styled._style = &style;
        widget._uiButton = RefTo(styled);
    }

    void BindPools(Platform::Di::Container& container) {
        using namespace Ui::Popup;
        // Where the widget templates are copied into.
        container.BindInstance(popup.scene.engine.host);
        Pool<View::TextPopupWidget, EPopupBlock::Text>(container, [this](SceneObject& object) {
            auto& widget = object.AddBehaviour<View::TextPopupWidget>();
            auto& label = object.CreateChild("Text").AddBehaviour<Platform::Ui::Label>();
            widget._label = RefTo(label);
            auto& colored = label.Owner().AddBehaviour<Ui::Styles::UiColoredBehaviour>();
            colored.Target = label.Owner().GetBehaviourRef<Platform::Ui::AGraphic>();
            colored.Set(style);
        });
        Pool<View::IconPopupWidget, EPopupBlock::Icon>(container, [](SceneObject& object) {
            auto& widget = object.AddBehaviour<View::IconPopupWidget>();
            for (const char* size : {"Big", "Medium", "Small"}) {
                widget._labels.push_back(RefTo(object.CreateChild(size).AddBehaviour<Platform::Ui::Label>()));
                widget._counts.push_back(RefTo(object.CreateChild(size).AddBehaviour<Platform::Ui::Label>()));
            }
        });
        Pool<Dudero::StarsPopupWidget, EPopupBlock::Stars>(
            container, [](SceneObject& object) { object.AddBehaviour<Dudero::StarsPopupWidget>(); });
        Pool<View::TimerPopupWidget, EPopupBlock::Timer>(container, [this](SceneObject& object) {
            auto& widget = object.AddBehaviour<View::TimerPopupWidget>(clock, popup.scene.scheduler);
            SceneObject& textObject = object.CreateChild("Text");
            auto& description = textObject.AddBehaviour<Platform::Ui::Label>();
            auto& text = textObject.AddBehaviour<Ecs::Duderos::LocalizedWidget>();
            text.SetLabel(description);
            widget.SetParts(object.CreateChild("Countdown").AddBehaviour<Platform::Ui::Label>(),
                            object.CreateChild("Caption").AddBehaviour<Platform::Ui::Label>(), text);
        });
        Pool<View::CloseButtonPopupWidget, EPopupBlock::CloseButton>(container, [](SceneObject& object) {
            object.AddBehaviour<Platform::Ui::Button>();
            object.AddBehaviour<View::CloseButtonPopupWidget>().OnValidate();
        });
        Pool<View::CloseBackgroundPopupWidget, EPopupBlock::Background>(container, [](SceneObject& object) {
            object.AddBehaviour<Platform::Ui::Button>();
            object.AddBehaviour<View::CloseBackgroundPopupWidget>().OnValidate();
        });
        Pool<View::ButtonPopupWidget, EPopupBlock::Button>(
            container, [this](SceneObject& object) { Button<View::ButtonPopupWidget>(object); });
        Pool<View::PriceButtonPopupWidget, EPopupBlock::PriceButton>(
            container, [this](SceneObject& object) { Button<View::PriceButtonPopupWidget>(object); });
        Pool<View::BigPriceButtonPopupWidget, EPopupBlock::LastBigButton>(
            container, [this](SceneObject& object) { Button<View::BigPriceButtonPopupWidget>(object); });
        container.Bind<PopupWidgetPoolProvider>();
    }
};

using PooledPopupScene = BasicPooledPopupScene<>;

} // namespace PopupTests
