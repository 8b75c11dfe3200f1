#pragma once

// The checks of the content's references, run once the tables are read: every id one table names is
// one its table lists, every length of time is one the game can count, every file a row needs is there.
// The structural checks (scenes, files, settings, the player, items) are in ContentReferences.cpp;
// the cross-table ones (quests, loot, plans, maps, dialogues, durations) in ContentCrossReferences.cpp.

#include "composition/GameContent.h"
#include "platform/core/Exception.h"
#include "services/databases/ContentTable.h"
#include "world/structures/plan/PlanContent.h"

#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Ecs::Bootstrap::ContentChecks {

// The tables' places in the content folder.
inline constexpr std::string_view LocationsFile = "locations/locations.json";
inline constexpr std::string_view SceneListFile = "scenes/scene_list.json";
inline constexpr std::string_view ScenesFile = "scenes/scenes.json";
inline constexpr std::string_view SettingsAssetsFile = "scenes/settings_assets.json";
inline constexpr std::string_view LayersFile = "physics/layers.json";
inline constexpr std::string_view ItemsFile = "items/items.json";
inline constexpr std::string_view ClothFile = "items/cloth.json";
inline constexpr std::string_view WeaponsFile = "items/weapons.json";
inline constexpr std::string_view ProjectilesFile = "combat/projectiles.json";
inline constexpr std::string_view StartingInventoryFile = "startup/starting_inventory.json";
inline constexpr std::string_view ContainerSettingsFile = "startup/container_settings.json";
inline constexpr std::string_view QuestsFile = "quests/quests.json";
inline constexpr std::string_view IncidentsFile = "incidents/incidents.json";
inline constexpr std::string_view ProductsFile = "store/products.json";
inline constexpr std::string_view DialoguesFile = "dialogues/dialogues.json";
// The installer that makes a location scene a raid location.
inline constexpr std::string_view RaidSceneInstaller = "RaidEcsInstaller";

inline bool IsManagerKind(std::string_view kind) { return kind == "Gameplay" || kind == "Map"; }

inline std::string Quoted(std::string_view text) { return "\"" + ::Databases::Content::Shown(text) + "\""; }

inline std::string Indexed(std::string_view field, std::size_t index) {
    return std::string(field) + "[" + std::to_string(index) + "]";
}

class References {
public:
    explicit References(const GameContent& content);
    void Check(std::string_view firstScene) const;

private:
    std::string File(std::string_view relative) const;
    const Scenes::SceneDescription* Scene(std::string_view address) const;
    // A field that names a scene of scenes.json of the wanted kind.
    void RequireScene(const std::string& where, std::string_view address, bool manager) const;
    // A location another table names is one the location table lists.
    void RequireLocation(const std::string& where, std::string_view id) const;
    void RequireItem(const std::string& where, std::string_view id) const;
    // A creature another table names is one the creature table lists: it would never appear.
    void RequireNpc(const std::string& where, std::string_view id) const;
    void CheckLocations() const;
    void CheckSceneList() const;
    // A loadable scene has the files its kind is played from: the world map its markers, a location
    // with a plan its containers and its walkable mesh. Without them the map would show no places
    // and the location no loot or paths, with no word of why.
    void CheckLocationFiles() const;
    // A creature that runs a state machine has its file in the machines' folder: without it the
    // creature would stand without a mind, and the fault would show only once it spawned.
    void CheckStateMachines() const;
    // A location another table names is one the location table lists: a creature placed in an unknown
    // one never appears, and a tutorial or a preview of one is never reached.
    void CheckNamedLocations() const;
    // An item a reward or a bonus set names is one the item tables list: an unknown one is a reward
    // that never comes or a set that can never be worn whole.
    void CheckNamedItems() const;
    // The lengths of time the game counts down or divides by. None may be negative: it would never
    // end or would run backwards. What must last to be felt (a booster, a consumable's effect, a
    // camera impulse) is above 0; elsewhere 0 is "at once".
    void CheckDurations() const;
    // What a quest gives, asks to be carried or handed over, points its arrow at or keeps closed: an
    // unknown item is a reward that never comes or a step that can never be done, an unknown location
    // an arrow to nowhere.
    void CheckQuests() const;
    // Incidents: a place to stand, follow-ups and quests that exist, the settings row of a nest or
    // a mutant attack.
    void CheckIncidents() const;
    // Raids: each entry's location is listed and its scene is a raid location's (installs the raid's
    // systems); the presets are read with the table.
    void CheckRaids() const;
    // What a blueprint takes, makes and is made with.
    void CheckBlueprints() const;
    // What a piece of the base costs, what it upgrades into and that it has a template.
    void CheckBuildings() const;
    // What a creature drops, of a creature the table's "List" holds: another's loot would never drop.
    void CheckLoot() const;
    // What each location's shelves and boxes may hold.
    void CheckContainers() const;
    // Every exit of a location's plan leads to a listed location, and every creature a spawn point,
    // a creature child or a spawner names is one the creature table lists. Rows are named as the
    // plan's reader names them; the reader has checked the settings' shapes already.
    void CheckPlans() const;
    void CheckPlanObject(const std::string& file, const Structures::PlanObjectContent& object,
                         const std::string& row) const;
    // Every dialogue the game opens by name is a scope of the compiled scripts and, where it names
    // one, a node of it; without a node it starts at the scope's first. The scripts of one scope add
    // up, as the game merges them. Without the build's scripts (no resources) there is nothing to check.
    void CheckOpenDialogues() const;
    // The places the world map shows, and that each one played as a location has its plan.
    void CheckMaps() const;
    // Whether the scene list lists the scene under a gameplay manager: it loads as a location.
    bool LoadsAsLocation(std::string_view scene) const;
    // Every slot of a stash is a loot box the store lists.
    void CheckStashes() const;
    // Every entrance of an arena wave is a spawn group of the arena's plan.
    void CheckArenaEntrances() const;
    // Every ability state names a tree the trees folder ships; the trees themselves are read when the
    // project container is built, over the engine's time.
    void CheckAbilityTrees() const;
    // Every settings asset a scene names is described.
    void CheckSettings() const;
    void CheckFirstScene(std::string_view firstScene) const;
    void CheckPlayer() const;
    // Every item a starting set gives is an item kind, and every bag has the cells its container
    // settings give it.
    void CheckItems() const;
    // Every weapon shoots a projectile kind the projectile table has.
    void CheckProjectiles() const;

    // None may be negative: it would never end or would run backwards. Where 0 is allowed it is "at once".
    static void RequireDuration(const std::string& where, auto value, bool zeroAllowed) {
        if (value > 0 || (zeroAllowed && value == 0)) return; // NaN is neither
        throw Platform::DataException(
            where +
            (zeroAllowed ? "expected a duration of at least 0, found " : "expected a duration above 0, found ") +
            ::Databases::Content::NumberText(value));
    }

    const GameContent& _content;
    std::string _locations;
    std::string _sceneList;
    std::string _scenes;
    std::string _characters;
    std::unordered_map<std::string, std::size_t> _sceneRow;
    std::unordered_map<std::string, std::size_t> _listRow;
    std::set<std::string, std::less<>> _locationIds;
    std::set<std::string, std::less<>> _itemIds;
    std::set<std::string, std::less<>> _npcIds;
    std::set<std::string, std::less<>> _questIds;
};

} // namespace Ecs::Bootstrap::ContentChecks
