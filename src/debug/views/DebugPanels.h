#pragma once

// The small diagnostic panels no scene binds: the minimap's zoom buttons, the subscription
// indicator, and the list of every analytics event as it is sent.

#include "platform/core/CompositeDisposable.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"
#include "services/analytics/DebugAnalyticsController.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"

#include <optional>
#include <string>

class RadarContext;

namespace Ui::Subscriptions {
class ISubscriptionProvider;
}

namespace Ui::DebugView {

class MinimapZoomDebugPanelView final : public Ui::UiElementsView {
public:
    using UiElementsView::UiElementsView;

    Platform::Engine::Ref<Platform::Ui::Button> ZoomIn;
    Platform::Engine::Ref<Platform::Ui::Button> ZoomOut;
};

// What MinimapZoomDebugPanel keeps.
struct MinimapZoomDebugPanelNeeds {
    RadarContext& _radar;
};

class MinimapZoomDebugPanel final : public Tarvesk::Windows::APanelBuilder,
                                    public Platform::Di::IDisposable,
                                    private Platform::Di::Keeps<MinimapZoomDebugPanelNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;
    static constexpr float Step = 5.0f;
    using Keeps::Keeps;
    ~MinimapZoomDebugPanel() override;

    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void Initialize();
    void ZoomIn() { Zoom(-Step); }
    void ZoomOut() { Zoom(Step); }
    // The radar's radius moved by the delta, never below 1.
    void Zoom(float delta);
    void Dispose() override { _disposable.Dispose(); }

private:
    bool _initialized = false;
    Platform::CompositeDisposable _disposable;
};

class SubscriptionDebugPanelView final : public Ui::UiElementsView {
public:
    using UiElementsView::UiElementsView;

    Platform::Engine::Ref<Platform::Engine::SceneObject> Container;
};

// What SubscriptionDebugPanel keeps.
struct SubscriptionDebugPanelNeeds {
    const Ui::Subscriptions::ISubscriptionProvider& _subscriptions;
};

// Shows its container exactly while the player has a subscription.
class SubscriptionDebugPanel final : public Tarvesk::Windows::APanelBuilder,
                                     public Platform::Di::ITickable,
                                     private Platform::Di::Keeps<SubscriptionDebugPanelNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::ITickable>;
    using Keeps::Keeps;

    void Tick() override;
};

class DebugAnalyticsView final : public Ui::UiElementsView {
public:
    using UiElementsView::UiElementsView;

    // Copied once per event; it stays hidden itself.
    Platform::Engine::Ref<Platform::Ui::Label> TextPrefab;
    Platform::Engine::Ref<Platform::Engine::SceneObject> Container;
};

// One text per analytics event sent, kept for the whole scene.
class DebugAnalytics final : public Tarvesk::Windows::APanelBuilder, public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    DebugAnalytics() = default;
    explicit DebugAnalytics(Zelk::Analytics::DebugAnalyticsController& analyticsController)
        : _analyticsController(&analyticsController) {}
    ~DebugAnalytics() override;

    std::string PanelName() const override { return "Panel"; }
    // The element built before when it is still there; else a new one, which starts the listening.
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void Build(DuderoContext& context, DuderoEntity& element);
    void Initialize();
    void OnAddText(const std::string& name, const std::string& text);
    void AddText(const std::string& text);
    void OnDispose();
    void Dispose() override;

private:
    Zelk::Analytics::DebugAnalyticsController* _analyticsController = nullptr;
    std::string _panelName;
    std::optional<Zelk::Analytics::DebugAnalyticsController::Callback::Token> _token;
};

} // namespace Ui::DebugView
