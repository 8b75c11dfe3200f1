/*
 * Answers the script's read-only questions about the running game, from what the player carries to
 * whether a named interface element is shown. The object's only need is a reference to the game,
 * so it holds no copy of game state that could go stale between frames. Apart from
 * CurrentLocation, every query returns a Platform::Result, so a caller checks for failure before
 * reading the value.
 */
#pragma once

#include "app/script/IGameQueries.h"
#include "items/storekeeper/EContainerType.h"
#include "platform/di/Injection.h"

// Declared at global scope on purpose: inside Ecs::Bootstrap these names would declare different
// types. Pointers and references are all this header needs, so the full entity headers stay out of
// it.
class DuderoEntity;
class GameEntity;

namespace Ecs::Bootstrap {

namespace Script {
// A declaration is enough while the game is held only by reference.
class IScriptedGame;
}

// What the player carries and wears, in the order the digest lists them. Not the compound, which
// joins the pockets' and the backpack's very cells: they would count twice.
inline constexpr Storekeeper::EContainerType PlayerContainerTypes[] = {
    Storekeeper::EContainerType::Pockets,      Storekeeper::EContainerType::Backpack,
    Storekeeper::EContainerType::Cloth,        Storekeeper::EContainerType::MeleeWeapon,
    Storekeeper::EContainerType::RangedWeapon, Storekeeper::EContainerType::Belt,
    Storekeeper::EContainerType::Spine,        Storekeeper::EContainerType::Fists,
};

// What GameQueries keeps.
struct GameQueriesNeeds {
    // Not owned: the game must outlive the queries. The reference cannot be reseated, so an object
    // built on it serves one game for its whole life.
    Script::IScriptedGame& _game;
};

// The script's questions answered from the game's containers: the project's and the current
// location's, as the game hands them out. Reads only.
class GameQueries final : public Script::IGameQueries, private Platform::Di::Keeps<GameQueriesNeeds> {
public:
    using Keeps::Keeps;

    // The one query without a Result: it has no way to report a failure apart from the string
    // itself.
    std::string CurrentLocation() const override;
    Platform::Result<std::vector<Script::Container>> PlayerContainers() const override;
    Platform::Result<Script::Progress> PlayerProgress() const override;
    Platform::Result<std::int32_t> MutationLevel(std::string_view id) const override;
    Platform::Result<std::int32_t> SkinHair() const override;
    Platform::Result<std::int32_t> TradeCount(std::string_view id) const override;
    Platform::Result<std::vector<Script::TradeItem>> TradeItems() const override;
    Platform::Result<std::vector<Script::QuestState>> Quests() const override;
    Platform::Result<std::string> IncidentState(std::string_view id) const override;
    Platform::Result<std::string> Destination() const override;
    // Testing the Result only tells whether the question could be answered. A successful answer of
    // false still passes that test, so the bool has to be read from inside it.
    Platform::Result<bool> ElementActive(std::string_view name) const override;
    Platform::Result<bool> ElementHint(std::string_view name) const override;
    Platform::Result<bool> ElementShown(std::string_view name) const override;
    Platform::Result<std::string> ElementText(std::string_view name) const override;
    // Unlike the queries that return values, this hands out a pointer to a live, mutable scene
    // object. It does not keep the object alive, so don't hold it once its scene may have
    // unloaded.
    Platform::Result<Platform::Engine::SceneObject*> CheatButton(std::string_view label) const override;
    Platform::Result<Script::EElementMotion> ElementMotion(std::string_view name) const override;
    Platform::Result<std::optional<Script::TutorialChapter>> Tutorial(std::string_view location) const override;
    Platform::Result<Script::Clock> DayClock() const override;
    Platform::Result<std::string> TutorialPointer() const override;
    Platform::Result<std::string> CellItem(std::string_view name) const override;
    Platform::Result<Script::Creatures> CountCreatures(std::string_view id) const override;
    // Elements of a std::vector<bool> are proxies, not bools: copy one into a plain bool, since an
    // auto variable would still refer to the vector's storage.
    Platform::Result<std::vector<bool>> CreatureBars(std::string_view id) const override;
    Platform::Result<std::vector<bool>> CreatureActionIcons(std::string_view id) const override;
    Platform::Result<std::int32_t> CreatureMarkers(std::string_view id) const override;
    Platform::Result<std::vector<Script::ActionIconState>> ActionIcons(std::string_view name) const override;
    Platform::Result<std::vector<std::string>> CanvasTexts() const override;
    // Four outcomes: failure, no value, false and true. For a successful answer holding false,
    // *result is an engaged optional and tests true; only **result gives the false.
    Platform::Result<std::optional<bool>> StructureShown(std::string_view name) const override;
    Platform::Result<std::optional<bool>> PlayerPartShown(std::string_view name) const override;
    Platform::Result<std::optional<bool>> StructureOpen(std::string_view name) const override;
    Platform::Result<std::optional<bool>> CameraLive(std::string_view name) const override;
    Platform::Result<std::optional<bool>> HighlightShown(std::string_view name) const override;
    // Zero and no value are different answers: an optional holding 0 tests true, so compare the
    // number itself.
    Platform::Result<std::optional<std::int64_t>> ShelfProps(std::string_view name) const override;
    Platform::Result<std::string> WeaponInHand() const override;
    Platform::Result<std::vector<Script::Station>> Stations() const override;
    Platform::Result<std::vector<Script::StoredContainer>> LocationContainers() const override;
    Platform::Result<std::vector<Script::Character>> Characters() const override;
    Platform::Result<std::vector<Script::CrateSlot>> CrateSlots() const override;
    Platform::Result<Script::PlayTimeRewards> PlayTimeRewardsClaimed() const override;
    Platform::Result<Script::Trip> PlayerTrip() const override;
    Platform::Result<std::vector<std::string>> PendingNotifications() const override;
    // The start does not wait for a player body when the first location is a map, so a game can be
    // under way with no body to describe.
    Platform::Result<Script::PlayerMotion> Player() const override;
    Platform::Result<std::optional<Platform::Vector3>> WhereIs(std::string_view name) const override;
    Platform::Result<std::vector<std::string>> ActionNames() const override;
    Platform::Result<std::vector<std::string>> ClipsHeard() const override;
    Platform::Result<bool> HasDataFile(const std::string& name) const override;
    // An empty string held in the optional is still a value, distinct from no value at all.
    Platform::Result<std::optional<std::string>> PrimaryAction() const override;
    Platform::Result<std::optional<Platform::Vector3>> CameraTarget() const override;
    Platform::Result<std::optional<std::string>> CursorVerdict() const override;
    Platform::Result<Script::ScenarioState> Scenario(std::string_view id) const override;

private:
    // A creature (never the player) by its NPC id or its name.
    static bool IsCreature(const GameEntity& creature, std::string_view id);
    // The location's interface element of that dotted name; fails naming what is there instead.
    Platform::Result<DuderoEntity*> Element(std::string_view name) const;
};

} // namespace Ecs::Bootstrap
