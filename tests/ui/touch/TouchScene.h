#pragma once

// Hand-wired: the touch panels alone, with a camera that reads deflections as they are.

// The HUD's touch panels in a headless scene: the move joystick panel and the tap-to-go surface
// bound as the gameplay scene binds them, their views built as their assets build them, the
// movement axis over a Game context with a player and a camera that reads deflections as they are,
// and the interface input switch.

#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "platform/engine/WorldPose.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/ui/framework/windows/PanelScene.h"
#include "ui/controls/MoveDoubleAxis.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/framework/simpleui/InputModule.h"
#include "ui/touch/MoveJoystickPanel.h"
#include "ui/touch/TapToGoPanel.h"

#include <stdexcept>
#include <string>

namespace TouchTests {

class TouchScene {
public:
    TouchScene() {
        game.InitializeEntityIndices();
        game.CreateEntity()->isPlayer(true);
        GameEntity* camera = game.CreateEntity();
        camera->isCamera(true);
        camera->AddRotation(-45.0f);

        scene.engine.assets.RegisterTemplate(
            "Ui/MoveJoystickPanel", [this](Platform::Engine::SceneObject& object) { BuildJoystickView(object); });
        scene.engine.assets.RegisterTemplate("Ui/TapToGoPanel", [this](Platform::Engine::SceneObject& object) {
            object.AddBehaviour<Platform::Ui::RectTransform>();
            auto& view = object.AddBehaviour<Ui::Hud::TapToGoPanelView>(scene.tweens, scene.scheduler);
            Platform::Engine::SceneObject& surface = object.CreateChild("Surface");
            surface.AddBehaviour<Platform::Ui::RectTransform>();
            auto& drag = surface.AddBehaviour<Ui::Controls::DragBehaviour>(scene.engine.loop);
            view.Panel = surface.GetBehaviourRefTo(drag);
            tapView = &view;
        });

        auto& container = scene.container;
        container.BindInstance(game);
        container.BindInstance<Platform::Engine::ITime>(scene.engine.time);
        container.BindInstance(axisSettings);
        container.BindInstance<Imra::SimpleUi::IInputModule>(input);
        container.Bind<Ui::Controls::MoveDoubleAxis>();
        container.Bind<Ui::Controls::TouchAnchoredJoystickPanel::Factory>();
        scene.BindPanel<Ui::Hud::MoveJoystickPanel>("Ui/MoveJoystickPanel");
        scene.BindPanel<Ui::Hud::TapToGoPanel>("Ui/TapToGoPanel");
        container.Bind<Ui::Hud::JoystickPanelClosedStopMovementSystem>();

        hud = Ecs::Duderos::DuderoContextExtensions::Create(scene.dudero, "Root.Hud", Ecs::Duderos::EUiType::Window);
        hud->isActive(true);
    }

    Ui::Hud::MoveJoystickPanel& Joystick() { return scene.container.Resolve<Ui::Hud::MoveJoystickPanel>(); }
    Ui::Hud::TapToGoPanel& TapToGo() { return scene.container.Resolve<Ui::Hud::TapToGoPanel>(); }
    Ui::Controls::MoveDoubleAxis& Axis() { return scene.container.Resolve<Ui::Controls::MoveDoubleAxis>(); }
    Ui::Hud::JoystickPanelClosedStopMovementSystem& StopSystem() {
        return scene.container.Resolve<Ui::Hud::JoystickPanelClosedStopMovementSystem>();
    }

    // Loads the panel's view and builds its element under the HUD's, as the HUD window does.
    template <typename TPanel>
    DuderoEntity* Build(TPanel& panel) {
        Platform::Tasks::Task<> load = panel.LoadPanel();
        scene.Run(load);
        if (load.IsFaulted()) throw std::runtime_error(Platform::Tasks::DescribeException(load.Exception()));
        return panel.BuildHierarchy(scene.dudero, hud);
    }

    Platform::Ui::PointerEventData& At(float x, float y) {
        pointer.position = {x, y};
        return pointer;
    }
    void Press(float x, float y) { joystickView->OnPointerDown(At(x, y)); }
    void Drag(float x, float y) { joystickView->OnDrag(At(x, y)); }
    // One frame of the joystick panel, as the scene's tick list runs it.
    void Tick() { Joystick().Tick(); }

    Support::Windows::PanelScene scene;
    GameContext game;
    Ui::Controls::MoveDoubleAxis::Settings axisSettings;
    Imra::SimpleUi::InputModule input{{*scene.canvases}};
    DuderoEntity* hud = nullptr;
    Ui::Controls::TouchAnchoredJoystickPanelView* joystickView = nullptr;
    Ui::Hud::TapToGoPanelView* tapView = nullptr;
    Platform::Ui::PointerEventData pointer;

private:
    // The panel's template: the joystick's base at (300, 200) with its knob.
    void BuildJoystickView(Platform::Engine::SceneObject& object) {
        object.AddBehaviour<Platform::Ui::RectTransform>();
        auto& view = object.AddBehaviour<Ui::Hud::MoveJoystickPanelView>(scene.tweens, scene.scheduler);
        Platform::Engine::SceneObject& base = object.CreateChild("Joystick");
        auto& rect = base.AddBehaviour<Platform::Ui::RectTransform>();
        auto& group = base.AddBehaviour<Platform::Ui::CanvasGroup>();
        Platform::Engine::SetWorldPosition(base, {300.0f, 200.0f, 0.0f});
        Platform::Engine::SceneObject& knob = base.CreateChild("Stick");
        auto& stick = knob.AddBehaviour<Platform::Ui::RectTransform>();
        auto& image = knob.AddBehaviour<Platform::Ui::Image>();
        Ui::Controls::TouchAnchoredJoystickPanelView::Fields fields;
        fields.TouchObject = base.GetBehaviourRefTo(group);
        fields.Stick = knob.GetBehaviourRefTo(stick);
        fields.StickImage = knob.GetBehaviourRefTo(image);
        fields.TouchTransform = base.GetBehaviourRefTo(rect);
        fields.ReleaseDuration = 0.2f;
        fields.ReleaseCurve = Platform::Tween::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
        auto& joystick = base.AddBehaviour<Ui::Controls::TouchAnchoredJoystickPanelView>(std::move(fields));
        view.Joystick = base.GetBehaviourRefTo(joystick);
        joystickView = &joystick;
    }
};

} // namespace TouchTests
