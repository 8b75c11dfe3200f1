#pragma once

#include "services/aliases/EAliasType.h"

#include <string>
#include <vector>

namespace Aliases {

// One alias: every space named in Type maps Key to Value.
struct AliasStruct {
    std::string Key;
    std::string Value;
    Ui::EAliasType Type{};
};

} // namespace Aliases

namespace Ui {

// A source of aliases, poured into the alias maps once when the container's services initialize.
class IAliasFiller {
public:
    virtual ~IAliasFiller() = default;
    virtual const std::vector<Aliases::AliasStruct>& GetAliases() const = 0;
    // Its list has been poured.
    virtual void Clear() = 0;
};

} // namespace Ui
