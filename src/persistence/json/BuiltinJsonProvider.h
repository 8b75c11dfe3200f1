#pragma once

#include "persistence/json/IJsonProvider.h"
#include "platform/di/Injection.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>

namespace Zelk::DataService {

// Compact JSON text (no line breaks or indentation); stateless, so one instance serves every store.
class BuiltinJsonProvider final : public IJsonProvider {
public:
    using Injection = Platform::Di::Interfaces<IJsonProvider>;

    std::string Dump(const nlohmann::json& value) const override;
    nlohmann::json Parse(std::string_view value) const override;
    std::string DumpOrdered(const nlohmann::ordered_json& value) const override;
    nlohmann::ordered_json ParseOrdered(std::string_view value) const override;
};

} // namespace Zelk::DataService
