/*
 * Copies a preference entry and a version string between live and backup keys, and writes the
 * entry to a text file as well. Save does its file work before it touches the backup keys. Load
 * and Delete change the live keys and both end in WriteAndQuit, which decides whether the game
 * closes. Failures go through one helper that logs and returns them.
 */
#include "debug/cheats/saves/SaveLoadCheats.h"

#include "debug/cheats/CheatDrawers.h"
#include "persistence/saves/upgrade/UpgradeDataService.h"
#include "platform/engine/Application.h"
#include "platform/engine/Files.h"
#include "platform/engine/Preferences.h"
#include "services/logging/D.h"

#include <string>
#include <utility>

namespace Ui::Cheats {

namespace SaveLoadCheatsParts {

// Taken from UpgradeDataService, so a key changed there changes here too.
constexpr std::string_view Entry = Ecs::Upgrade::UpgradeDataService::LegacyKey;

// The log call comes first because the message is moved into the result afterwards.
Platform::Result<> Logged(std::string message) {
    D::Error("[SaveLoadCheats]", message);
    return Platform::Fail(std::move(message));
}

} // namespace SaveLoadCheatsParts

void SaveLoadCheats::Create(CheatPanelDrawer& drawer) {
    drawer.BeginHorizontalGroup("Save/Load");
    drawer.EndGroup();
}

std::filesystem::path SaveLoadCheats::TextPath() const {
    return _application.PersistentDataPath() / "save" / "Save.txt";
}

// Either file failure returns before a preference is set, so the backup keys keep their earlier
// values.
Platform::Result<> SaveLoadCheats::Save() {
    namespace Files = Platform::Engine::Files;
    const std::filesystem::path path = TextPath();
    if (auto folder = Files::CreateFolder(path.parent_path()); !folder)
        return SaveLoadCheatsParts::Logged("The folder " + path.parent_path().string() +
                                           " was not made: " + folder.Error());
    if (auto written = Files::WriteAtomically(path, _preferences.GetString(SaveLoadCheatsParts::Entry)); !written)
        return SaveLoadCheatsParts::Logged(path.string() + " was not written: " + written.Error());
    _preferences.SetString(Copy, _preferences.GetString(SaveGameKey));
    _preferences.SetString(SaveVersion, _preferences.GetString(Version, NoVersion));
    return {};
}

// Reads the backup keys alone; the text file is not read back.
Platform::Result<> SaveLoadCheats::Load() {
    _preferences.SetString(Version, _preferences.GetString(SaveVersion, NoVersion));
    _preferences.SetString(SaveLoadCheatsParts::Entry, _preferences.GetString(Copy));
    return WriteAndQuit();
}

Platform::Result<> SaveLoadCheats::Delete() {
    _preferences.DeleteKey(SaveLoadCheatsParts::Entry);
    return WriteAndQuit();
}

Platform::Result<> SaveLoadCheats::WriteAndQuit() {
    if (!_preferences.Save()) return SaveLoadCheatsParts::Logged("The preferences were not written: the game goes on");
    _application.Quit();
    return {};
}

} // namespace Ui::Cheats
