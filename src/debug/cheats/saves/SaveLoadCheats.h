#pragma once

// A copy of the old secured store's preference entry beside the preferences, reached by no control.

#include "debug/cheats/CheatConfig.h"
#include "platform/core/Result.h"
#include "platform/di/Injection.h"

#include <filesystem>
#include <string_view>

namespace Platform::Engine {
class IApplication;
class IPreferences;
} // namespace Platform::Engine

namespace Ui::Cheats {

// What SaveLoadCheats keeps.
struct SaveLoadCheatsNeeds {
    Platform::Engine::IPreferences& _preferences;
    Platform::Engine::IApplication& _application;
};

// Draws only an empty row. Load and Delete write the preferences and quit; when the preferences
// can't be written they log it and the game goes on, so nothing is lost unseen.
class SaveLoadCheats final : public ICheat, private Platform::Di::Keeps<SaveLoadCheatsNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ICheat>;
    using Keeps::Keeps;

    static constexpr std::string_view Name = "Ui.Cheats.SaveLoadCheats";
    static constexpr std::string_view Copy = "CheatSave";
    static constexpr std::string_view SaveGameKey = "SaveGameKey";
    static constexpr std::string_view SaveVersion = "SaveVersion";
    static constexpr std::string_view Version = "Version";
    static constexpr std::string_view NoVersion = "None";

    std::string_view FullName() const override { return Name; }
    void Create(CheatPanelDrawer& drawer) override;

    // "save/Save.txt" in the data folder.
    std::filesystem::path TextPath() const;
    [[nodiscard]] Platform::Result<> Save();
    [[nodiscard]] Platform::Result<> Load();
    [[nodiscard]] Platform::Result<> Delete();

private:
    Platform::Result<> WriteAndQuit();
};

} // namespace Ui::Cheats
