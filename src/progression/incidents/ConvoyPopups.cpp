/*
 * Builds the convoy's notices as popups on a builder handed in from outside: Create starts one,
 * the Add calls fill it block by block, and Flush hands it over, so each method here keeps that
 * order. In the convoy location, other systems call CreatePopup with the reason for the failure,
 * and the button's action then sends a message or fires a signal. On the map, the start notice
 * goes through Accept and then Apply, while the failure notice begins with a change of the
 * incident's result type, which the reactive system filters and passes to its builder.
 */
#include "progression/incidents/ConvoyPopups.h"

#include "core/time/Clock.h"
#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/Incident/IncidentContext.h"
#include "ecs/Incident/IncidentEntity.h"
#include "ecs/Incident/IncidentMatcher.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "platform/core/Exception.h"
#include "platform/di/SignalBus.h"
#include "platform/ecs/EntityIndex.h"
#include "progression/incidents/Convoy.h"
#include "progression/quests/QuestContextProvider.h"
#include "progression/quests/deferred/DeferredMessageExtensions.h"
#include "services/localization/ILocalization.h"
#include "startup/scenes/SceneNames.h"
#include "ui/framework/popups/IPopupBuilder.h"
#include "ui/framework/popups/blocks/ButtonPopupBlock.h"
#include "ui/framework/popups/blocks/ClosePopupBlock.h"
#include "ui/framework/popups/blocks/IconPopupBlocks.h"
#include "ui/framework/popups/blocks/TextPopupBlock.h"
#include "ui/framework/styles/StyleConfig.h"
#include "ui/hud/startup/FailNestIncidentPopupDrawer.h"
#include "world/structures/signals/location/ExitCommands.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Ecs::Incidents {

using namespace ::Ui::Popup;
using K = ConvoyPopupKeys;

namespace {

constexpr Platform::Color White{1.0f, 1.0f, 1.0f, 1.0f};

// An incident without a type counts as no escort. The presence test must come first, since the
// type is read right after it.
bool IsEscort(const IncidentEntity& incident) {
    return incident.hasIncidentType() && incident.incidentType().Type == EIncidentType::Escort;
}

void AddSticker(IPopupBuilder& popup, const ::Ui::Styles::StyleConfig& style) {
    IconNonSquarePopupBuilderExtension::AddIconNonSquare(popup, EIconBlockPosition::TopMiddleCenter)
        .SetIcon(K::Sticker)
        .SetColor(style.GetColor(::Ui::Styles::ETextType::Red))
        .SetIconSize(EIconPopupNonSquareSize::x320x110);
}

} // namespace

// Declares the signal only if the bus doesn't know it yet, so a declaration made elsewhere, or by
// an earlier processor on the same bus, is left alone.
ConvoyLocationPopupProcessor::ConvoyLocationPopupProcessor(const ConvoyLocationPopupProcessorNeeds& needs)
    : Keeps(needs) {
    // The travel listener may not be bound where the notice shows.
    if (!_signals.IsDeclared<::Ui::Hud::OnGotoLocation>())
        _signals.DeclareSignal<::Ui::Hud::OnGotoLocation>().OptionalSubscriber();
}

