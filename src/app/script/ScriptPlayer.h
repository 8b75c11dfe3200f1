#pragma once

#include "app/script/Script.h"
#include "app/script/ScriptChecks.h"
#include "platform/core/Result.h"
#include "platform/engine/Input.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class DuderoEntity;
class NpcEntity;

namespace Platform::Engine {
class SceneObject;
}

namespace Ecs::Bootstrap::Script {

class IScriptedGame;
class WalkPath;

// Plays a script's lines on the game, one after the other, as a player's fingers would: touches go
// through the engine's input device, so the interface takes them as it takes real ones. Each line
// reports its number and "ok"; the first that fails reports what it saw and ends the play, and so
// does an error logged on the way.
class ScriptPlayer {
public:
    using Report = std::function<void(const std::string&)>;

    // Walking that has not arrived by then is stuck: the way is blocked or the target moves off.
    static constexpr double WalkTimeoutSeconds = 120.0;
    // A target's action takes a few frames to be offered once the player stands by it.
    static constexpr double ActionTimeoutSeconds = 5.0;
    // A fight holds the attack button until the creature falls, for this long at most.
    static constexpr double FightTimeoutSeconds = 60.0;
    // A path's corner this near on the ground counts as passed.
    static constexpr float CornerRadius = 0.5f;
    // A target that moved this far from where its path ends gets a new path.
    static constexpr float TargetMovedMetres = 1.0f;
    // A drag moves the finger in this many even steps, a frame each.
    static constexpr int DragSteps = 10;
    static constexpr std::string_view JoystickElement = "Root.Hud.MoveJoystickPanel.Joystick";
    static constexpr std::string_view PrimaryActionElement = "Root.Hud.ActionsHudPanel.PrimaryButton";
    static constexpr std::string_view AttackElement = "Root.Hud.ActionsHudPanel.AttackButton";
    // While the player sits at a turret, its window's attack button makes the turret fire instead.
    static constexpr std::string_view TurretWindowElement = "Root.TurretWindow";
    static constexpr std::string_view TurretAttackElement = "Root.TurretWindow.Panel.AttackButton";

    ScriptPlayer(IScriptedGame& game, Report report);
    ~ScriptPlayer();
    ScriptPlayer(const ScriptPlayer&) = delete;
    ScriptPlayer& operator=(const ScriptPlayer&) = delete;

    // True when every line passed.
    bool Play(const std::vector<Line>& lines);
    // Whether a save-and-quit line ended the play.
    bool Quitted() const { return _quitted; }

private:
    // Where a finger lands on an element: the centre of its rectangle on the screen, and how many
    // screen pixels one of its local units is.
    struct ScreenSpot {
        Platform::Vector2 centre;
        float scale = 1.0f;
    };

    // Fails with what the game showed instead of what the command asks.
    Platform::Result<> Run(const Command& command);
    Platform::Result<> WalkTo(const Command& command);
    Platform::Result<> Joystick(const Command& command);
    Platform::Result<> TapAction(const Command& command);
    Platform::Result<> Order(const Command& command);
    Platform::Result<> Send(const Command& command);
    // Wears the first of the player's items of the command's id by its amount, then plays a frame.
    Platform::Result<> Wear(const Command& command);
    // The named character's record in the project; fails without a project or such a record.
    Platform::Result<NpcEntity*> CharacterRecord(const std::string& name);
    // The finger stays down while `hold` says so (one frame without it), for `frames` at most.
    Platform::Result<> Tap(const std::string& element, const std::function<bool()>& hold = {}, std::int64_t frames = 1);
    Platform::Result<> TapObject(const std::string& element, const std::string& object);
    static Platform::Engine::SceneObject* PanelViewObject(const DuderoEntity& element);
    // Presses the drawn deal button of the open shop's shelf entry of that product.
    Platform::Result<> TapDeal(const std::string& product);
    // Presses the first shown cheat-panel or cheats-popup button that reads the label.
    Platform::Result<> TapCheat(const std::string& label);
    // The selection moved to what takes it at the target, as a finger down there moves it.
    void Select(Platform::Engine::SceneObject* target);
    // The finger down on the target at the centre, up a frame later (or while `hold` says so).
    Platform::Result<> Press(Platform::Engine::SceneObject* target, Platform::Vector2 centre, const std::string& what,
                             const std::function<bool()>& hold, std::int64_t frames);
    Platform::Result<> Fight(const std::string& creature);
    // The finger down on the element's centre, kept down over the frames that follow.
    Platform::Result<> PressElement(const std::string& element);
    // The held finger lifted where it went down, then a frame.
    Platform::Result<> Release();
    // Typed into the text field that has the keyboard's focus, as a keyboard types: a backspace per
    // character it holds, the text, then Enter; then a frame. Fails when no field has the focus.
    Platform::Result<> Type(const std::string& text);
    // A one-finger drag across the element by the command's pixels, in DragSteps frames.
    Platform::Result<> Drag(const Command& command);
    // Whether a creature of that id lives.
    bool Alive(const std::string& creature) const;
    // The attack button a fight holds: the turret window's while it shows, else the play screen's.
    std::string_view AttackButton() const;
    Platform::Result<> Wait(double seconds);
    // Opens the location's window of that name and plays a frame; fails where there is none.
    Platform::Result<> OpenWindow(const std::string& name);
    Platform::Result<> WaitUntil(const Command& command);
    Platform::Result<> Expect(const Check& check);

    // One frame with these touches on the device (none: the finger is up).
    Platform::Result<> Frame(std::vector<Behaviours::Touch> touches);
    // "an error was logged in frame N: ..." once one was; empty before.
    std::string LoggedFailure() const;
    std::int64_t FramesFor(double seconds) const;
    // Fails with why when the element is missing, inactive or has no rectangle.
    Platform::Result<ScreenSpot> ScreenPoint(std::string_view element);
    // Where the target stands: its action's point, else the creature; none when there is none.
    std::optional<Platform::Vector3> TargetPosition(const std::string& name);
    std::string ActionNamesSeen();
    // Where the walk steers this frame: the next corner of the walkable path to the target, or the
    // target itself once the corners are passed or where there is no path.
    Platform::Vector3 SteerPoint(const Platform::Vector3& at, const Platform::Vector3& target);
    // The path search started for the walk, if any, has returned: none is left with the service.
    bool WalkPathSettled() const;

    IScriptedGame& _game;
    Report _report;
    ScriptChecks _checks;
    bool _quitted = false;
    // The walk's path over the location's mesh, its corners and the next one to reach.
    std::unique_ptr<WalkPath> _path;
    std::vector<Platform::Vector3> _corners;
    std::size_t _corner = 0;
    // The finger a press line left down: its event, the object that took it and the element named.
    struct HeldFinger;
    std::unique_ptr<HeldFinger> _held;
    // The angle the interface turns the joystick's axes by (the camera's), learnt while walking.
    float _joystickTurn = 0.0f;
};

} // namespace Ecs::Bootstrap::Script
