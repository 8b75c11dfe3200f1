/*
 * Draws the cheat buttons for travel, background loading, resetting saved locations and the time
 * scale, and carries out what they do. Travel and preloading go out as signals on the bus: a list
 * is laid out in the popup drawer, its window is opened last, and a press fires a signal with a
 * captured copy of the location id. The lists take their entries from the locations table and drop
 * those the map context has no entity for. Resetting works on the data service directly, through
 * one function that two of the cheats call.
 */
#include "debug/cheats/world/ScenesCheats.h"

#include "debug/cheats/CheatDrawers.h"
#include "debug/cheats/CheatsPopup.h"
#include "ecs/Map/MapContext.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Scene/SceneContext.h"
#include "persistence/dataservice/IDataService.h"
#include "platform/di/SignalBus.h"
#include "platform/engine/Time.h"
#include "services/localization/ILocalization.h"
#include "services/logging/D.h"
#include "startup/scenes/LocationsDatabase.h"
#include "startup/scenes/SceneNames.h"
#include "startup/scenes/ScenePreloadSystem.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "world/structures/signals/location/ExitCommands.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace Ui::Cheats {

namespace ScenesCheatsDrawing {

constexpr std::string_view MapIcon = "UiIcons.Map";

// A copy sorted by id text, so the list reads the same whatever order the table was authored in.
std::vector<const Plan::LocationData*> SortedLocations(const Plan::LocationsDatabase& locations) {
    // The pointers lead into the table's own list, so the result holds only while that list is
    // neither changed nor destroyed; both callers use it up within one loop.
    std::vector<const Plan::LocationData*> sorted;
    for (const Plan::LocationData& location : locations.Locations) sorted.push_back(&location);
    // Ids are compared as text, so Farm_10 comes before Farm_2; entries with equal ids keep the
    // table's order.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto* a, const auto* b) { return a->Id.Value() < b->Id.Value(); });
    return sorted;
}

// Leaves its group open: the caller adds the entries and must then call EndGroup on the layout, or
// what is drawn next lands in this grid.
void BeginGrid(CheatPopupPanelDrawer& popup, const std::string& caption) {
    popup.Layout()
        .BeginGroup(caption, ALayoutBuilder::DefaultGroup, -1.0f)
        .AddContentSizeFitter(Platform::Ui::EFitMode::Unconstrained, Platform::Ui::EFitMode::PreferredSize)
        .SetGridAndSpacing(512.0f, 80.0f, 2.0f);
}

void OpenPopup(Tarvesk::Windows::IWindowOpener& opener, std::string_view header) {
    opener.OpenWindow<CheatsPopupWindow, std::pair<std::string, std::string>>(
        {std::string(header), std::string(MapIcon)}, Tarvesk::Windows::EOpenWindowType::Default);
}

} // namespace ScenesCheatsDrawing

void ResetLocations(Zelk::DataService::IDataService& data, const Plan::LocationsDatabase& locations) {
    for (const Plan::LocationData& location : locations.Locations) {
        const std::string& key = location.Id.Value();
        // Has comes before Delete so that only keys the service holds are deleted. Only stored
        // records go: the entities of a loaded location are not touched here.
        if (key != Ecs::Databases::LocationName::Base && data.Has(key)) data.Delete(key);
    }
    D::Error("Reset all locations");
}

void ScenesCheats::Create(CheatPanelDrawer& drawer) {
    drawer.BeginFolder("Scenes", "UiIcons.Map");
    drawer.BeginHorizontalGroup("ScenesGroup");
    drawer.AddButton("Scenes", "UiIcons.Map", [this] { TravelList(); });
    drawer.AddButton("ToMap", "UiIcons.Earth", [this] { GoToMap(); });
    drawer.EndGroup();
    drawer.AddButton("Preload Scenes", "UiIcons.Map", [this] { PreloadList(); });
    drawer.AddButton("Reset locations", "UiIcons.Cross", [this] { ResetLocations(_data, _locations); });
    drawer.EndFolder();
}

// The map is reached by the same signal as a location, with the map's own name as the id.
void ScenesCheats::GoToMap() {
    _signals.Fire(Ui::Hud::OnGotoLocation{Plan::LocationId(std::string(Ecs::Databases::LocationName::Map))});
}

