#pragma once

#include "world/stations/keys/StationId.h"
#include "world/structures/keys/EStructureStage.h"

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace Stations {

enum class EStructureStageParameter : std::int32_t {
    Durability = 0,
    Capacity = 1,
    PersonalName = 2,
    AdsFree = 3,
};

// The parameter's name, as its localization keys carry it; empty for a value outside the list.
constexpr std::string_view NameOf(EStructureStageParameter parameter) {
    switch (parameter) {
    case EStructureStageParameter::Durability:
        return "Durability";
    case EStructureStageParameter::Capacity:
        return "Capacity";
    case EStructureStageParameter::PersonalName:
        return "PersonalName";
    case EStructureStageParameter::AdsFree:
        return "AdsFree";
    }
    return {};
}

// A number when Value is not 0; otherwise a yes/no switch read from IsActive.
struct EnhanceParameter {
    EStructureStageParameter Parameter{};
    std::int32_t Value{};
    bool IsActive{};

    bool IsNumber() const { return Value != 0; }
    bool IsBoolean() const { return Value == 0; }
};

// The parameters a station has at one stage.
struct Enhance {
    ::Ecs::Structures::EStructureStage Type{};
    std::vector<EnhanceParameter> Parameters;

    std::pair<bool, EnhanceParameter> FindParameter(EStructureStageParameter parameter) const {
        for (const EnhanceParameter& each : Parameters)
            if (each.Parameter == parameter) return {true, each};
        return {false, EnhanceParameter{}};
    }
};

// A station's stages, from the products table.
struct StationEnhanceEntry {
    StationId Building{};
    std::vector<Enhance> Enhances;

    std::pair<bool, Enhance> FindEnhance(::Ecs::Structures::EStructureStage stage) const {
        for (const Enhance& each : Enhances)
            if (each.Type == stage) return {true, each};
        return {false, Enhance{}};
    }
};

} // namespace Stations
