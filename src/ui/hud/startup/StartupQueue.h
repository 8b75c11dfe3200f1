#pragma once

// The notices and offers due when the player's character is made in a gameplay location: collected
// once, in their fixed order, and shown one per return to the main window, half a second of real
// time after it becomes current.

#include "creatures/IOnCreatePlayerListener.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Task.h"
#include "ui/framework/windows/keys/IWindowsController.h"

#include <cstdint>
#include <deque>
#include <vector>

namespace Platform::Tasks {
class MainThreadScheduler;
}

class DeferredMessageContext;
namespace Ui::Subscriptions {
class ISubscriptionProvider;
}
namespace Zelk::Analytics {
class IAnalytics;
}
namespace Zelk::Statistics {
class IStatistics;
}

namespace Ui::Hud::Startup {

// One member of the start-up queue.
class IStartupWindow {
public:
    virtual ~IStartupWindow() = default;
    // Whether it wants to be shown now; asked once per collection, and it may change state when asked.
    virtual bool IsAvailable() = 0;
    // It may only be shown as the first start-up window of a collection.
    virtual bool IsOnlyFirst() const = 0;
    // Its place in the queue, ascending; no two members share one.
    virtual std::int32_t Order() const = 0;
    // Shows it; returns at once.
    virtual void Show() = 0;
};

// What StartupModel keeps.
struct StartupModelNeeds {
    std::vector<IStartupWindow*> _windows;
    Platform::Tasks::MainThreadScheduler& _scheduler;
};

class StartupModel final : public Tarvesk::Windows::IOnWindowChangeListener,
                           public Platform::Di::IDisposable,
                           private Platform::Di::Keeps<StartupModelNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IOnWindowChangeListener, Platform::Di::IDisposable>;

    static constexpr std::int64_t ShowDelayMilliseconds = 500;

    // The members sorted by Order.
    explicit StartupModel(const StartupModelNeeds& needs);
    ~StartupModel() override;

    // A new collection: every member available now joins the queue behind what is still waiting.
    void CollectQueue();
    // A main window became current: the next member shows after the delay.
    void OnWindowChange(Tarvesk::Windows::IWindow* window) override;
    // Starts showing the next member and returns at once. A show still waiting when the model is
    // disposed never reaches its member.
    void Show();
    // Drops the members and the queue, and every show still waiting.
    void Dispose() override;

    const std::vector<IStartupWindow*>& Windows() const { return _windows; }
    std::size_t QueueSize() const { return _queue.size(); }

private:
    Platform::Tasks::Task<> Showing(IStartupWindow& member, Platform::Tasks::CancellationToken token);

    std::deque<IStartupWindow*> _queue;
    bool _isFirstWindow = false;
    Platform::Tasks::CancellationSource _lifetime;
};

// What StartupController keeps.
struct StartupControllerNeeds {
    StartupModel& _model;
};

// Fills the queue when the player's character is made; bound before the main window's opener, so
// the queue is full before the HUD first becomes current.
class StartupController final : public Ecs::Games::IOnCreatePlayerListener,
                                public Platform::Di::IDisposable,
                                private Platform::Di::Keeps<StartupControllerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Ecs::Games::IOnCreatePlayerListener, Platform::Di::IDisposable>;
    using Keeps::Keeps;

    void OnCreatePlayer() override { _model.CollectQueue(); }
    void Dispose() override { _model.Dispose(); }
};

// What SubscriptionStartupWindow keeps.
struct SubscriptionStartupWindowNeeds {
    ::Ui::Subscriptions::ISubscriptionProvider& _subscriptions;
    ::Zelk::Statistics::IStatistics& _statistics;
};

// The subscription offer's member: never available, so nothing offers the subscription at start.
// Shown, it would queue the last sheet and count the showing by the game's starts.
class SubscriptionStartupWindow final : public IStartupWindow,
                                        private Platform::Di::Keeps<SubscriptionStartupWindowNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IStartupWindow>;
    static constexpr const char* ShowCountKey = "SubscriptionShowCount";
    static constexpr const char* StartGameCountKey = "StartGameCount";

    using Keeps::Keeps;

    bool IsAvailable() override { return false; }
    bool IsOnlyFirst() const override { return true; }
    std::int32_t Order() const override { return -1; }
    void Show() override;
};

// What VipStartupWindow keeps.
struct VipStartupWindowNeeds {
    ::Zelk::Statistics::IStatistics& _statistics;
    ::Zelk::Analytics::IAnalytics& _analytics;
    DeferredMessageContext& _deferred;
};

// The VIP offer's member, never available; no scene binds it. Shown, it counts the showing, keeps
// where the offer came from for the purchase's analytics and queues a single VIP message.
class VipStartupWindow final : public IStartupWindow, private Platform::Di::Keeps<VipStartupWindowNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IStartupWindow>;
    static constexpr const char* ShowCountKey = "Offer.Vip.ShowCount";
    static constexpr const char* SourceKey = "Offer.Vip";
    static constexpr const char* SourceValueKey = "Offer.Vip.Value";
    static constexpr const char* AutoOpen = "AutoOpen";

    using Keeps::Keeps;

    bool IsAvailable() override { return false; }
    bool IsOnlyFirst() const override { return false; }
    std::int32_t Order() const override { return 30; }
    void Show() override;
};

} // namespace Ui::Hud::Startup
