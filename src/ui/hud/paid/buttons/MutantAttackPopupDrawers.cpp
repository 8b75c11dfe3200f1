/*
 * Fills the popups of a started mutant attack, one while it is away from the base and one once it
 * is there. The two Accept methods split on the incident's location, so an incident is never taken
 * by both drawers. Apply works out the time left, lets the shared builder start the popup, adds
 * its own blocks and flushes last. The march time comes from a map path, the defence time from the
 * incident's own timestamp.
 */
#include "ui/hud/paid/buttons/MutantAttackPopupDrawers.h"

#include "core/time/Clock.h"
#include "ecs/Incident/IncidentEntity.h"
#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "platform/ecs/EntityIndex.h"
#include "progression/incidents/keys/IncidentSettingsEntries.h"
#include "startup/scenes/SceneNames.h"
#include "ui/framework/popups/IPopupBuilder.h"
#include "ui/framework/popups/blocks/ButtonPopupBlock.h"
#include "ui/framework/popups/blocks/TextPopupBlock.h"
#include "ui/hud/paid/buttons/MutantAttackSkip.h"
#include "world/map/keys/EMapPointPathType.h"
#include "world/structures/signals/location/ExitCommands.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace Ecs::Incidents {

using namespace Ui::Popup;

namespace {

bool IsStartedAttack(const IncidentEntity& incident) {
    // Each has-check comes before its getter, so an incident without a type or state simply does
    // not count as a started attack.
    return incident.hasIncidentType() && incident.incidentType().Type == EIncidentType::MutantAttack &&
           incident.hasIncidentState() && incident.incidentState().Current == EIncidentState::Started;
}

bool IsAtBase(const IncidentEntity& incident) {
    // An incident without a location counts as away from the base and so falls to the path drawer.
    return incident.hasLocation() && incident.location().Name.ToString() == Databases::LocationName::Base;
}

// Whole seconds toward zero, held to what a timer block takes.
std::int32_t WholeSeconds(double seconds) {
    // NaN would pass through the clamp unchanged, and converting it to an integer is undefined.
    if (std::isnan(seconds)) return 0;
    constexpr double low = std::numeric_limits<std::int32_t>::min();
    constexpr double high = std::numeric_limits<std::int32_t>::max();
    // Clamped before the cast, because an out-of-range conversion is undefined too. 12.9 gives 12,
    // -3.7 gives -3, and 3000000000 gives 2147483647.
    return static_cast<std::int32_t>(std::clamp(std::trunc(seconds), low, high));
}

} // namespace

bool MutantAttackPathPopupDrawer::Accept(IncidentEntity& incident) {
    return IsStartedAttack(incident) && !IsAtBase(incident);
}

std::int32_t MutantAttackPathPopupDrawer::RemainingTime(const IncidentEntity& incident) const {
    MapEntity* last = nullptr;
    // Each match overwrites the one before, so with several paths the last one listed decides.
    for (MapEntity* path : ::GetEntitiesWithMapPathType(_scene, Maps::EMapPointPathType::MutantAttack)) last = path;
    if (last != nullptr) {
        const double departure = last->hasDepartureTimestamp() ? last->departureTimestamp().Value : 0.0;
        const double duration = last->hasMapPathDuration() ? last->mapPathDuration().Value : 0.0;
        // Departure 1000 and duration 600 at time 1450 leave 150; at time 1700 the result is -100.
        return WholeSeconds(departure + duration - static_cast<double>(_clock.Timestamp()));
    }
    // No path on the map: the full march length from the settings stands in, or 0 when the
    // incident has no such settings.
    const std::shared_ptr<const MutantAttackEntry> row =
        incident.hasIncidentSettings() ? incident.incidentSettings().MutantAttack() : nullptr;
    return row != nullptr ? row->MoveToBaseDuration : 0;
}

void MutantAttackPathPopupDrawer::Apply(IncidentEntity& incident) {
    const std::int32_t left = RemainingTime(incident);
    // Description and sticker are on and the close button is off, which leaves the button below as
    // the popup's own control.
    IPopupBuilder& popup = _builder.BuildBasePopup(incident, true, Header, Description, true, false);
    TimerPopupBlockBuilderExtension::AddTimer(popup, ETimerBlockPosition::MiddleCenter)
        .SetDescription(std::string(), true)
        .SetLabel(TimeRemaining, false)
        .SetTime(left);
    ButtonPopupBlockBuilderExtension::AddButton(popup, EPopupButtonType::Button, EButtonBlockPosition::Bottom)
        .SetLabel(Good, false);
    popup.Flush(false, false);
}

MutantAttackBasePopupDrawer::MutantAttackBasePopupDrawer(const MutantAttackBasePopupDrawerNeeds& needs) : Keeps(needs) {
    // Declared only if nobody has done so yet, since the bus may be shared; the subscriber is
    // marked optional.
    if (!_signals.IsDeclared<Ui::Hud::OnGotoLocation>())
        _signals.DeclareSignal<Ui::Hud::OnGotoLocation>().OptionalSubscriber();
}

bool MutantAttackBasePopupDrawer::Accept(IncidentEntity& incident) {
    return IsStartedAttack(incident) && IsAtBase(incident);
}

std::int32_t MutantAttackBasePopupDrawer::RemainingTime(const IncidentEntity& incident) const {
    // Deadline 2000 at time 1940 leaves 60, and at time 2010 the result is held at 0. A missing
    // timestamp counts as deadline 0, which is long past.
    const double deadline = incident.hasTimestamp() ? incident.timestamp().Value : 0.0;
    return std::max(0, WholeSeconds(deadline - static_cast<double>(_clock.Timestamp())));
}

void MutantAttackBasePopupDrawer::Apply(IncidentEntity& incident) {
    const std::int32_t left = RemainingTime(incident);
    // With both flags off the builder reads neither of the two text keys.
    IPopupBuilder& popup = _builder.BuildBasePopup(incident, false, std::string(), std::string(), false, true);
    TimerPopupBlockBuilderExtension::AddTimer(popup, ETimerBlockPosition::MiddleBottom)
        .SetDescription(DescriptionShort, false)
        .SetLabel(TimerCaption, false)
        .SetTime(left);
    LabelPopupBlockBuilderExtension::AddLabel(popup, ETextBlockPosition::MiddleCenterCaption).SetLabel(AttackedLabel);
    // The action captures this drawer, so the drawer must outlive the popup.
    ButtonPopupBlockBuilderExtension::AddButton(popup, EPopupButtonType::IconButton, EButtonBlockPosition::Bottom)
        .SetLabel(GoToBaseLabel, false)
        .SetIcon(HomeIcon)
        .ColorizeIcon(true)
        .SetAction([this] { GoToBase(); });
    popup.Flush(false, false);
}

void MutantAttackBasePopupDrawer::GoToBase() {
    _signals.Fire(Ui::Hud::OnGotoLocation{Plan::LocationId(std::string(Databases::LocationName::Base))});
}

} // namespace Ecs::Incidents
