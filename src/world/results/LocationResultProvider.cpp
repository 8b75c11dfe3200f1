#include "world/results/LocationResultProvider.h"

#include "core/strings/StringExtensions.h"
#include "ecs/Map/MapContext.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedContextExtensions.h"
#include "platform/core/Exception.h"
#include "platform/ecs/EntityIndex.h"
#include "services/logging/D.h"

#include <string>

namespace Saves {

namespace {

using Ecs::Incidents::EIncidentType;
using Ecs::Maps::EMapPointType;
using Type = ELocationResultParameterType;

std::string PointTypeName(EMapPointType type) {
    switch (type) {
    case EMapPointType::Location:
        return "Location";
    case EMapPointType::Point:
        return "Point";
    case EMapPointType::Path:
        return "Path";
    case EMapPointType::Raid:
        return "Raid";
    case EMapPointType::None:
        return "None";
    }
    return std::to_string(static_cast<std::int32_t>(type));
}

} // namespace

const char* ToString(ELocationResultParameterType type) {
    switch (type) {
    case Type::EnemyKills:
        return "EnemyKills";
    case Type::EnemyTriggered:
        return "EnemyTriggered";
    case Type::Stealth:
        return "Stealth";
    case Type::LootFound:
        return "LootFound";
    case Type::LocationExplored:
        return "LocationExplored";
    case Type::ForceValue:
        return "ForceValue";
    case Type::HostKilled:
        return "HostKilled";
    case Type::DoorsOpened:
        return "DoorsOpened";
    case Type::ChestsOpened:
        return "ChestsOpened";
    case Type::RaidEnemyKills:
        return "RaidEnemyKills";
    case Type::IncidentQuestProgress:
        return "IncidentQuestProgress";
    case Type::NestDestroyed:
        return "NestDestroyed";
    case Type::EnemyKilledCount:
        return "EnemyKilledCount";
    }
    return "Unknown";
}

std::vector<ELocationResultParameterType> LocationResultProvider::GetResultList() {
    return GetResultList(GetLocationType());
}

std::vector<ELocationResultParameterType> LocationResultProvider::GetResultList(ELocationResultType type) {
    switch (type) {
    case ELocationResultType::Regular:
    case ELocationResultType::Arena:
    case ELocationResultType::MutantAttack:
        return {Type::EnemyKills, Type::Stealth, Type::LootFound, Type::LocationExplored};
    case ELocationResultType::Raid:
        return {Type::HostKilled, Type::RaidEnemyKills, Type::DoorsOpened, Type::ChestsOpened};
    case ELocationResultType::Nest:
        return {Type::NestDestroyed, Type::EnemyKilledCount, Type::LootFound, Type::LocationExplored};
    case ELocationResultType::Convoy:
        return {Type::IncidentQuestProgress, Type::EnemyKills, Type::LootFound, Type::LocationExplored};
    default:
        throw Platform::Exception("[LocationResultProvider] No result list for the location type " +
                                  std::to_string(static_cast<std::int32_t>(type)));
    }
}

ELocationResultType LocationResultProvider::GetLocationType() {
    const std::string location = Ecs::Shared::SharedContextExtensions::GetPlayerLocation(_shared.Context()).Value();
    const auto& points = GetEntitiesWithLocation(_map.Context(), Plan::LocationId(location));
    MapEntity* point = points.Count() > 0 ? *points.begin() : nullptr;
    if (point == nullptr) throw Platform::Exception("[LocationResultProvider] No map entity for " + location);

    ELocationResultType type = ELocationResultType::None;
    const EMapPointType pointType = point->hasMapPointType() ? point->mapPointType().Type : EMapPointType::None;
    switch (pointType) {
    case EMapPointType::Location:
    case EMapPointType::Point:
    case EMapPointType::Path:
        type = ELocationResultType::Regular;
        break;
    case EMapPointType::Raid:
        type = ELocationResultType::Raid;
        break;
    default:
        D::Error("[LocationResultProvider]",
                 Zelk::Extensions::StringExtensions::FormatFrom("No results for type [{0}]", PointTypeName(pointType)));
        break;
    }

    if (const std::optional<ActiveIncident> incident = _incidents.FindActiveIncident(location)) {
        switch (incident->Type) {
        case EIncidentType::Nest:
            type = ELocationResultType::Nest;
            break;
        case EIncidentType::Escort:
            type = ELocationResultType::Convoy;
            break;
        case EIncidentType::MutantAttack:
            type = ELocationResultType::MutantAttack;
            break;
        default:
            throw Platform::Exception("[LocationResultProvider] No result list for the incident type " +
                                      std::to_string(static_cast<std::int32_t>(incident->Type)));
        }
    }
    return type;
}

} // namespace Saves
