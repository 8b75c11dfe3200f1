#pragma once

#include "persistence/json/IJsonProvider.h"
#include "platform/core/Exception.h"
#include "platform/di/Injection.h"

namespace Zelk::DataService {

// Compact JSON text (no line breaks or indentation); stateless, so one instance serves every store.
class BuiltinJsonProvider final : public IJsonProvider {
public:
    using Injection = Platform::Di::Injection<Platform::Di::Interfaces<IJsonProvider>>;

protected:
    std::string Dump(const nlohmann::json& value) const override { return value.dump(); }

    nlohmann::json Parse(std::string_view value) const override {
        try {
            return nlohmann::json::parse(value);
        } catch (const nlohmann::json::exception& error) {
            throw Platform::DataException(std::string("[BuiltinJsonProvider] Not JSON: ") + error.what());
        }
    }
};

} // namespace Zelk::DataService
