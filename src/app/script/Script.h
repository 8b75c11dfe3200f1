#pragma once

#include "ai/npc/keys/ENpcState.h"
#include "platform/core/Result.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Ecs::Bootstrap::Script {

// What a check reads of the game's state.
enum class ECheck : std::uint8_t {
    Location,     // location ID
    Item,         // item ID COUNT [CONTAINER]
    Trade,        // trade ID COUNT
    Quest,        // quest ID FLAG, or quest ID absent
    Incident,     // incident ID STATE
    Destination,  // destination LOCATION
    Element,      // element NAME active|inactive
    CreatureDead, // creature ID dead
    Experience,   // experience N
    Level,        // level N
    CraftDone,    // craft STATION done
    TripDone,     // trip LOCATION done
    Notification, // notification TYPE COUNT
    SoundHeard,   // sound CLIP heard
    CreatureNear, // creature ID near METRES
    Structure,    // structure NAME shown|hidden
    Gate,         // structure NAME open|shut: the structure's signal active (open), or at rest
    Weapon,       // weapon ITEM: the item in the player's hands
    CameraTarget, // camera-target away METRES: what the camera follows, that far from the player or more
    Scenario,     // scenario ID running|stopped|completed
    CreatureBar,  // creature ID bar shown|hidden: the creature's health bar drawn, or none of its kind drawn
    ActionIcons,  // creature ID icons shown|hidden: the icons of the actions aimed at the creature
    Marker,       // creature ID marker shown|hidden: the player's target marker over the creature, or gone
    Cell,         // cell NAME ITEM|empty: what the interface cell element shows
    CanvasText,   // canvas-text TEXT: a shown world-canvas element's text holds TEXT
    ElementHint,  // element NAME hint|no-hint: the element's hint is the one shown, or not
    ElementShown, // element NAME shown|hidden: the element is active and its widget drawn, or not
    Pointer,      // pointer ELEMENT|none: the tutorial overlay points at that element, or at none
    Tutorial,     // tutorial LOCATION active|inactive|complete|index N: the location's chapter
    PlayerPart,   // player part NAME shown|hidden: an object of that name under the player's model
    Cursor,       // cursor VERDICT|none: the placement verdict of building mode's piece under the cursor
    Label,        // label NAME TEXT: the interface element's shown text is TEXT
    Mutation,     // mutation ID N: the level of that mutation the player holds
    // element NAME animating|resting: a button animation runs on the element, or it stands at rest
    ElementAnimating,
    Camera,    // camera NAME live|idle: the camera structure has the view, or not
    Highlight, // highlight NAME shown|hidden: a ground highlight of an action aimed at the structure shows
    Props,     // structure NAME props N: the props standing on the shelf's posts
    IconPart,  // icon NAME timer|progress shown|hidden: the timer or craft bar of NAME's action icons
    TimeOfDay, // time-of-day PERIOD|running|stopped: the clock's part of the day, or whether it runs
    Cheat,     // cheat LABEL: a shown button of the cheat panel or the cheats popup reads LABEL
    SkinHair,  // skin hair N: the hair style of the player's look
    DataFile,  // data-file NAME present|absent: a file of that name in the game's data folder
};

struct Check {
    ECheck Kind = ECheck::Location;
    // The location, item, quest, element, creature, station or weapon named, or the text looked for;
    // empty for experience and level.
    std::string Id;
    // Item, trade, experience, level, mutation, notification and skin hair: the number expected.
    std::int64_t Count = 0;
    // Creature near: how far from the player on the ground counts as beside it; camera target: how
    // far from the player it must stand at least; in metres.
    double Distance = 0.0;
    // Item: one container of the player's by its type name ("Pockets"); empty for all of them.
    std::string Container;
    // Label: the text the element must show, its words joined by one space.
    std::string Text;
    // Quest: the flag expected set; empty when the quest must be absent. Scenario: running, stopped
    // or completed. Incident: the state expected. Icon part: timer or progress.
    std::string Flag;
    // Tutorial: active, inactive, complete or index (the chapter's step Index is Count then).
    // Pointer: the element's name, empty for none. Cursor: the verdict, empty for none. Time of day:
    // the part of the day, or running or stopped.
    // Camera: live (true) or idle; highlight: shown (true) or hidden. Element: active (true) or inactive; element hint:
    // shown (true) or not; element shown, structure and creature bar: shown (true) or hidden; gate: open (true) or
    // shut; player part and icon part: shown (true) or hidden; data file: present (true) or absent.
    bool Active = false;
};

