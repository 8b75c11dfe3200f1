/*
 * Builds the popup that reports a failed nest incident and sends the player to the map from its
 * button. BuildPopup reads what it needs from the incident first, then adds blocks between the
 * builder's Create and Flush, with a countdown or plain text depending on RemainingSeconds. The
 * button runs later through GoToMap, which checks the player's location at that moment and
 * requests the map by signal.
 */
#include "ui/hud/startup/FailNestIncidentPopupDrawer.h"

#include "core/strings/StringExtensions.h"
#include "core/time/Clock.h"
#include "ecs/Incident/IncidentEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "platform/di/SignalBus.h"
#include "services/localization/IBbCodeFormatter.h"
#include "services/logging/D.h"
#include "startup/scenes/SceneNames.h"
#include "ui/framework/popups/IPopupBuilder.h"
#include "ui/framework/popups/blocks/ButtonPopupBlock.h"
#include "ui/framework/popups/blocks/ClosePopupBlock.h"
#include "ui/framework/popups/blocks/IconPopupBlocks.h"
#include "ui/framework/popups/blocks/TextPopupBlock.h"
#include "ui/framework/styles/StyleConfig.h"
#include "world/structures/signals/location/ExitCommands.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Ecs::Incidents {

using namespace Ui::Popup;
using K = NestPopupKeys;

void AddNestPopupHead(IPopupBuilder& popup, const Ui::Styles::StyleConfig& style, const IncidentEntity& incident) {
    // An incident without an icon id still gets the block, with an empty icon name.
    IconPopupBlockBuilderExtension::AddIcon(popup, EIconBlockPosition::TopCenter)
        .SetIcon(incident.hasIconId() ? incident.iconId().Value : std::string())
        .SetColor(Platform::Color{1.0f, 1.0f, 1.0f, 1.0f})
        .SetSize(EIconPopupLabelSize::Big)
        .SetIconSize(EIconPopupIconSize::x380);
    IconNonSquarePopupBuilderExtension::AddIconNonSquare(popup, EIconBlockPosition::TopMiddleCenter)
        .SetIcon(K::Sticker)
        .SetColor(style.GetColor(Ui::Styles::ETextType::Red))
        .SetIconSize(EIconPopupNonSquareSize::x320x110);
    LabelPopupBlockBuilderExtension::AddLabel(popup, ETextBlockPosition::TopMiddleCenter).SetLabel(K::Name);
}

std::string NestPlaceText(Zelk::BbCode::IBbCodeFormatter& formatter, const char* key, const IncidentEntity& incident) {
    // The name is appended to the key prefix, so without a location the bare prefix "Map." is what
    // gets localized.
    const std::string location = incident.hasLocation() ? incident.location().Name.ToString() : std::string();
    return Zelk::Extensions::StringExtensions::FormatFrom(formatter.Localize(key),
                                                          formatter.Localize(K::LocationName + location));
}

FailNestIncidentPopupDrawer::FailNestIncidentPopupDrawer(const FailNestIncidentPopupDrawerNeeds& needs) : Keeps(needs) {
    // The travel listener may not be bound where the notice shows.
    if (!_signals.IsDeclared<Ui::Hud::OnGotoLocation>())
        _signals.DeclareSignal<Ui::Hud::OnGotoLocation>().OptionalSubscriber();
}

// Adds duration and cooldown to the start and subtracts now. With start 1000, duration 600.9,
// cooldown 300 and now 1500 the result is 1000 + 600 + 300 - 1500 = 400; at now 2000 the sum is
// -100 and the result 0.
std::int32_t FailNestIncidentPopupDrawer::RemainingSeconds(const IncidentEntity& incident, std::int64_t now) {
    // A missing start counts as now, which leaves the full duration plus cooldown.
    const std::int64_t start = incident.hasStartTime() ? incident.startTime().Timestamp : now;
    const auto duration = incident.hasDuration()
                              ? static_cast<std::int64_t>(std::trunc(static_cast<double>(incident.duration().Value)))
                              : 0;
    const std::int64_t cooldown = incident.hasOnFailedIncident() ? incident.onFailedIncident().Value.Cooldown : 0;
    // 64 bits on the way: a far start time and a long cooldown must not wrap.
    const std::int64_t left = start + duration + cooldown - now;
    // Clamped while still 64 bits wide, so the narrowing cast cannot change the value.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(left, 0, std::numeric_limits<std::int32_t>::max()));
}

void FailNestIncidentPopupDrawer::BuildPopup(IncidentEntity& incident) {
    const std::string text = NestPlaceText(_formatter, K::FailedDescription, incident);
    const std::int32_t remaining = RemainingSeconds(incident, _clock.Timestamp());
    // Location and point flag are copied here because the button's action runs after this method
    // has returned and must not depend on the incident entity still existing.
    const Plan::LocationId location = incident.hasLocation() ? incident.location().Name : Plan::LocationId::None();
    const bool atPoint = incident.isPoint();

    _popup.Create();
    AddNestPopupHead(_popup, _style, incident);
    LabelPopupBlockBuilderExtension::AddLabel(_popup, ETextBlockPosition::MiddleCenterCaption).SetLabel(K::Finish);
    // Below one second there is nothing to count down, so the text stands alone; otherwise the
    // same text becomes the timer's description.
    if (remaining < 1) {
        LabelPopupBlockBuilderExtension::AddLabel(_popup, ETextBlockPosition::BottomCenterRestricted).SetString(text);
    } else {
        TimerPopupBlockBuilderExtension::AddTimer(_popup, ETimerBlockPosition::MiddleBottom)
            .SetDescription(text, true)
            .SetLabel(K::NextIncident, false)
            .SetTime(remaining);
    }
    // The action captures this, so the drawer has to outlive the popup's button.
    ButtonPopupBlockBuilderExtension::AddButton(_popup, EPopupButtonType::Button, EButtonBlockPosition::Bottom)
        .SetLabel(K::Good, false)
        .SetAction([this, location, atPoint] { GoToMap(location, atPoint); });
    BackgroundBlockBuilderExtension::AddBackground(_popup);
    _popup.Flush(false, false);
}

void FailNestIncidentPopupDrawer::GoToMap(const Plan::LocationId& location, bool atPoint) {
    // Looked up on each press, since the player may have moved or gone since the popup was built.
    SharedEntity* player = _shared.Context().playerEntity();
    if (player == nullptr || !player->hasCurrentLocation()) {
        D::Error("[FailNestIncidentPopupDrawer]", "No player location: the notice's button does nothing");
        return;
    }
    const Plan::LocationId& current = player->currentLocation().Name;
    // Nothing happens if the player is already on the map or has left the incident's location. An
    // incident that had no location was stored as None, which fails the comparison for a player in
    // any real location.
    if (current.ToString() == Ecs::Databases::LocationName::Map || current != location) return;
    // Replaced before the signal is fired, so a listener that reads the player's location finds
    // Base. The reference taken above is not read again after this.
    if (atPoint) player->ReplaceLocation(Plan::LocationId(std::string(Ecs::Databases::LocationName::Base)));
    _signals.Fire(Ui::Hud::OnGotoLocation{Plan::LocationId(std::string(Ecs::Databases::LocationName::Map))});
}

} // namespace Ecs::Incidents
