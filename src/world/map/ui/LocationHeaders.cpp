/*
 * Fills the location window's header in one of two ways, for a plain location or for a nest. Each
 * listener looks up the location's incident and accepts by its type; the two tests exclude each
 * other, so at most one of these listeners writes the header of a given location. Both send title,
 * travel cost and picture through one helper, then set their own description. Labels and images
 * the view lacks are skipped one by one.
 */
#include "world/map/ui/LocationHeaders.h"

#include "ai/npc/NpcDatabase.h"
#include "core/strings/Utf8Case.h"
#include "ecs/Incident/IncidentContext.h"
#include "ecs/Incident/IncidentEntity.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedContextExtensions.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "services/localization/ILocalization.h"
#include "ui/icons/IIconDatabase.h"
#include "world/map/ui/LocationDrawers.h"

#include <limits>
#include <string>

namespace Map::Ui {

namespace {

using Ecs::Incidents::EIncidentType;

bool IsLocation(MapEntity& location) {
    return location.hasMapPointType() && location.mapPointType().Type == Ecs::Maps::EMapPointType::Location;
}

// The title in capitals, the trip's cost, and the preview picture where there is one.
void ApplyTitle(LocationPanelView& view, const std::string& title, const std::string& preview, MapEntity& location,
                SharedContext& shared, const ::Ui::IIconDatabase& icons,
                const Zelk::Localization::ILocalization& localization) {
    if (Platform::Ui::Label* label = view.TargetLabel.Get())
        label->Text(Zelk::Extensions::StringExtensions::ToUpperInvariant(localization.Find(title).View()));
    if (Platform::Ui::Label* cost = view.RunEnergyCostText.Get())
        cost->Text(std::to_string(Ecs::Shared::SharedContextExtensions::GetTravelCostToLocation(shared, location)));
    // The image is switched off when the icon database has no such key, so the picture of an
    // earlier location does not stay beside the new title.
    const bool hasPreview = icons.Has(preview);
    if (Platform::Ui::Image* image = view.LocationPreview.Get()) {
        if (hasPreview) image->SetSprite(icons.Find(preview));
        image->Owner().SetActive(hasPreview);
    }
}

} // namespace

// The point type is tested first, so a map point of another type is refused even when it has no
// incident.
bool LocationDrawerListener::Accept(MapEntity& location) {
    if (!IsLocation(location)) return false;
    IncidentEntity* incident = FindIncident(_incidents, location);
    return incident == nullptr || !incident->hasIncidentType() ||
           incident->incidentType().Type == EIncidentType::Escort;
}

// A location named Harbor gets the title key Map.Harbor, the picture Harbor.Preview and the
// description key Map.Harbor.Description. The icon container must be hidden here because the nest
// header shows it on the same view.
void LocationDrawerListener::Apply(MapEntity& location, LocationPanelView& view) {
    const std::string& id = location.name().Value;
    ApplyTitle(view, "Map." + id, id + ".Preview", location, _shared, _icons, _localization);
    ShowPart(view.LocationIconContainer, false);
    ShowKey(view.LocationDescription, "Map." + id + ".Description");
}

std::int32_t CountNests(std::span<const NestNpc> npcs, const Ecs::Npc::NpcDatabase& database) {
    // Summed in 64 bits so the clamp sees the true total: two nest entries of 2,000,000,000 make
    // 4,000,000,000, returned as 2,147,483,647. An empty span gives 0.
    std::int64_t nests = 0;
    for (const NestNpc& npc : npcs) {
        if (database.GetNpc(npc.Id).Type == Ecs::Games::ECharacterType::Nest) nests += npc.Count;
    }
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(nests, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// The point type is not asked for, so nests at locations and at other map points are both
// accepted; Apply tells them apart.
bool NestLocationDrawerListener::Accept(MapEntity& location) {
    IncidentEntity* incident = FindIncident(_incidents, location);
    return incident != nullptr && incident->hasIncidentType() && incident->incidentType().Type == EIncidentType::Nest;
}

void NestLocationDrawerListener::Apply(MapEntity& location, LocationPanelView& view) {
    const std::string& id = location.name().Value;
    const bool isLocation = IsLocation(location);
    // A nest at a real location keeps that location's title and picture; at any other point the
    // general nest name and picture stand in.
    ApplyTitle(view, isLocation ? "Map." + id : NameKey, isLocation ? id + ".Preview" : PreviewIcon, location, _shared,
               _icons, _localization);
    if (Platform::Ui::Image* icon = view.LocationDescriptionIcon.Get()) icon->SetSprite(_icons.Find(DescriptionIcon));
    ShowPart(view.LocationIconContainer, true);
    ShowKey(view.LocationDescription, DescriptionKey);
    // The creatures of the nest come with the incidents' settings, which no table gives yet: until
    // then no nest is counted.
    const std::vector<NestNpc> npcs;
    if (Platform::Ui::Label* value = view.NestValue.Get()) value->Text(std::to_string(CountNests(npcs, _npcs)));
}

} // namespace Map::Ui
