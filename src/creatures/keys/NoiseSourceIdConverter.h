#pragma once

#include "creatures/keys/NoiseSourceId.h"
#include "platform/core/Exception.h"
#include "platform/core/Result.h"

#include <nlohmann/json.hpp>

#include <string>
#include <type_traits>

namespace Ecs::Games {

// Reads a noise-source id from an item table: a string, or an object with a single property that
// holds the string (the form older tables wrote). Anything else is refused, never skipped over.
// Ids are only read: writing one this way is not supported.
class NoiseSourceIdConverter {
public:
    template <class T>
    static constexpr bool CanConvert() {
        return std::is_same_v<T, NoiseSourceId>;
    }

    static Platform::Result<NoiseSourceId> ReadJson(const nlohmann::json& value) {
        if (value.is_string()) return NoiseSourceId(value.get<std::string>());
        if (value.is_object() && value.size() == 1 && value.begin()->is_string())
            return NoiseSourceId(value.begin()->get<std::string>());
        return Platform::Fail("expected a noise source id (a string, or an object with one property holding one), "
                              "found " +
                              value.dump());
    }

    [[noreturn]] static void WriteJson(const NoiseSourceId&) {
        throw Platform::Exception("NoiseSourceIdConverter only reads noise source ids");
    }
};

} // namespace Ecs::Games
