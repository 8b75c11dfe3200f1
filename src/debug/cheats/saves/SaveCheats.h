#pragma once

// Five save slots beside the live save, and quitting the game, from the panel.

#include "debug/cheats/CheatConfig.h"
#include "platform/core/Result.h"
#include "platform/di/Injection.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace Platform::Engine {
class IApplication;
}
namespace Ui::Popup {
class IPopupBuilder;
}
namespace Zelk::DataService {
class IInstallSave;
}

namespace Ui::Cheats {

// What SaveCheats keeps.
struct SaveCheatsNeeds {
    Ui::Popup::IPopupBuilder& _popup;
    Platform::Engine::IApplication& _application;
    // The save service: a loaded slot is put in place through it, as a cloud copy is.
    Zelk::DataService::IInstallSave& _saveFile;
};

// A slot is a copy of the save file on disk ("save_0.sqlite" to "save_4.sqlite" beside it), shown
// to the player numbered from 1. A load never copies over the save file: the service checks the
// bytes and writes them with their digest, keeping the replaced save as its previous generation,
// so the next start loads the slot and not a file it takes for damage. From then on the service
// saves nothing in this run (the game still holds the old state in memory).
class SaveCheats final : public ICheat, private Platform::Di::Keeps<SaveCheatsNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ICheat>;

    static constexpr std::string_view Name = "Ui.Cheats.SaveCheats";
    static constexpr std::string_view Log = "[SaveCheats]";
    static constexpr std::int32_t Slots = 5;

    explicit SaveCheats(const SaveCheatsNeeds& needs);

    std::string_view FullName() const override { return Name; }
    void Create(CheatPanelDrawer& drawer) override;

    // Set by a slot load, for the whole run; every new scene's SaveCheats clears it.
    static bool SaveDisabledByLoad() { return _saveDisabledByLoad; }

    // "save_{slot}.sqlite" in the data folder.
    std::filesystem::path SlotPath(std::int32_t slot) const;
    std::filesystem::path SavePath() const;

    // The confirmations of the slot buttons, slot 0 to 4.
    void AskSave(std::int32_t slot);
    void AskLoad(std::int32_t slot);
    // What "Да" runs. A missing file only logs; a failed write or a slot that does not load as a
    // save logs one error and changes no file.
    [[nodiscard]] Platform::Result<> Save(std::int32_t slot);
    [[nodiscard]] Platform::Result<> Load(std::int32_t slot);

private:
    void Confirm(const std::string& question, std::function<void()> action);
    void ShowLoaded();

    static inline bool _saveDisabledByLoad = false;
};

} // namespace Ui::Cheats
