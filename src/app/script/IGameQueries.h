#pragma once

#include "platform/core/Result.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Engine {
class SceneObject;
}

namespace Ecs::Bootstrap::Script {

// A button animation on an element, or where its transform stands without one.
enum class EElementMotion { Animating, Resting, Moved };

struct Cell {
    // Empty for an empty cell.
    std::string Item;
    std::int64_t Quantity = 0;
};

struct Container {
    // The container's type name ("Pockets").
    std::string Type;
    std::vector<Cell> Cells;
};

struct Progress {
    std::int32_t Level = 0;
    double Experience = 0.0;
};

struct TradeItem {
    std::string Id;
    std::int32_t Count = 0;
};

struct ScenarioState {
    bool Running = false;
    bool Completed = false;
};

struct QuestState {
    std::string Id;
    // The flags set, in QuestFlags' order.
    std::vector<std::string_view> Flags;
    // Each condition as "Type [key] value/demand", "-" for what it lacks.
    std::vector<std::string> Conditions;
};

struct Creatures {
    int Living = 0;
    int Dead = 0;
};

struct QueuedCraft {
    std::string Blueprint;
    bool Done = false;
};

struct Station {
    std::string Name;
    std::vector<QueuedCraft> Queue;
};

// A container the player does not own: a shelf, a chest, a station's store.
struct StoredContainer {
    std::string Owner;
    std::string Type;
    std::vector<Cell> Cells;
};

// One of the player's loot-crate slots: its crate row (empty for none) and the crate's state.
struct CrateSlot {
    std::int32_t Index = 0;
    std::string Crate;
    std::string State;
};

struct Character {
    std::string Id;
    // Where the record says the character is, when it says.
    bool HasWhereabouts = false;
    std::string Location;
    std::string Point;
    std::optional<int> State;
    std::optional<std::int32_t> Level;
    double Experience = 0.0;
    std::optional<std::size_t> Items;
};

// The player's play-time reward list: its id and, in list order, whether each reward was claimed.
struct PlayTimeRewards {
    std::string ListId;
    std::vector<bool> Received;
};

// A location's tutorial chapter as its Shared entity holds it.
struct TutorialChapter {
    bool Active = false;
    // The step entered last: int.MinValue before the chapter starts, int.MaxValue once complete.
    std::int32_t Index = 0;
};

// The day's clock of the Shared context.
struct Clock {
    // The part of the day as the game prints it ("Morning"); "None" before one is set.
    std::string Period;
    // Its speed is above 0.
    bool Running = false;
};

struct Trip {
    // Where the player stands on the map.
    std::string Location;
    // A trip of the player's is under way (or has arrived and not yet been cleared).
    bool Travelling = false;
};

struct PlayerMotion {
    Platform::Vector3 Position;
    // Where the player wishes to move on the ground plane; none while it wishes nothing.
    std::optional<Platform::Vector2> Desire;
};

// The world icon of an action: its timer faded in, its craft bar shown.
struct ActionIconState {
    bool TimerShown = false;
    bool ProgressShown = false;
};

// An action's name is its target's, then "#" and the kind of action. A pile of loot is named after
// its item, then where it dropped from ("Food.RawMeat.EnemyLoot.#1914"): the item's id names it.
inline bool IsActionOf(std::string_view action, std::string_view target) {
    if (action == target) return true;
    if (action.size() <= target.size() || action.compare(0, target.size(), target) != 0) return false;
    const char next = action[target.size()];
    return next == '#' || next == '.';
}

// The read-only questions a script asks of the game's state: the checks and the digest read the game
// only through these. A question the game cannot answer yet fails with what the script shows ("no
// location loaded", "no project started").
class IGameQueries {
public:
    virtual ~IGameQueries() = default;

