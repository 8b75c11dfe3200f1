#pragma once

#include "app/script/Script.h"
#include "platform/di/Injection.h"

#include <set>
#include <string>

namespace Ecs::Bootstrap::Script {

class IGameQueries;

struct CheckResult {
    bool Passed = false;
    // What the game showed, for a failed check ("saw 2 Food.RawMeat").
    std::string Saw;
};

// What ScriptChecks keeps.
struct ScriptChecksNeeds {
    const IGameQueries& _game;
};

// Reads the game's state for the checks, through the game's queries alone. Remembers the creatures it saw, so one that
// was there and has since been taken away after its death still counts as dead.
class ScriptChecks : private Platform::Di::Keeps<ScriptChecksNeeds> {
public:
    using Keeps::Keeps;

    CheckResult Evaluate(const Check& check);

private:
    CheckResult Location(const Check& check);
    CheckResult Item(const Check& check);
    CheckResult Trade(const Check& check);
    CheckResult Quest(const Check& check);
    CheckResult Incident(const Check& check);
    CheckResult Destination(const Check& check);
    CheckResult Element(const Check& check);
    CheckResult ElementHint(const Check& check);
    CheckResult ElementShown(const Check& check);
    CheckResult Label(const Check& check);
    CheckResult Cheat(const Check& check);
    CheckResult ElementAnimating(const Check& check);
    CheckResult Pointer(const Check& check);
    // Building mode's piece under the cursor has the check's placement verdict, or none is there.
    CheckResult Cursor(const Check& check);
    // Complete as the game counts it: no tutorial entity, or its Index at int.MaxValue.
    CheckResult Tutorial(const Check& check);
    CheckResult TimeOfDay(const Check& check);
    CheckResult CreatureDead(const Check& check);
    CheckResult CreatureNear(const Check& check);
    // Shown: a bar of such a creature is drawn. Hidden: none is, also once the creature is gone.
    CheckResult CreatureBar(const Check& check);
    CheckResult CreatureIcons(const Check& check);
    CheckResult CreatureMarker(const Check& check);
    // Shown: the timer (or craft bar) of one of the icons of NAME's actions shows. Hidden: none does.
    CheckResult IconPart(const Check& check);
    // A shown world-canvas element's text holds the check's text.
    CheckResult CanvasText(const Check& check);
    // What the camera follows stands at least the check's metres from the player on the ground.
    CheckResult CameraTarget(const Check& check);
    CheckResult Scenario(const Check& check);
    CheckResult Structure(const Check& check);
    CheckResult PlayerPart(const Check& check);
    CheckResult Gate(const Check& check);
    CheckResult Camera(const Check& check);
    CheckResult Highlight(const Check& check);
    CheckResult Props(const Check& check);
    CheckResult CellShows(const Check& check);
    CheckResult Weapon(const Check& check);
    CheckResult Progress(const Check& check);
    CheckResult Mutation(const Check& check);
    CheckResult SkinHair(const Check& check);
    CheckResult CraftDone(const Check& check);
    CheckResult TripDone(const Check& check);
    CheckResult Notification(const Check& check);
    CheckResult SoundHeard(const Check& check);
    CheckResult DataFile(const Check& check);

    std::set<std::string, std::less<>> _seenCreatures;
    // The creatures a target marker was seen over: only theirs can be gone.
    std::set<std::string, std::less<>> _seenMarkers;
};

} // namespace Ecs::Bootstrap::Script