// Picks the text and the button's action first and touches the popup builder only afterwards. A
// new popup type needs its own case here, with a description, or it ends in the exception.
void ConvoyLocationPopupProcessor::CreatePopup(EConvoyPopupType type) {
    const char* description = nullptr;
    PopupAction action;
    switch (type) {
    case EConvoyPopupType::FailByTime:
        description = K::FailDescription;
        // The action runs when the button is pressed, long after this method has returned, and it
        // holds a bare pointer to this processor. The processor must therefore outlive the popup.
        // The same goes for the other case.
        action = [this] { SendHome(); };
        break;
    case EConvoyPopupType::FailByTask:
        description = K::KilledQuestMutants;
        action = [this] { ReloadConvoy(); };
        break;
    }
    // The description is still null only when no case matched. Throwing before Create leaves no
    // half-built popup in the builder.
    if (description == nullptr)
        throw Platform::Exception("Specified argument was out of the range of valid values. "
                                  "(Parameter 'type')");

    _popup.Create();
    IconBackgroundPopupBlockBuilderExtension::AddBackgroundIcon(_popup, EIconBackgroundBlockPosition::TopCenter)
        .SetIcon(IconId())
        .SetColor(White)
        .SetIconSize(EIconPopupIconSize::x280)
        .SetBackgroundSize(EIconPopupIconSize::x380);
    LabelPopupBlockBuilderExtension::AddLabel(_popup, ETextBlockPosition::MiddleCenterCaption).SetLabel(K::FailHeader);
    LabelPopupBlockBuilderExtension::AddLabel(_popup, ETextBlockPosition::BottomCenterRestricted).SetLabel(description);
    // No close button is added to this notice, unlike the one for a convoy's start, so the
    // follow-up action hangs on this button.
    ButtonPopupBlockBuilderExtension::AddButton(_popup, EPopupButtonType::Button, EButtonBlockPosition::Bottom)
        .SetLabel(K::Good, false)
        .SetAction(std::move(action));
    BackgroundBlockBuilderExtension::AddBackground(_popup);
    _popup.Flush(false, false);
}

// Follows the incident's quest id to the quest entity and takes its image. A missing incident,
// quest id, quest entity or image each falls back to the default icon, so the notice can still be
// built when the task is gone.
std::string ConvoyLocationPopupProcessor::IconId() const {
    IncidentEntity* incident = _provider.GetCurrentIncident();
    if (incident == nullptr || !incident->hasQuest()) return K::DefaultIcon;
    QuestEntity* quest = ::GetEntityWithQuestId(_quests.Context(), incident->quest().Id);
    if (quest == nullptr || !quest->hasImage()) return K::DefaultIcon;
    return quest->image().Value;
}

// Moves nobody itself: it queues a ConvoyFail message, and whoever handles that message does the
// rest. The message pointer is just the place for the call's output and isn't used afterwards.
void ConvoyLocationPopupProcessor::SendHome() {
    DeferredMessageEntity* message = nullptr;
    DeferredMessage::DeferredMessageExtensions::CreateAndEnqueue(
        _messages, DeferredMessage::EDeferredMessageType::ConvoyFail, message, true);
}

// Names the convoy location as the travel target although the player is already there, which is
// what makes it a reload. With no subscriber bound the signal passes without effect, as the
// constructor declared its subscriber optional.
void ConvoyLocationPopupProcessor::ReloadConvoy() {
    _signals.Fire(::Ui::Hud::OnGotoLocation{Plan::LocationId(std::string(Ecs::Databases::LocationName::Convoy))});
}

// Only the Started state is accepted, so an escort that has moved on to another state is no longer
// announced.
bool ConvoyDefaultPopupDrawer::Accept(IncidentEntity& incident) {
    return IsEscort(incident) && incident.hasIncidentState() &&
           incident.incidentState().Current == EIncidentState::Started;
}

void ConvoyDefaultPopupDrawer::Apply(IncidentEntity& incident) {
    const double deadline = incident.hasTimestamp() ? incident.timestamp().Value : 0.0;
    // Fractions are dropped: a deadline of 1000.5 at clock 400 leaves 600 seconds, and at clock
    // 1200 the result of -199 is raised to 0. Without a timestamp the deadline is 0, which also
    // shows 0 for a positive clock. NaN is tested separately because clamp would let it through
    // and converting it to an integer is undefined.
    const double left = std::trunc(deadline - static_cast<double>(_clock.Timestamp()));
    // A deadline already passed counts from 0; a damaged one never overflows the timer.
    const auto seconds =
        std::isnan(left) ? 0
                         : static_cast<std::int32_t>(
                               std::clamp(left, 0.0, static_cast<double>(std::numeric_limits<std::int32_t>::max())));

    _popup.Create();
    IconBackgroundPopupBlockBuilderExtension::AddBackgroundIcon(_popup, EIconBackgroundBlockPosition::TopCenter)
        .SetIcon(incident.hasIconId() ? incident.iconId().Value : std::string())
        .SetColor(White)
        .SetIconSize(EIconPopupIconSize::x380)
        .SetBackgroundSize(EIconPopupIconSize::x380);
    AddSticker(_popup, _style);
    LabelPopupBlockBuilderExtension::AddLabel(_popup, ETextBlockPosition::TopMiddleCenter).SetLabel(K::Name);
    TimerPopupBlockBuilderExtension::AddTimer(_popup, ETimerBlockPosition::MiddleCenter)
        .SetDescription(std::string(), true)
        .SetLabel(K::TimeRemaining, false)
        .SetTime(seconds);
    LabelPopupBlockBuilderExtension::AddLabel(_popup, ETextBlockPosition::BottomCenterRestricted)
        .SetLabel(K::Description);
    ButtonPopupBlockBuilderExtension::AddButton(_popup, EPopupButtonType::Button, EButtonBlockPosition::Bottom)
        .SetLabel(K::Good, false);
    ClosePopupBlockBuilderExtension::AddCloseButton(_popup, false, ECloseButtonBlockPosition::TopRight);
    _popup.Flush(false, false);
}