    // The current location's id; empty while none is current.
    virtual std::string CurrentLocation() const = 0;
    // The player's containers in a fixed order, those the player has; none without a player.
    virtual Platform::Result<std::vector<Container>> PlayerContainers() const = 0;
    virtual Platform::Result<Progress> PlayerProgress() const = 0;
    // The level of that mutation the player holds; 0 when none.
    virtual Platform::Result<std::int32_t> MutationLevel(std::string_view id) const = 0;
    // The hair style of the player's look in the Shared context.
    virtual Platform::Result<std::int32_t> SkinHair() const = 0;
    virtual Platform::Result<std::int32_t> TradeCount(std::string_view id) const = 0;
    // The trade items as last written, each with its count now.
    virtual Platform::Result<std::vector<TradeItem>> TradeItems() const = 0;
    // The quests themselves (not their conditions), in the game's order.
    virtual Platform::Result<std::vector<QuestState>> Quests() const = 0;
    // The state of the incident of that id; fails when there is none.
    virtual Platform::Result<std::string> IncidentState(std::string_view id) const = 0;
    // The location of the player's destination.
    virtual Platform::Result<std::string> Destination() const = 0;
    // Whether the interface element of that dotted name is active; fails when there is none.
    virtual Platform::Result<bool> ElementActive(std::string_view name) const = 0;
    // Whether the hint of the element of that dotted name is the one shown; fails when there is none.
    virtual Platform::Result<bool> ElementHint(std::string_view name) const = 0;
    // Whether the element of that dotted name is active and drawn: its object active in the canvas (a
    // widget's visible flag switches it), or its visible flag where it has no object; fails when there
    // is none.
    virtual Platform::Result<bool> ElementShown(std::string_view name) const = 0;
    // The text the element of that dotted name shows: its object's label, or its own label value
    // where its object has none; fails when there is no such element, or it shows no text.
    virtual Platform::Result<std::string> ElementText(std::string_view name) const = 0;
    // The first shown button of the cheat panel, then of the cheats popup, that reads the label: its
    // label with line breaks read as blanks, or its icon's name when it has no label. Fails when the
    // game runs without cheats, or no shown button reads it (naming those that show).
    virtual Platform::Result<Platform::Engine::SceneObject*> CheatButton(std::string_view label) const = 0;
    // Whether a button animation runs on the element, or none does and its transform stands at the
    // rest pose the animations took (an element never animated stands at rest); fails when there is
    // no such element.
    virtual Platform::Result<EElementMotion> ElementMotion(std::string_view name) const = 0;
    // The chapter of the location (its id, "Location.City"); none while the location has no tutorial
    // entity.
    virtual Platform::Result<std::optional<TutorialChapter>> Tutorial(std::string_view location) const = 0;
    // The day's clock; fails while the Shared context has none.
    virtual Platform::Result<Clock> DayClock() const = 0;
    // The name of the element the tutorial overlay points at now; empty while it points at none.
    virtual Platform::Result<std::string> TutorialPointer() const = 0;
    // The creatures (never the player) whose NPC id or name is that.
    virtual Platform::Result<Creatures> CountCreatures(std::string_view id) const = 0;
    // Whether the health bar of each creature (never the player) whose NPC id or name is that is drawn
    // now, by the bar's own drawing rule; a creature without a bar has no entry.
    virtual Platform::Result<std::vector<bool>> CreatureBars(std::string_view id) const = 0;
    // Whether the icon of each action aimed at a creature (never the player) whose NPC id or name is
    // that may show: the action's visible-icon flag.
    virtual Platform::Result<std::vector<bool>> CreatureActionIcons(std::string_view id) const = 0;
    // How many of the player's target markers stand under the scene objects of the creatures (never
    // the player) whose NPC id or name is that.
    virtual Platform::Result<std::int32_t> CreatureMarkers(std::string_view id) const = 0;
    // The state of the icon of each action that NAME names (as tap-action takes a NAME) and that has
    // its icon drawer.
    virtual Platform::Result<std::vector<ActionIconState>> ActionIcons(std::string_view name) const = 0;
    // The texts shown by the world canvas's elements now, as drawn (without their rich-text tags): of
    // each element with a label that is visible and not put aside for reuse (a message whose tween
    // has ended). Where on the screen an element stands does not count.
    virtual Platform::Result<std::vector<std::string>> CanvasTexts() const = 0;
    // Whether the current location's structure of exactly that name has its object shown; none when
    // there is no such structure.
    virtual Platform::Result<std::optional<bool>> StructureShown(std::string_view name) const = 0;
    // Whether the signal of the current location's structure of exactly that name is active (a gate or
    // a door open); none when there is no such structure or it carries no signal.
    virtual Platform::Result<std::optional<bool>> StructureOpen(std::string_view name) const = 0;
    // Whether the current location's camera structure of exactly that name has the view (its camera
    // switched on at the top priority); none when there is no such camera structure.
    virtual Platform::Result<std::optional<bool>> CameraLive(std::string_view name) const = 0;
    // Whether a ground highlight of an action aimed at the current location's structure of exactly
    // that name shows (its object given and not fading out); none when no such action has one.
    virtual Platform::Result<std::optional<bool>> HighlightShown(std::string_view name) const = 0;
    // How many props stand on the posts of the current location's shelf of exactly that name; none
    // when there is no such structure or it is no shelf.
    virtual Platform::Result<std::optional<std::int64_t>> ShelfProps(std::string_view name) const = 0;
    // The item id the interface cell element of that dotted name shows; empty for an empty cell.
    // Fails when there is no such element or it is no cell.
    virtual Platform::Result<std::string> CellItem(std::string_view name) const = 0;
    // Whether the object of exactly that name under the player's model is shown in the hierarchy;
    // none when the model has no such object. Fails while the player has no view.
    virtual Platform::Result<std::optional<bool>> PlayerPartShown(std::string_view name) const = 0;
    // The item id of the weapon the player holds now; empty while the player holds none.
    virtual Platform::Result<std::string> WeaponInHand() const = 0;
    // The current location's stations with their queues.
    virtual Platform::Result<std::vector<Station>> Stations() const = 0;
    virtual Platform::Result<std::vector<StoredContainer>> LocationContainers() const = 0;
    // The named characters' records.
    virtual Platform::Result<std::vector<Character>> Characters() const = 0;
    // The player's loot-crate slots, in slot order.
    virtual Platform::Result<std::vector<CrateSlot>> CrateSlots() const = 0;
    // The play-time rewards claimed so far; fails while the project has no reward list.
    virtual Platform::Result<PlayTimeRewards> PlayTimeRewardsClaimed() const = 0;
    // The player's trip on the map; fails while no map is loaded.
    virtual Platform::Result<Trip> PlayerTrip() const = 0;
    // The kind of each local notification pending on the phone's list ("CraftSuccess"), in order.
    virtual Platform::Result<std::vector<std::string>> PendingNotifications() const = 0;

