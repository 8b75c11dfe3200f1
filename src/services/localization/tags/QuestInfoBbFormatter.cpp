/*
 * Writes the [Incident:.../] tags from the live game state: the name of the player's location, or
 * the number of nests the incident there asks for. The nest count follows a chain from location to
 * map entity, incident, quest and conditions, and a gap anywhere in it ends in the NoData text.
 */
#include "services/localization/tags/QuestInfoBbFormatter.h"

#include "ecs/Incident/IncidentContext.h"
#include "ecs/Incident/IncidentEntity.h"
#include "ecs/Map/MapContext.h"
#include "ecs/Shared/SharedContextExtensions.h"

#include <cmath>
#include <limits>

namespace Zelk::BbCode {

std::optional<std::string> IncidentQuests::QuestOf(IncidentEntity& incident) const {
    // The component is tested first, so an incident without a quest gives nullopt and quest() is
    // not called.
    if (!incident.hasQuest()) return std::nullopt;
    return incident.quest().Id.Value();
}

bool QuestInfoBbFormatter::Accepts(const BbTag& tag) const {
    return tag.IsVoid && (tag.Tag == "Incident" || tag.Tag == "incident");
}

void QuestInfoBbFormatter::Void(const BbCodeText&, std::string& builder, const BbTag& tag) {
    if (EqualsIgnoreCase(tag.Argument, "Location")) {
        const std::string key = "Map." + Ecs::Shared::SharedContextExtensions::GetPlayerLocation(_shared).Value();
        builder.append(_localization.Find(key).View());
    } else if (EqualsIgnoreCase(tag.Argument, "Nests")) {
        AppendNests(builder);
    } else {
        // A wrong argument shows up in the displayed text itself, since Accepts has already
        // claimed the tag.
        builder.append("Incorrect tag");
    }
}

// Converting an out-of-range or NaN double to an integer is undefined in C++, so those cases are
// settled before the cast. 3.9 gives 3, -3.9 gives -3 and 1e12 gives 2147483647.
std::int32_t QuestInfoBbFormatter::Count(double demand) {
    // NaN fails both comparisons below and would otherwise reach the cast.
    if (std::isnan(demand)) return 0;
    if (demand >= static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (demand <= static_cast<double>(std::numeric_limits<std::int32_t>::min())) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(demand);
}

void QuestInfoBbFormatter::AppendNests(std::string& builder) {
    const std::string location = Ecs::Shared::SharedContextExtensions::GetPlayerLocation(_shared).Value();
    MapEntity* place = GetEntityWithName(_map, location);
    IncidentEntity* incident =
        place && place->hasIncident() ? GetEntityWithIncidentId(_incident, place->incident().Id) : nullptr;
    // Each step yields null or nullopt when the one before it did, so a single test of conditions
    // covers the whole chain.
    const std::optional<std::string> quest = incident ? _quests.QuestOf(*incident) : std::nullopt;
    const std::vector<QuestCondition>* conditions = quest ? _questDatabase.Find(*quest) : nullptr;
    if (conditions && _shared.hasScene()) {
        // With "Forest" as the current scene the key is "Player.Kill.TargetType.Forest.Nest".
        const std::string key = "Player.Kill.TargetType." + _shared.scene().Current.Value() + ".Nest";
        for (const QuestCondition& condition : *conditions) {
            // The first condition with this key decides; later ones are not added up.
            if (condition.Key == key) {
                builder.append(std::to_string(Count(condition.Demand)));
                return;
            }
        }
    }
    builder.append(NoData);
}

} // namespace Zelk::BbCode
