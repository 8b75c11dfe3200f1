#pragma once

// The nest's failure notice in the location, and the head and place text both nest popups share.

#include "ecs/ContextProviders.h"
#include "ecs/Incident/IncidentFwd.h"
#include "platform/di/Injection.h"
#include "startup/scenes/keys/LocationId.h"

#include <cstdint>
#include <string>

namespace Ecs {
class IClock;
}
namespace Platform::Di {
class SignalBus;
}
namespace Ui::Popup {
class IPopupBuilder;
}
namespace Ui::Styles {
class StyleConfig;
}
namespace Zelk::BbCode {
class IBbCodeFormatter;
}

namespace Ecs::Incidents {

struct NestPopupKeys {
    static constexpr const char* Sticker = "UiIcons.Sticker";
    static constexpr const char* Name = "Ui.Incident.Nest.Name";
    static constexpr const char* TimeRemaining = "Ui.Incident.TimeRemaining";
    static constexpr const char* Description = "Ui.Incident.Nest.Description";
    static constexpr const char* Show = "Ui.Share.Show";
    static constexpr const char* Finish = "Ui.Incident.Finish";
    static constexpr const char* FailedDescription = "Ui.Incident.Nest.Failed.Description";
    static constexpr const char* NextIncident = "Ui.Incident.NextIncident.Description";
    static constexpr const char* Good = "Ui.Buttons.Good";
    // Followed by the location's id, the key of its name.
    static constexpr const char* LocationName = "Map.";
};

// The first three blocks of both nest popups: the incident's icon, the sticker in the red label
// colour and the nest's name.
void AddNestPopupHead(Ui::Popup::IPopupBuilder& popup, const Ui::Styles::StyleConfig& style,
                      const IncidentEntity& incident);

// The localized text of the key, a format whose one placeholder takes the localized name of the
// incident's location.
std::string NestPlaceText(Zelk::BbCode::IBbCodeFormatter& formatter, const char* key, const IncidentEntity& incident);

// What FailNestIncidentPopupDrawer keeps.
struct FailNestIncidentPopupDrawerNeeds {
    Ui::Popup::IPopupBuilder& _popup;
    const Ui::Styles::StyleConfig& _style;
    Platform::Di::SignalBus& _signals;
    ::Shared::SharedContextProvider& _shared;
    Zelk::BbCode::IBbCodeFormatter& _formatter;
    IClock& _clock;
};

// The notice of a nest the player failed, shown in its location while the next one is on its
// way; its button takes the player to the map.
class FailNestIncidentPopupDrawer final : private Platform::Di::Keeps<FailNestIncidentPopupDrawerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<>;

    explicit FailNestIncidentPopupDrawer(const FailNestIncidentPopupDrawerNeeds& needs);

    void BuildPopup(IncidentEntity& incident);

    // Whole seconds until the next incident may come, never below 0.
    static std::int32_t RemainingSeconds(const IncidentEntity& incident, std::int64_t now);

private:
    // Only from the nest's own location: an incident at a point sends the player home first.
    void GoToMap(const Plan::LocationId& location, bool atPoint);
};

} // namespace Ecs::Incidents
