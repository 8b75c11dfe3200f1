/*
 * Keeps the set of favourite cheats and shows or hides the cheat panel's elements by it. Create
 * draws the button that opens the popup and loads the stored set; each popup toggle then runs
 * ToggleCheat, which changes the set, writes it to the preferences and refreshes the panel through
 * ReOpen. The marker of favourites mode sits in the same set as the cheat names, so switching the
 * mode takes the same path.
 */
#include "debug/cheats/CheatConfig.h"

#include "debug/cheats/CheatsPopup.h"
#include "platform/core/Exception.h"
#include "platform/core/JsonReader.h"
#include "platform/engine/Preferences.h"
#include "services/logging/D.h"
#include "ui/framework/windows/keys/IWindowOpener.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace Ui::Cheats {

void FavoriteCheatConfig::Save() {
    // Cleared first, since a second save would otherwise append the entries again.
    Data.clear();
    for (const std::string& entry : Favorites) Data.push_back(entry);
}

void FavoriteCheatConfig::Load() {
    Favorites.Clear();
    for (const std::string& entry : Data) Favorites.Add(entry);
}

// Writes Data, not Favorites, so Save has to run first. A result looks like
// {"Data":["FavoriteEnabled","Ui.Cheats.PlayerCheats"]}.
std::string FavoriteCheatConfig::ToJson() const { return nlohmann::json{{"Data", Data}}.dump(); }

// Fills only Data; the caller has to call Load before Favorites can answer lookups.
FavoriteCheatConfig FavoriteCheatConfig::FromJson(std::string_view text) {
    const std::string where(CheatConfig::FavoriteCheatsConfig);
    const nlohmann::json json = Platform::Json::Parse(text, where);
    if (!json.is_object()) throw Platform::DataException(where + ": not a JSON object");
    FavoriteCheatConfig config;
    const auto found = json.find("Data");
    // An object without "Data" counts as an empty selection, not as an error.
    if (found == json.end()) return config;
    const nlohmann::json& data = *found;
    if (!data.is_array()) throw Platform::DataException(where + ": \"Data\" is not an array");
    for (std::size_t i = 0; i < data.size(); ++i) {
        const nlohmann::json& entry = data[i];
        // One entry of another type rejects the whole record; the message gives its zero-based
        // index, so a bad third entry is reported as [2].
        if (!entry.is_string())
            throw Platform::DataException(where + ": \"Data\"[" + std::to_string(i) + "] is not a text");
        config.Data.push_back(entry.get<std::string>());
    }
    return config;
}

void CheatConfig::Create(CheatPanelDrawer& drawer) {
    drawer.AddButton(std::string(ButtonLabel), Platform::Color{0.0f, 1.0f, 1.0f, 1.0f}, std::string(ButtonIcon),
                     [this] { Items(); });
    LoadFavorites();
}

void CheatConfig::LoadFavorites() {
    const std::string key(FavoriteCheatsConfig);
    // Reset before the key check, so a reload with nothing stored does not keep the earlier
    // selection.
    _config = FavoriteCheatConfig{};
    if (!_preferences.HasKey(key)) return;
    const std::string stored = _preferences.GetString(key);
    try {
        _config = FavoriteCheatConfig::FromJson(stored);
    } catch (const Platform::DataException& error) {
        D::Error("[CheatConfig]", std::string("Can't read the favourite cheats: ") + error.what());
        // The raw text is copied aside here because the next Save overwrites the main key.
        _preferences.SetString(key + ".bak", stored);
        if (!_preferences.Save()) D::Warning("[CheatConfig] The unreadable favourite cheats were not kept aside");
        _config = FavoriteCheatConfig{};
        return;
    }
    _config.Load();
}

void CheatConfig::Items() {
    _popupDrawer.AddToggle(
        {"Favorite cheats [ ]", "Favorite cheats [X]"}, [this](bool isActive) { ToggleFavorite(isActive); },
        IsFavoriteEnabled());
    _popupDrawer.Layout()
        .BeginGroup("Cheats")
        .AddContentSizeFitter(Platform::Ui::EFitMode::Unconstrained, Platform::Ui::EFitMode::PreferredSize)
        .SetGridAndSpacing(512.0f, 80.0f, 2.0f);
    for (ICheat* cheat : _cheats) {
        const std::string name(cheat->FullName());
        const std::size_t dot = name.rfind('.');
        // "Ui.Cheats.PlayerCheats" has its last dot at 9, so the title is "PlayerCheats"; a name
        // without a dot is used whole.
        const std::string title = dot == std::string::npos ? name : name.substr(dot + 1);
        // The full name is captured by copy: the local ends with each pass, and the selection is
        // stored by full name, not by title.
        _popupDrawer.AddToggle([this, name](bool isActive) { ToggleCheat(name, isActive); })
            .SetLabels({title + " [ ]", title + " [X]"})
            .SetValue(IsInFavorite(name))
            .SetStyles({Styles::EUiButtonType::SolidGray, Styles::EUiButtonType::Orange})
            .Apply();
    }
    _popupDrawer.EndGroup();
    _windowOpener.OpenWindow<CheatsPopupWindow, std::pair<std::string, std::string>>(
        {std::string(PopupHeader), std::string(PopupIcon)}, Tarvesk::Windows::EOpenWindowType::Default);
}

bool CheatConfig::IsFavoriteEnabled() const { return _config.Favorites.Contains(std::string(FavoriteEnabled)); }

bool CheatConfig::IsInFavorite(std::string_view cheatName) const {
    return _config.Favorites.Contains(std::string(cheatName));
}

bool CheatConfig::IsActive(const std::optional<std::string>& cheatName) const {
    // The marker passes even with the mode off. With the mode on, an element without a family
    // fails here and is hidden.
    if (cheatName && (*cheatName == FavoriteEnabled || IsInFavorite(*cheatName))) return true;
    return !IsFavoriteEnabled();
}

void CheatConfig::ToggleFavorite(bool isActive) { ToggleCheat(std::string(FavoriteEnabled), isActive); }

void CheatConfig::ToggleCheat(const std::string& cheatName, bool isActive) {
    if (isActive)
        Activate(cheatName);
    else
        Deactivate(cheatName);
    // Activate and Deactivate only change and store the set; the panel follows the change through
    // this call.
    ReOpen();
}

void CheatConfig::Activate(const std::string& cheatName) {
    _config.Favorites.Add(cheatName);
    Save();
}

void CheatConfig::Deactivate(const std::string& cheatName) {
    _config.Favorites.Remove(cheatName);
    Save();
}

void CheatConfig::Save() {
    // Copies Favorites into Data, which ToJson reads; without it the previous selection would be
    // written.
    _config.Save();
    _preferences.SetString(FavoriteCheatsConfig, _config.ToJson());
    // Written at once: the selection has no other save point.
    if (!_preferences.Save()) D::Warning("[CheatConfig] The favourite cheats were not written; the store logged why");
}

void CheatConfig::ReOpen() {
    for (const CheatElementData& element : _drawer.Layout().Elements().Values()) {
        Platform::Engine::SceneObject* object = element.SceneObject.Get();
        if (object == nullptr) continue; // destroyed with its screen; the record stays
        // The condition runs last, only for an element that is requested and active; an empty one
        // counts as true.
        const bool show = element.Request && IsActive(element.Family) && (!element.Condition || element.Condition());
        object->SetActive(show);
    }
}

} // namespace Ui::Cheats
