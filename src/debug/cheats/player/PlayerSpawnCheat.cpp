/*
 * Lets the tester save, delete and jump to a spawn point kept in the preferences. Each button
 * first asks Current for the player's name and location, and these two together form every key, so
 * each pair has its own saved point. Save writes five values, Restore deletes the same five, and
 * GoTo reads back the three coordinates.
 */
#include "debug/cheats/player/PlayerSpawnCheat.h"

#include "debug/cheats/CheatDrawers.h"
#include "ecs/ContextProviders.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "platform/engine/Preferences.h"
#include "services/logging/D.h"
#include "startup/scenes/keys/SpawnPointKeys.h"

namespace Ui::Cheats {

namespace Keys = Ecs::Games::SpawnPointKeys;

void PlayerSpawnCheat::Create(CheatPanelDrawer& drawer) {
    drawer.BeginFolder("SpawnPoint", "Cheats.Folder", false);
    drawer.BeginHorizontalGroup("SpawnPoint");
    // Captures the drawer by reference, which holds because this helper is used only while Create
    // runs; the button actions capture this object instead.
    const auto button = [&drawer](const char* label, APanelDrawer::Action action) {
        drawer.BuildButton(std::move(action)).SetLabel(label).SetFontSize(20.0f).Apply();
    };
    button("Сохранить\nточку спавна", [this] { Save(); });
    button("Восстановить\nточку спавна", [this] { Restore(); });
    button("Перейти к\nточке спавна", [this] { GoTo(); });
    drawer.EndGroup();
    drawer.EndFolder();
}

// Checks everything the keys are built from and returns copies. A filled result also means the
// player's Game entity exists, which is why callers use it without another null check.
std::optional<PlayerSpawnCheat::Place> PlayerSpawnCheat::Current(const char* action) {
    GameEntity* player = _game.playerEntity();
    SharedEntity* shared = _shared.Context().playerEntity();
    if (player == nullptr || !player->hasName() || shared == nullptr || !shared->hasCurrentLocation()) {
        D::Warning("[PlayerSpawnCheat]", action, "needs the player's creature and location: nothing changed");
        return std::nullopt;
    }
    return Place{player->name().Value, shared->currentLocation().Name.Value()};
}

void PlayerSpawnCheat::Save() {
    const std::optional<Place> place = Current("Save");
    if (!place) return;
    GameEntity* player = _game.playerEntity();
    // Both components are checked before the first write, so a point is never stored in part for
    // lack of one of them.
    if (!player->hasPosition() || !player->hasRotation()) {
        D::Warning("[PlayerSpawnCheat]", "Save needs the player's position and rotation: nothing changed");
        return;
    }
    const Platform::Vector3& position = player->position().Vector;
    _preferences.SetInt(Keys::Marker(place->Name, place->Location), 1);
    _preferences.SetFloat(Keys::Angle(place->Name, place->Location), player->rotation().Angle);
    _preferences.SetFloat(Keys::X(place->Name, place->Location), position.x);
    _preferences.SetFloat(Keys::Y(place->Name, place->Location), position.y);
    _preferences.SetFloat(Keys::Z(place->Name, place->Location), position.z);
}

void PlayerSpawnCheat::Restore() {
    const std::optional<Place> place = Current("Restore");
    if (!place) return;
    // These keys must match the ones Save writes; a value added there needs its deletion here, or
    // it stays behind in the preferences.
    _preferences.DeleteKey(Keys::Marker(place->Name, place->Location));
    _preferences.DeleteKey(Keys::Angle(place->Name, place->Location));
    _preferences.DeleteKey(Keys::X(place->Name, place->Location));
    _preferences.DeleteKey(Keys::Y(place->Name, place->Location));
    _preferences.DeleteKey(Keys::Z(place->Name, place->Location));
}

void PlayerSpawnCheat::GoTo() {
    const std::optional<Place> place = Current("Go to");
    if (!place) return;
    // Only the position is replaced; the stored angle is not read, so the rotation component is
    // not written here.
    _game.playerEntity()->ReplacePosition(
        Platform::Vector3{_preferences.GetFloat(Keys::X(place->Name, place->Location)),
                          _preferences.GetFloat(Keys::Y(place->Name, place->Location)),
                          _preferences.GetFloat(Keys::Z(place->Name, place->Location))});
}

} // namespace Ui::Cheats
