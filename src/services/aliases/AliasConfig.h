#pragma once

#include "platform/di/Injection.h"
#include "services/aliases/IAliasFiller.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Aliases {

// The authored aliases, a settings asset; its list stays as authored after pouring.
class AliasConfig final : public Ui::IAliasFiller {
public:
    using AliasStruct = ::Aliases::AliasStruct;
    using Injection = Platform::Di::Interfaces<Ui::IAliasFiller>;

    static constexpr const char* FileName = "aliases.json";

    std::vector<AliasStruct> Aliases;

    const std::vector<AliasStruct>& GetAliases() const override { return Aliases; }
    void Clear() override {}

    // [{"Key", "Value", "Type"}]: Key and Value not empty, Type the spaces' flags (0 to 7). Throws
    // Platform::DataException naming the file, the record and the field at the first fault.
    static std::shared_ptr<AliasConfig> Read(const nlohmann::json& document, const std::string& fileName);
};

} // namespace Aliases
