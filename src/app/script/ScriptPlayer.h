#pragma once

#include "app/script/Script.h"
#include "app/script/ScriptChecks.h"
#include "platform/engine/Input.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Platform {
struct Vector3;
} // namespace Platform

namespace Ecs::Bootstrap::Script {

class IScriptedGame;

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
    // A creature's action is the fight: the attack button is held until it falls, for this long at most.
    static constexpr double FightTimeoutSeconds = 60.0;
    static constexpr std::string_view JoystickElement = "Root.Hud.MoveJoystickPanel.Joystick";
    static constexpr std::string_view PrimaryActionElement = "Root.Hud.ActionsHudPanel.PrimaryButton";
    static constexpr std::string_view AttackElement = "Root.Hud.ActionsHudPanel.AttackButton";

    ScriptPlayer(IScriptedGame& game, Report report) : _game(game), _report(std::move(report)), _checks(game) {}

    // True when every line passed.
    bool Play(const std::vector<Line>& lines);
    // Whether a save-and-quit line ended the play.
    bool Quitted() const { return _quitted; }

private:
    // Empty when the command did what it asks, else what the game showed instead.
    std::string Run(const Command& command);
    std::string WalkTo(const Command& command);
    std::string Joystick(const Command& command);
    std::string TapAction(const Command& command);
    // The finger stays down while `hold` says so (one frame without it), for `frames` at most.
    std::string Tap(const std::string& element, const std::function<bool()>& hold = {}, std::int64_t frames = 1);
    std::string Fight(const std::string& creature);
    std::string Wait(double seconds);
    std::string WaitUntil(const Command& command);
    std::string Expect(const Check& check);

    // One frame with these touches on the device (none: the finger is up); empty or why it failed.
    std::string Frame(std::vector<Behaviours::Touch> touches);
    std::int64_t FramesFor(double seconds) const;
    // The centre of an element's rectangle on the screen, and how many screen pixels one of its
    // local units is; why not when the element is missing, inactive or has no rectangle.
    std::string ScreenPoint(std::string_view element, Platform::Vector2& centre, float& scale);
    // Where the target stands: its action's point, else the creature; false when there is none.
    bool TargetPosition(const std::string& name, Platform::Vector3& position);
    std::string ActionNamesSeen();

    IScriptedGame& _game;
    Report _report;
    ScriptChecks _checks;
    bool _quitted = false;
    // The angle the interface turns the joystick's axes by (the camera's), learnt while walking.
    float _joystickTurn = 0.0f;
};

} // namespace Ecs::Bootstrap::Script
