#pragma once

// Two small panels around building mode's view of the base: the stack of short fading messages,
// "Root.BuildingWindow.Message" (why an action was refused), and the player's coins with the button
// to the coin shop.

#include "ecs/Dudero/DuderoListeners.h"
#include "platform/core/CompositeDisposable.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/engine/SceneObject.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"
#include "ui/elements/APresenter.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform::Engine {
class ITime;
}
namespace Trade {
class IInventory;
}
namespace Ui {
class IShopOpener;
}
namespace Ecs::Building {
class BuildingModeModel;
}

namespace Ecs::Building::Ui {

inline constexpr std::string_view BuildingMessagePanelAddress = "Ui/BuildingMessagePanel";
inline constexpr std::string_view BuildingCurrencyPanelAddress = "Ui/BuildingCurrencyPanel";

// Its IsActive is true while the panel shows.
class BuildingMessagePanelPresenter final : public Dudero::APresenter, public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;
    void Dispose() override { APresenter::Dispose(); }

protected:
    void OnDispose() override {}
};

// One message line: its group's alpha and active state, and its text.
class BuildingMessageView final : public Platform::Engine::ABehaviour {
public:
    Platform::Engine::Ref<Platform::Ui::CanvasGroup> Group;
    Platform::Engine::Ref<Platform::Ui::Label> Message;
};

class BuildingMessagePanelView final : public Tarvesk::Windows::PanelView {
public:
    using PanelView::PanelView;
    std::vector<Platform::Engine::Ref<BuildingMessageView>> Messages;
    // Seconds of real time a line lives.
    float Duration = 2.0f;
    // Alpha by life fraction, 0 to 1.
    Platform::Tween::AnimationCurve AlphaCurve;
};

// What BuildingMessagePanel keeps.
struct BuildingMessagePanelNeeds {
    BuildingMessagePanelPresenter& _presenter;
    const Platform::Engine::ITime& _time;
};

// Lines are the view's fixed set, reused; no message makes a new one. At most as many messages wait
// as there are lines; more are dropped. Each frame at most one line ends and at most three start,
// the newest drawn first. Lives run on real time, so a paused game still clears its messages.
class BuildingMessagePanel final : public Tarvesk::Windows::APanelBuilder,
                                   public Platform::Di::ITickable,
                                   public Platform::Di::IDisposable,
                                   public Ecs::Duderos::IOnStringChangedListener,
                                   public Ecs::Duderos::IOnLocalizationValueChangedListener,
                                   private Platform::Di::Keeps<BuildingMessagePanelNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::ITickable, Platform::Di::IDisposable>;

    static constexpr const char* ElementName = "Message";
    static constexpr int MaxStartsPerFrame = 3;

    using Keeps::Keeps;
    ~BuildingMessagePanel() override;

    std::string PanelName() const override { return ElementName; }
    // Once: the element over the view, listening to its String and LocalizationValue, and every line
    // free, in the view's order.
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnStringChanged(DuderoEntity& element) override;
    void OnLocalizationValueChanged(DuderoEntity& element) override;
    // Queued while fewer wait than the view has lines, else dropped.
    void AddMessage(const std::string& text);
    void Tick() override;
    void Dispose() override;

    std::size_t Waiting() const { return _messages.size(); }
    std::size_t Showing() const { return _occupied.size(); }

protected:
    void OnShowBegin() override { _presenter.IsActive->Value(true); }
    void OnHideBegin() override { _presenter.IsActive->Value(false); }

private:
    std::deque<std::string> _messages;
    std::vector<std::pair<float, BuildingMessageView*>> _occupied;
    std::deque<BuildingMessageView*> _free;
    std::size_t _lines = 0;
};

// Its IsActive is true while the panel shows.
class BuildingCurrencyPanelPresenter final : public Dudero::APresenter, public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;
    void Dispose() override { APresenter::Dispose(); }

protected:
    void OnDispose() override {}
};

class BuildingCurrencyPanelView final : public Tarvesk::Windows::PanelView {
public:
    using PanelView::PanelView;
    Platform::Engine::Ref<Platform::Ui::Label> Coins;
    Platform::Engine::Ref<Platform::Ui::Button> AddCoinsButton;
};

// What BuildingCurrencyPanel keeps.
struct BuildingCurrencyPanelNeeds {
    const Trade::IInventory& _inventory;
    ::Ui::IShopOpener& _shop;
    BuildingModeModel& _model;
    BuildingCurrencyPanelPresenter& _presenter;
};

// The coins count, rewritten only when it changes and only while shown; its button drops a piece
// being placed or edited, then opens the coin shop.
class BuildingCurrencyPanel final : public Tarvesk::Windows::APanelBuilder,
                                    public Platform::Di::ITickable,
                                    public Platform::Di::IDisposable,
                                    private Platform::Di::Keeps<BuildingCurrencyPanelNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::ITickable, Platform::Di::IDisposable>;

    static constexpr std::string_view Currency = "Currency.Coins";

    using Keeps::Keeps;
    ~BuildingCurrencyPanel() override;

    void Tick() override;
    void RefreshCoins();
    void AddCoins();
    void Dispose() override { _disposable.Dispose(); }

protected:
    void Activate() override;
    void OnShowBegin() override { _presenter.IsActive->Value(true); }
    void OnHideBegin() override { _presenter.IsActive->Value(false); }

private:
    std::int32_t _lastCoins = 0;
    Platform::CompositeDisposable _disposable;
};

void BuildBuildingMessagePanel(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                               Platform::Tasks::MainThreadScheduler& scheduler);
void BuildBuildingCurrencyPanel(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                                Platform::Tasks::MainThreadScheduler& scheduler);

} // namespace Ecs::Building::Ui