std::int32_t ConvoyMapFailByTimePopupBuilder::RemainingSeconds(const IncidentEntity& incident, std::int64_t now) {
    // The same wait as after a failed nest: the run's start and length, then the failure's cooldown.
    return FailNestIncidentPopupDrawer::RemainingSeconds(incident, now);
}

void ConvoyMapFailByTimePopupBuilder::BuildFailPopup(IncidentEntity& incident) {
    const std::int32_t remaining = RemainingSeconds(incident, _clock.Timestamp());
    // The text is looked up here and copied into an own string, while the label, caption and
    // button below are given their keys.
    const std::string description(_localization.Find(K::FailDescription).View());

    _popup.Create();
    IconPopupBlockBuilderExtension::AddIcon(_popup, EIconBlockPosition::TopCenter)
        .SetIcon(incident.hasIconId() ? incident.iconId().Value : std::string())
        .SetColor(White)
        .SetSize(EIconPopupLabelSize::Small)
        .SetIconSize(EIconPopupIconSize::x380);
    AddSticker(_popup, _style);
    LabelPopupBlockBuilderExtension::AddLabel(_popup, ETextBlockPosition::TopMiddleCenter).SetLabel(K::Name);
    LabelPopupBlockBuilderExtension::AddLabel(_popup, ETextBlockPosition::MiddleCenterCaption).SetLabel(K::Finish);
    TimerPopupBlockBuilderExtension::AddTimer(_popup, ETimerBlockPosition::MiddleBottom)
        .SetDescription(description, true)
        .SetLabel(K::NextIncident, false)
        .SetTime(remaining);
    ButtonPopupBlockBuilderExtension::AddButton(_popup, EPopupButtonType::Button, EButtonBlockPosition::Bottom)
        .SetLabel(K::Good, false);
    BackgroundBlockBuilderExtension::AddBackground(_popup);
    _popup.Flush(false, false);
}

// The collector gathers incidents whose result type changes, whatever the new value; Filter then
// sorts out the ones that concern this notice.
ConvoyMapFailByTimePopupSystem::ConvoyMapFailByTimePopupSystem(::Shared::IncidentContextProvider& incidents,
                                                               ConvoyMapFailByTimePopupBuilder& builder)
    : AReactiveSystem(incidents.Context().CreateCollector(IncidentMatcher::IncidentResultType())), _builder(builder) {}

// The result type also changes to FailedCondition and back to None during a convoy, and those
// changes must not show the out-of-time notice. The value is read at filter time, so a result
// replaced in the meantime is judged by its latest value.
bool ConvoyMapFailByTimePopupSystem::Filter(IncidentEntity* entity) {
    return entity->hasIncidentResultType() && entity->incidentResultType().Value == EIncidentResultType::Time &&
           IsEscort(*entity);
}

void ConvoyMapFailByTimePopupSystem::React(std::vector<IncidentEntity*>& entities) {
    for (IncidentEntity* incident : entities) _builder.BuildFailPopup(*incident);
}

} // namespace Ecs::Incidents
