#pragma once

// The favourites of the cheat panel: which cheats' controls show, kept in the preference store,
// chosen in the cheats popup.

#include "debug/cheats/CheatDrawers.h"
#include "platform/core/InsertionOrderedSet.h"
#include "platform/di/Injection.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Engine {
class IPreferences;
}
namespace Tarvesk::Windows {
class IWindowOpener;
}

namespace Ui {

// A cheat: it draws its controls once into the cheat panel. Its name is its class's full name in the
// dotted form ("Ui.Cheats.PlayerCheats"), one fixed text per class, so stored favourites stay valid.
class ICheat {
public:
    virtual ~ICheat() = default;
    virtual std::string_view FullName() const = 0;
    virtual void Create(Cheats::CheatPanelDrawer& drawer) = 0;
};

} // namespace Ui

namespace Ui::Cheats {

// The stored selection: the marker of favourites mode and the names of the chosen cheats.
struct FavoriteCheatConfig {
    // The stored form, in the set's order at the last save.
    std::vector<std::string> Data;
    // The working form.
    Platform::InsertionOrderedSet<std::string> Favorites;

    // Data from Favorites.
    void Save();
    // Favorites from Data.
    void Load();

    // One JSON object whose only member is "Data", an array of the entries.
    std::string ToJson() const;
    // Throws Platform::DataException when the text is not such an object.
    static FavoriteCheatConfig FromJson(std::string_view text);
};

// What CheatConfig keeps.
struct CheatConfigNeeds {
    CheatPopupPanelDrawer& _popupDrawer;
    std::vector<ICheat*> _cheats;
    Tarvesk::Windows::IWindowOpener& _windowOpener;
    CheatPanelDrawer& _drawer;
    Platform::Engine::IPreferences& _preferences;
};

class CheatConfig final : private Platform::Di::Keeps<CheatConfigNeeds> {
public:
    static constexpr std::string_view FavoriteEnabled = "FavoriteEnabled";
    static constexpr std::string_view FavoriteCheatsConfig = "FavoriteCheatsConfig";
    static constexpr std::string_view ButtonLabel = "FAVORITE CHEATS";
    static constexpr std::string_view ButtonIcon = "FilterIcon.Tools";
    static constexpr std::string_view PopupHeader = "Cheats";
    static constexpr std::string_view PopupIcon = "UiIcons.Mutations";

    using Keeps::Keeps;

    // The favourites button on the panel, then the stored selection.
    void Create(CheatPanelDrawer& drawer);
    // A stored selection that is not a readable record is kept once under its key with ".bak" and
    // logged; the selection then starts empty, so the cheat panel still comes up.
    void LoadFavorites();
    // Draws the favourites popup and opens it.
    void Items();

    bool IsFavoriteEnabled() const;
    bool IsInFavorite(std::string_view cheatName) const;
    // The marker, a chosen cheat, or anything while favourites mode is off.
    bool IsActive(const std::optional<std::string>& cheatName) const;
    void ToggleFavorite(bool isActive);
    void ToggleCheat(const std::string& cheatName, bool isActive);
    void Activate(const std::string& cheatName);
    void Deactivate(const std::string& cheatName);
    void Save();
    // Shows exactly the panel's elements that ask to, whose cheat is active and whose condition holds.
    void ReOpen();

    const FavoriteCheatConfig& Config() const { return _config; }

private:
    FavoriteCheatConfig _config;
};

} // namespace Ui::Cheats
