/*
 * Changes incidents in two ways: IncidentsCheats acts on the first one that qualifies or on the
 * whole group, while IncidentSeparateCheats fills a popup with a row of buttons for each incident.
 * Both walk a copied entity list and then write components or flags. Where an incident has a
 * quest, winning goes through that quest and the incident's own state is not written here. The
 * colours in a row are fixed when the row is built, but Win and Lose check again when pressed that
 * the incident is running.
 */
#include "debug/cheats/world/IncidentCheats.h"

#include "debug/cheats/CheatDrawers.h"
#include "debug/cheats/CheatsPopup.h"
#include "ecs/Incident/IncidentContext.h"
#include "ecs/Incident/IncidentMatcher.h"
#include "ecs/ProjectContextProviders.h"
#include "persistence/dataservice/IDataService.h"
#include "platform/ecs/EntityIndex.h"
#include "progression/incidents/IncidentContextExtensions.h"
#include "progression/quests/QuestContextProvider.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "world/map/TravelRecords.h"

#include <string>
#include <utility>
#include <vector>

namespace Ui::Cheats {

using Ecs::Incidents::EIncidentState;
using Ecs::Incidents::EIncidentType;

namespace IncidentCheatsRows {

constexpr Platform::Color Yellow{1.0f, 0.922f, 0.016f, 1.0f};
// Used for a button whose action had nothing to act on when its row was built.
constexpr Platform::Color Grey{0.5f, 0.5f, 0.5f, 1.0f};
constexpr Platform::Color StartBlue{0.1f, 0.5f, 1.0f, 1.0f};
constexpr Platform::Color Violet{0.5f, 0.1f, 1.0f, 1.0f};
constexpr Platform::Color Green{0.0f, 1.0f, 0.0f, 1.0f};
constexpr Platform::Color Red{1.0f, 0.0f, 0.0f, 1.0f};

// Requires both components, so code that walks this group may read incidentState() without asking
// for it first. The matcher is built on the first call and shared by later ones.
const Platform::Ecs::Matcher& Tracked() {
    static const Platform::Ecs::Matcher matcher =
        Platform::Ecs::Matcher().AllOf({IncidentComponentsLookup::IncidentId, IncidentComponentsLookup::IncidentState});
    return matcher;
}

// The group's entities copied, so an action that changes a component cannot disturb the walk.
std::vector<IncidentEntity*> Entities(IncidentContext& context, const Platform::Ecs::Matcher& matcher) {
    const auto& entities = context.GetGroup(matcher).GetEntities();
    return {entities.begin(), entities.end()};
}

// Null means either that the incident has no quest or that no quest entity carries its id, so
// callers must test the result.
QuestEntity* QuestOf(Ecs::Quests::QuestContextProvider& quests, const IncidentEntity& incident) {
    if (!incident.hasQuest()) return nullptr;
    return GetEntityWithQuestId(quests.Context(), incident.quest().Id);
}

} // namespace IncidentCheatsRows

// The state is tested first because the popup also lists incidents matched by id alone; one
// without a state counts as not running. Cooldown and Success are not running either.
bool IsRunning(const IncidentEntity& incident) {
    if (!incident.hasIncidentState()) return false;
    const EIncidentState state = incident.incidentState().Current;
    return state == EIncidentState::Started || state == EIncidentState::InProgress || state == EIncidentState::Dropped;
}

void IncidentsCheats::Create(CheatPanelDrawer& drawer) {
    drawer.BeginFolder("Incidents", "Incident.Nest");
    drawer.BeginHorizontalGroup("IncidentsGroup");
    drawer.BuildButton([this] { RemoveConditions(); }).SetLabel("Remove\nconditions").SetFontSize(20).Apply();
    drawer.BuildButton([this] { Complete(); }).SetLabel("Complete").SetFontSize(20).Apply();
    drawer.BuildButton([this] { Fail(); }).SetLabel("Fail").SetFontSize(20).Apply();
    drawer.BuildButton([this] { ResetCooldown(); }).SetLabel("Reset\ncooldown").SetFontSize(20).Apply();
    drawer.EndGroup();
    drawer.BuildButton([this] { FinishPaths(); }).SetLabel("Finish Mutant Attack path").SetFontSize(24).Apply();
    drawer.EndFolder();
}

// Null when no tracked incident is running, which makes Complete and Fail do nothing.
IncidentEntity* IncidentsCheats::FirstRunning() {
    for (IncidentEntity* incident : IncidentCheatsRows::Entities(_incidents.Context(), IncidentCheatsRows::Tracked()))
        if (IsRunning(*incident)) return incident;
    return nullptr;
}

// Empties the conditions of the whole tracked group, whether or not an incident is running.
void IncidentsCheats::RemoveConditions() {
    for (IncidentEntity* incident : IncidentCheatsRows::Entities(_incidents.Context(), IncidentCheatsRows::Tracked()))
        incident->ReplaceConditions({});
}

// With a quest, only the quest is marked complete, and the early return keeps the state and result
// below from being written as well. If the quest id finds no entity, nothing changes. Without a
// quest, the incident itself is set to Success.
void IncidentsCheats::Complete() {
    IncidentEntity* incident = FirstRunning();
    if (incident == nullptr) return;
    if (incident->hasQuest()) {
        if (QuestEntity* quest = IncidentCheatsRows::QuestOf(_quests, *incident)) quest->isComplete(true);
        return;
    }
    Ecs::Incidents::IncidentContextExtensions::SetIncidentState(*incident, EIncidentState::Success);
    incident->ReplaceIncidentResult(Ecs::Incidents::EIncidentResult::Success);
}

// Writes only the timestamp; neither the state nor the result is set here.
void IncidentsCheats::Fail() {
    if (IncidentEntity* incident = FirstRunning()) incident->ReplaceTimestamp(0.0);
}

void IncidentsCheats::ResetCooldown() {
    for (IncidentEntity* incident : IncidentCheatsRows::Entities(_incidents.Context(), IncidentCheatsRows::Tracked()))
        if (incident->incidentState().Current == EIncidentState::Cooldown) {
            // Sets the cooldown to 0 and keeps the component, where the popup's button removes it.
            // The state also stays Cooldown here.
            incident->ReplaceCooldown(0);
            return;
        }
}

void IncidentsCheats::FinishPaths() {
    if (!_data.Has(MovementKey)) return;
    // This is a copy of the stored record, so the new start times count only once SetObject has
    // written it back under the same key.
    auto saves = _data.GetObject<Ecs::Maps::MovementSaves>(MovementKey);
    for (Ecs::Maps::MovementSave& save : saves.List) save.StartedAt = 0;
    _data.SetObject(MovementKey, saves);
}

void IncidentSeparateCheats::Create(CheatPanelDrawer& drawer) {
    drawer.BeginHorizontalGroup("IncidentsSeparate");
    drawer.BuildButton([this] { IncidentRows(); })
        .SetLabel("Incidents Separate")
        .SetIcon("Incident.Nest")
        .SetFontSize(28)
        .Apply();
    drawer.EndGroup();
}

void IncidentSeparateCheats::IncidentRows() {
    using namespace IncidentCheatsRows;
    // Matches on the id alone, so an incident that has no state yet still gets a row and can be
    // started from it.
    const auto& matcher = IncidentMatcher::IncidentId();
    for (IncidentEntity* incident : Entities(_incidents.Context(), matcher)) {
        const std::string& id = incident->incidentId().Id.Value();
        const bool running = IsRunning(*incident);
        // An empty list counts as no conditions, so the button turns grey after the conditions
        // were cleared and the rows rebuilt.
        const bool hasConditions = incident->hasConditions() && !incident->conditions().List.empty();
        _popup.BeginHorizontalGroup(id);
        _popup.BuildButton(nullptr).SetLabel(id + " ->").SetFontSize(23).SetColor(Yellow).Apply();
        // Runs parallel to the actions array below: entry i gives the label and colour of action
        // i. Adding or moving a button means changing both arrays in the same place, or a label
        // would run another button's action.
        const std::pair<const char*, std::pair<bool, Platform::Color>> rows[] = {
            {"Start", {!running, StartBlue}},
            {"Remove\nCooldown", {incident->hasCooldown(), Violet}},
            {"Remove\nConditions", {hasConditions, Violet}},
            {"Win", {running, Green}},
            {"Lose", {running, Red}},
        };
        // The actions run whether or not the colour says they are available.
        const std::function<void()> actions[] = {
            [this, incident] { Start(*incident); },
            [this, incident] {
                RemoveCooldown(*incident);
                _windowOpener.RootWindow();
            },
            [this, incident] {
                RemoveConditions(*incident);
                _windowOpener.RootWindow();
            },
            [this, incident] { Win(*incident); },
            [this, incident] { Lose(*incident); },
        };
        // For a running incident with no cooldown and an empty condition list, Start and both
        // Remove buttons come out grey, Win green and Lose red.
        for (std::size_t i = 0; i < std::size(rows); ++i) {
            const auto& [label, availability] = rows[i];
            _popup.BuildButton(actions[i])
                .SetLabel(label)
                .SetFontSize(27)
                .SetColor(availability.first ? availability.second : Grey)
                .Apply();
        }
        _popup.EndGroup();
    }
    // Opened after the loop, when every row has been added.
    _windowOpener.OpenWindow<CheatsPopupWindow, std::pair<std::string, std::string>>(
        {"Incidents", "Incident.Nest"}, Tarvesk::Windows::EOpenWindowType::Default);
}

// Does not touch the windows, so that Start can use it as one step; the row's button calls
// RootWindow itself.
void IncidentSeparateCheats::RemoveCooldown(IncidentEntity& incident) {
    if (incident.hasCooldown()) incident.RemoveCooldown();
}

void IncidentSeparateCheats::RemoveConditions(IncidentEntity& incident) {
    if (incident.hasConditions()) incident.ReplaceConditions({});
}

// The conditions and the cooldown go first, so neither is left on the incident when it is made
// active. There is no check for a running incident: pressing Start on one repeats the same steps.
void IncidentSeparateCheats::Start(IncidentEntity& incident) {
    RemoveConditions(incident);
    _windowOpener.RootWindow();
    RemoveCooldown(incident);
    _windowOpener.RootWindow();
    incident.isActive(true);
    _windowOpener.RootWindow();
}

void IncidentSeparateCheats::Win(IncidentEntity& incident) {
    if (!IsRunning(incident)) return;
    QuestEntity* quest = IncidentCheatsRows::QuestOf(_quests, incident);
    if (quest == nullptr) return;
    if (incident.hasIncidentType() && incident.incidentType().Type == EIncidentType::Escort) {
        // The lookup returns a group owned by the index, so its entities are copied before their
        // values are changed in the second loop.
        const auto& owned = GetEntitiesWithConditionOwner(_quests.Context(), incident.quest().Id);
        std::vector<QuestEntity*> conditions;
        for (QuestEntity* condition : owned) conditions.push_back(condition);
        for (QuestEntity* condition : conditions) {
            if (!condition->hasDemand()) continue;
            const double start = condition->hasStartValue() ? condition->startValue().Value : 0.0;
            // Progress counts from the start value, so the target is the demand on top of it: a
            // demand of 5 with a start of 12 gives 17, and without a start value it gives 5.
            condition->ReplaceValue(condition->demand().Value + start);
        }
    } else {
        quest->isComplete(true);
    }
    _windowOpener.RootWindow();
}

// A quest is required for both types, although the escort branch writes only to the incident.
// RootWindow is called before the type is looked at, so it also happens for a type that changes
// nothing.
void IncidentSeparateCheats::Lose(IncidentEntity& incident) {
    if (!IsRunning(incident) || !incident.hasQuest()) return;
    _windowOpener.RootWindow();
    if (!incident.hasIncidentType()) return;
    switch (incident.incidentType().Type) {
    case EIncidentType::Escort:
        incident.ReplaceIncidentResultType(Ecs::Incidents::EIncidentResultType::FailedCondition);
        break;
    case EIncidentType::Nest:
        if (QuestEntity* quest = IncidentCheatsRows::QuestOf(_quests, incident)) quest->isFail(true);
        break;
    default:
        // A lost mutant attack has nothing of its own to do from here.
        break;
    }
}

} // namespace Ui::Cheats