    // What the walk and the touches read.
    virtual Platform::Result<PlayerMotion> Player() const = 0;
    // Where NAME stands: its action's point, else the creature, else a structure of exactly that
    // name (an exit); none when there is none.
    virtual Platform::Result<std::optional<Platform::Vector3>> WhereIs(std::string_view name) const = 0;
    // The names of the actions the location has, in the game's order.
    virtual Platform::Result<std::vector<std::string>> ActionNames() const = 0;
    // The clips the audio device started since the run began, in order, by name.
    virtual Platform::Result<std::vector<std::string>> ClipsHeard() const = 0;
    // Whether something of that plain name stands in the game's data folder.
    virtual Platform::Result<bool> HasDataFile(const std::string& name) const = 0;
    // The name of the HUD's primary action; empty while none is offered (or it has no name).
    virtual Platform::Result<std::optional<std::string>> PrimaryAction() const = 0;
    // Where what the camera follows stands (the player, or building mode's camera target); none
    // while nothing is followed.
    virtual Platform::Result<std::optional<Platform::Vector3>> CameraTarget() const = 0;
    // The placement verdict ("Success", "FailedDuePosition", ...) of building mode's piece under the
    // cursor; none while no piece is under it.
    virtual Platform::Result<std::optional<std::string>> CursorVerdict() const = 0;
    // Whether a machine of the scenario runs in the location, and whether its id is among the
    // completed one-time scenarios.
    virtual Platform::Result<ScenarioState> Scenario(std::string_view id) const = 0;
};

} // namespace Ecs::Bootstrap::Script