// AcceptConsent taps the start cover's accept button if the consent panel shows during the start
// (a consent given at an earlier start shows none); it may only open a script, as the panel shows
// before the first location does. OpenWindow opens a window of the location by its name, as the
// button that leads to it would, for screens whose button the play screen does not show yet.
enum class ECommand : std::uint8_t {
    WalkTo,
    Joystick,
    TapAction,
    Fight,
    Tap,
    Wait,
    WaitUntil,
    Expect,
    SaveAndQuit,
    AcceptConsent,
    OpenWindow,
    Order,
    // send NAME LOCATION POINT [STATE]: the named character's whereabouts become that location's
    // point (and its state STATE, when given), as the game's quests and tutorial send a character.
    Send,
    Drag,
    TapDeal,
    // press ELEMENT puts a finger down on the element and leaves it there; release lifts it again,
    // with no click: a hold is not a tap.
    PressElement,
    Release,
    // type TEXT: into the text field a tap focused, as a keyboard types: its text erased, TEXT, Enter.
    Type,
    // tap-cheat LABEL: presses the first shown button of the cheat panel or the cheats popup that
    // reads LABEL (its label with line breaks read as blanks, or its icon's name without a label).
    TapCheat,
    // wear ITEM AMOUNT: the first of the player's items ITEM loses AMOUNT durability through the
    // game's one wear operation, as that many uses costing 1 each would.
    Wear
};

struct Command {
    ECommand Kind = ECommand::Wait;
    // Walk-to, tap-action and fight: the target; tap, press and drag: the element's dotted name; open-window: the
    // window's name; order: the named character told; tap-deal: the product of the shelf entry.
    std::string Name;
    // Tap: the name of the scene object inside the element that is pressed; empty for the element.
    std::string Object;
    // Order: "follow" or "stay".
    std::string Order;
    // Type: what is typed, its words joined by one space.
    std::string Text;
    // Send: the location and the point in it the character is sent to, and the state it takes there
    // when one is given.
    std::string Location;
    std::string Point;
    std::optional<Ecs::Npc::ENpcState> State;
    // Walk-to: how near counts as there, in metres.
    float Radius = 0.0f;
    // Joystick: the stick's deflection, each from -1 to 1; drag: the finger's way across the
    // element, in pixels.
    float X = 0.0f;
    float Y = 0.0f;
    // Joystick and wait: how long; wait-until: the timeout.
    double Seconds = 0.0;
    // Wear: the durability taken, from 1 to MaxWear.
    std::int64_t Amount = 0;
    // Expect and wait-until.
    Check Condition;
};

struct Line {
    // From 1, as an editor counts them.
    int Number = 0;
    // The line without its comment and outer spaces, as the run prints it.
    std::string Text;
    Command Step;
};

// The most durability one wear line takes: more than any item of the game has.
inline constexpr std::int64_t MaxWear = 10000;
// The default walk-to radius: near enough that the target's action is offered.
inline constexpr float DefaultWalkRadius = 1.5f;
// Quest flags a check may name; "absent" stands for a quest that is not there.
inline constexpr std::string_view QuestFlags[] = {"Active",   "Tracked", "OnScreen", "ReadyToComplete",
                                                  "Complete", "Fail",    "New",      "Rewarded",
                                                  "Hidden",   "Viewed",  "Delayed",  "BaseStep"};

// What a tutorial check may ask of a location's chapter; "index" takes the step Index after it.
inline constexpr std::string_view TutorialStates[] = {"active", "inactive", "complete", "index"};

// Incident states a check may name.
inline constexpr std::string_view IncidentStates[] = {"None",   "Started",  "InProgress", "Success",
                                                      "Failed", "Cooldown", "Dropped",    "Skipped"};

// One command a line; "#" starts a comment and blank lines are skipped. The first line that does
// not parse fails the whole script: "line N: why".
Platform::Result<std::vector<Line>> Parse(std::string_view text);

// A check as a script writes it ("item Food.RawMeat 1 Pockets"), for the lines the run prints.
std::string Describe(const Check& check);

} // namespace Ecs::Bootstrap::Script
