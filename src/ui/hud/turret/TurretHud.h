#pragma once

// The turret's play screen: the window that replaces the main one while the player mans a turret,
// its panel (weapon, rounds, the held attack button, the next-target and close buttons), the model
// that hands the turret's fire, aim and radar to the player, and the sideways drags that turn it.

#include "core/ids/InstanceId.h"
#include "ecs/Actions/ActionsFwd.h"
#include "ecs/Dudero/DuderoFwd.h"
#include "ecs/Game/GameFwd.h"
#include "ecs/Items/ItemsFwd.h"
#include "ecs/Radar/RadarFwd.h"
#include "ecs/Structure/StructureFwd.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/di/SignalBus.h"
#include "platform/math/Vector2.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/keys/IOpenWindow.h"
#include "ui/framework/windows/keys/WindowMarkers.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"
#include "ui/hud/TurretHudPanelPresenter.h"
#include "ui/hud/keys/ScreenSignals.h"
#include "ui/hud/keys/TouchEvent.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Behaviours {
class IInput;
}
namespace Platform::Engine {
class ITime;
class SceneObject;
} // namespace Platform::Engine
namespace Platform::Tasks {
class MainThreadScheduler;
}
namespace Platform::Tween {
class TweenManager;
}
namespace Tarvesk::Windows {
class IWindowOpener;
}
namespace Ui {
class IIconDatabase;
}

namespace Ui::TurretHud {

// What TurretHudPanelModel keeps.
struct TurretHudPanelModelNeeds {
    TurretHudPanelPresenter& _presenter;
    GameContext& _game;
    Tarvesk::Windows::IWindowOpener& _windows;
    ItemsContext& _items;
    RadarContext& _radar;
    ActionsContext& _actions;
    const Ui::IIconDatabase& _icons;
};

class TurretHudPanelModel final : private Platform::Di::Keeps<TurretHudPanelModelNeeds> {
public:
    using Injection = Platform::Di::Interfaces<>;
    static constexpr const char* PlayerIcon = "Radar.Player";
    static constexpr const char* TurretIcon = "Radar.Turret";
    static constexpr float TurretAngleOffset = 180.0f;
    static constexpr float PlayerAngleOffset = 45.0f;
    static constexpr float MannedScale = 1.25f;

    explicit TurretHudPanelModel(const TurretHudPanelModelNeeds& needs);
    ~TurretHudPanelModel();
    TurretHudPanelModel(const TurretHudPanelModel&) = delete;
    TurretHudPanelModel& operator=(const TurretHudPanelModel&) = delete;

    void OnOpen();
    // A state outside ETouchState throws Platform::ArgumentOutOfRangeException.
    void OnAttack(const Ui::Hud::TouchEvent& touch);
    void OnSwitchTarget();
    void OnClose();

    void ActivateTurretRadar(const InstanceId& turret);
    void DeactivateTurretRadar(const InstanceId& turret);

private:
    GameEntity* Turret() const;

    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

// What TurretRotationHandler keeps.
struct TurretRotationHandlerNeeds {
    Platform::Di::SignalBus& _bus;
    GameContext& _game;
    TurretHudPanelPresenter& _presenter;
    const Platform::Engine::ITime& _time;
    const Behaviours::IInput& _screen;
};

// Sideways drags anywhere on the screen turn the manned turret, one finger at a time.
class TurretRotationHandler final : public Platform::Di::IInitializable,
                                    public Platform::Di::IDisposable,
                                    private Platform::Di::Keeps<TurretRotationHandlerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IInitializable, Platform::Di::IDisposable>;
    using Keeps::Keeps;
    // A drag pause longer than this begins a new drag.
    static constexpr double DragPause = 0.2;
    // Degrees per screen width dragged, per second of frame time.
    static constexpr float TurnRate = 7200.0f;

    static ::Behaviours::ESwipeDirection GetSwipeDirection(float dx, float dy);

    void Initialize() override;
    void Dispose() override;
    void OnScreenDrag(const Ui::Hud::OnScreenDragSignal& signal);

private:
    double _lastRotate = 0.0;
    Platform::Vector2 _previous;
    std::int32_t _finger = 0;
    Platform::Di::SignalToken _token = 0;
    bool _subscribed = false;
};

class TurretHudPanelView : public Ui::UiElementsView {
public:
    using UiElementsView::UiElementsView;
};

// What TurretHudPanel keeps.
struct TurretHudPanelNeeds {
    TurretHudPanelPresenter& _presenter;
    TurretHudPanelModel& _model;
};

class TurretHudPanel final : public Tarvesk::Windows::APanelBuilder,
                             public Platform::Di::IDisposable,
                             private Platform::Di::Keeps<TurretHudPanelNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;
    using Keeps::Keeps;
    ~TurretHudPanel() override;

    static constexpr float AttackQuadrantAngle = 315.0f;

    std::string PanelName() const override { return "Panel"; }
    // Built once; every call then announces the turret again and re-runs the model's opening.
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void Open(const InstanceId& turret);
    void Dispose() override;

protected:
    void BindViews(DuderoContext& context) override;
    void BindModels() override;
    void Activate() override;

private:
    DuderoEntity* Child(std::string_view suffix) const;

    std::string _name;
    DuderoContext* _dudero = nullptr;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

class TurretHudWindow;

// One panel of the turret window, in the order they are built; none while its class does not
// exist yet.
struct TurretHudRow {
    std::string_view Panel;
    void (*Add)(TurretHudWindow& window) = nullptr;
};

// What TurretHudWindow keeps.
struct TurretHudWindowNeeds {
    StructureContext& _structures;
};

// The turret's play screen, opened with the turret's id; it keeps the play screen's world and
// touch layers and runs without pausing the creatures, several fingers at once.
class TurretHudWindow final : public Tarvesk::Windows::AWindow,
                              public Tarvesk::Windows::IOpenWindow<std::int32_t>,
                              public Tarvesk::Windows::INoPauseWindow,
                              public Tarvesk::Windows::IMultitouchWindow,
                              private Platform::Di::Keeps<TurretHudWindowNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IWindow, Tarvesk::Windows::IOpenWindow<std::int32_t>,
                                               Tarvesk::Windows::INoPauseWindow, Tarvesk::Windows::IMultitouchWindow>;
    using Keeps::Keeps;

    static constexpr std::size_t RowCount = 8;
    static const std::array<TurretHudRow, RowCount>& Rows();
    // The rows skipped because their panel class does not exist yet, in table order.
    static std::vector<std::string_view> MissingPanels();

    const std::string& Name() const override { return _name; }
    void Open(const std::int32_t& turret) override;
    // The window's element links the turret's structure the first time it is built after an open.
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;

protected:
    void AddControllers() override;

private:
    template <typename TPanel>
    static void Add(TurretHudWindow& window);

    std::string _name = "TurretWindow";
    TurretHudPanel* _panel = nullptr;
    InstanceId _kept = InstanceId::None();
};

inline constexpr std::string_view TurretHudPanelAddress = "Ui/TurretHudPanel";

// The panel's layout with every element it writes and the tutorial's "Wave".
void BuildTurretHudPanelView(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                             Platform::Tasks::MainThreadScheduler& scheduler);

} // namespace Ui::TurretHud