void ScenesCheats::LocationButton(const Plan::LocationData& location, const Plan::LocationId* current) {
    const std::string& id = location.Id.Value();
    // The translated name is looked up under the prefixed id: Farm gives the key Map.Farm. Without
    // such a key the button shows the bare id; otherwise the id stands small in brackets before
    // the translation.
    const std::string key = "Map." + id;
    std::string label = id;
    if (_localizationProvider.Has(key))
        label = "<sup><#FFFFFF>[" + id + "]</color></sup> " + _localization.Find(key).Str();
    // The style is set for each button, loaded or not, because the builder keeps it: an Orange
    // left over would colour the buttons after it. A null current marks none as loaded.
    const bool loaded = current != nullptr && *current == location.Id;
    _popup.Button().SetStyle(loaded ? Styles::EUiButtonType::Orange : Styles::EUiButtonType::BlackOrange);
    _popup.BuildButton([this, target = location.Id] { _signals.Fire(Ui::Hud::OnGotoLocation{target}); })
        .SetLabel(std::move(label))
        .SetFontSize(30)
        .Apply();
}

void ScenesCheats::TravelList() {
    using namespace ScenesCheatsDrawing;
    SceneEntity* scene = _scenes.Context().currentEntity();
    // Points into the scene entity's component, so it serves only while the list is drawn and no
    // button captures it.
    const Plan::LocationId* current = scene != nullptr && scene->hasLocation() ? &scene->location().Name : nullptr;
    // The base stands first, outside the grid, so it is always one press away.
    if (const Plan::LocationData* base = _locations.GetLocation(Ecs::Databases::LocationName::Base))
        LocationButton(*base, current);
    BeginGrid(_popup, "Scenes");
    for (const Plan::LocationData* location : SortedLocations(_locations)) {
        if (location->Type != Ecs::Maps::EMapPointType::Location) continue;
        if (location->Scene.Value() == Ecs::Databases::SceneName::Base) continue;
        if (GetEntityWithName(_map.Context(), location->Id.Value()) == nullptr) continue;
        LocationButton(*location, current);
    }
    _popup.Layout().EndGroup();
    // The style stays on the builder; the next list drawn by another cheat gets the default back.
    _popup.Button().SetStyle(Styles::EUiButtonType::BlackOrange);
    OpenPopup(_windowOpener, "Scenes");
}

void ScenesCheats::PreloadList() {
    using namespace ScenesCheatsDrawing;
    // Unlike the travel list, this one does not filter by scene, so a location on the base's scene
    // can appear, and the loaded one is not marked.
    BeginGrid(_popup, "PreloadScenes");
    for (const Plan::LocationData* location : SortedLocations(_locations)) {
        if (location->Type != Ecs::Maps::EMapPointType::Location) continue;
        if (GetEntityWithName(_map.Context(), location->Id.Value()) == nullptr) continue;
        _popup.AddButton(location->Id.Value(), [this, target = location->Id] {
            // The press asks for the load and goes back to the root window; no travel is
            // requested.
            _signals.Fire(Zelk::Scenes::OnPreloadSceneSignal{target});
            _windowOpener.RootWindow();
            D::Error("[ScenesCheats]", "Сцена " + target.Value() + " предварительно загружена");
        });
    }
    _popup.Layout().EndGroup();
    OpenPopup(_windowOpener, "PreloadScenes");
}

void ResetLocationsCheats::Create(CheatPanelDrawer& drawer) {
    // Runs the same reset as the button in the Scenes folder but needs only the data service and
    // the locations table.
    drawer.AddButton("Reset locations", "ActionIcon.Map", [this] { ResetLocations(_data, _locations); });
}

void TimeCheats::Create(CheatPanelDrawer& drawer) {
    drawer.BeginFolder("Timescale", "Cheats.Folder");
    drawer.BeginHorizontalGroup("Time");
    drawer.AddButton("Normal", [this] { SetTimeScale(Normal); });
    drawer.AddButton("Slow", [this] { SetTimeScale(Slow); });
    drawer.EndGroup();
    drawer.EndFolder();
}

// The scale stays as set until another call changes it; at Slow, 0.1, ten real seconds advance
// scaled time by one.
void TimeCheats::SetTimeScale(float value) { _time.TimeScale(value); }

} // namespace Ui::Cheats
