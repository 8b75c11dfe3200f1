#pragma once

// Hand-wired: a popup panel over the real widget pools alone.

// A popup scene with the real widget pools: a provider over sub-pools of the text, icon, stars,
// timer, close, background and button widgets, their widget templates as the popup asset makes
// them, and a panel whose containers are the real kinds, in this order: a caption text, two
// bottom texts, an icon with an inner square, stars, a timer (200 high), a close cross, a
// background, and the rows of plain, price and wide-last buttons.
//
// The scene is wired once in the popups' fixture library; BasicPooledPopupScene binds other
// sub-pools in place of the game's, and only its users compile that binding.

#include "core/time/Clock.h"
#include "ecs/Dudero/DuderoFwd.h"
#include "platform/di/Container.h"
#include "platform/di/Injection.h"
#include "platform/math/Color.h"
#include "support/ui/framework/popups/PopupScene.h"
#include "ui/framework/popups/IPopupBuilder.h"
#include "ui/framework/popups/keys/EPopupBlock.h"
#include "ui/framework/popups/keys/PopupData.h"
#include "ui/framework/popups/pools/PopupWidgetPools.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace Platform::Engine {
class SceneObject;
}
namespace Platform::Ui {
class RectTransform;
}
namespace Tarvesk::Windows {
class IWindowOpener;
}
namespace Ui::Popup::Behaviours {
class PopupButtonPositionBehaviour;
class PopupIconPositionBehaviour;
class PopupTextPositionBehaviour;
class PopupTimerPositionBehaviour;
} // namespace Ui::Popup::Behaviours
namespace Ui::Styles {
class StyleConfig;
}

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

// The object's rectangle, added when it has none.
Platform::Ui::RectTransform& Rect(SceneObject& object);

// What KeptPopup keeps.
struct KeptPopupNeeds {
    Tarvesk::Windows::IWindowOpener& _opener;
};

// Builds one popup and keeps it, so that it can be shown again.
class KeptPopup final : public Ui::Popup::IPopupBuilder, private Platform::Di::Keeps<KeptPopupNeeds> {
public:
    using Keeps::Keeps;
    IPopupBuilder& Create() override;
    void Flush(bool, bool) override {}
    Ui::Popup::PopupData* Current() const override { return data.get(); }
    Tarvesk::Windows::IWindowOpener& WindowOpener() const override { return _opener; }

    std::shared_ptr<Ui::Popup::PopupData> data;
};

// The scene on the game's sub-pools.
class PooledPopupScene {
public:
    static constexpr Platform::Color StyleWhite{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr Platform::Color StyleOrange{1.0f, 0.5f, 0.0f, 1.0f};

    PooledPopupScene();
    ~PooledPopupScene();
    PooledPopupScene(const PooledPopupScene&) = delete;
    PooledPopupScene& operator=(const PooledPopupScene&) = delete;

    // The widget element of the block at that index in the popup now shown.
    DuderoEntity& Widget(std::size_t index);
    static SceneObject& Object(DuderoEntity& widget);
    static float Width(DuderoEntity& widget);
    // What the subscriber system does with a click.
    static void Press(DuderoEntity& widget);
    // Runs the frames, so that the window transitions and the widgets' returns happen.
    void Frames(int count);
    // The countdown, the timer widgets' listeners and the clicks, as a frame of the element systems.
    void ElementSystems();

protected:
    // Binds the sub-pool of every widget kind the scene's templates make.
    using SubPoolBinder = void (*)(Platform::Di::Container& container);
    explicit PooledPopupScene(SubPoolBinder bindSubPools);

private:
    struct ElementSystemsOfAFrame;
    PopupSceneOptions Options(SubPoolBinder bindSubPools);
    void Places(SceneObject& body, std::vector<Platform::Engine::Ref<Ui::Popup::APopupPositionBehaviour>>& containers);
    void BindPools(Platform::Di::Container& container, SubPoolBinder bindSubPools);

    // Before the popup, whose widget templates read it.
    std::unique_ptr<Ui::Styles::StyleConfig> _style;

public:
    SteppedClock clock;
    Ui::Styles::StyleConfig& style;
    PopupScene popup;
    Behaviours::PopupTextPositionBehaviour* caption = nullptr;
    std::vector<Behaviours::PopupTextPositionBehaviour*> bottomTexts;
    Behaviours::PopupIconPositionBehaviour* icon = nullptr;
    Behaviours::PopupTimerPositionBehaviour* timer = nullptr;
    Behaviours::PopupButtonPositionBehaviour* buttons = nullptr;

private:
    // After the popup, so that they go before its element context does.
    std::unique_ptr<ElementSystemsOfAFrame> _systems;
};

// TPool is the sub-pool of a widget and a block type; by default the game's.
template <template <class, Ui::Popup::EPopupBlock> class TPool = Ui::Popup::PopupWidgetPool>
class BasicPooledPopupScene : public PooledPopupScene {
public:
    BasicPooledPopupScene() : PooledPopupScene(&BindSubPools) {}

    static void BindSubPools(Platform::Di::Container& container) {
        using namespace Ui::Popup;
        container.Bind<TPool<View::TextPopupWidget, EPopupBlock::Text>>();
        container.Bind<TPool<View::IconPopupWidget, EPopupBlock::Icon>>();
        container.Bind<TPool<Dudero::StarsPopupWidget, EPopupBlock::Stars>>();
        container.Bind<TPool<View::TimerPopupWidget, EPopupBlock::Timer>>();
        container.Bind<TPool<View::CloseButtonPopupWidget, EPopupBlock::CloseButton>>();
        container.Bind<TPool<View::CloseBackgroundPopupWidget, EPopupBlock::Background>>();
        container.Bind<TPool<View::ButtonPopupWidget, EPopupBlock::Button>>();
        container.Bind<TPool<View::PriceButtonPopupWidget, EPopupBlock::PriceButton>>();
        container.Bind<TPool<View::BigPriceButtonPopupWidget, EPopupBlock::LastBigButton>>();
    }
};

} // namespace PopupTests
