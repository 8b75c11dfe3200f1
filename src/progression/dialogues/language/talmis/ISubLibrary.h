#pragma once

#include "progression/dialogues/language/talmis/Value.h"

#include <string>
#include <vector>

namespace Orvantis::Languages {

// A group of verbs answered as a whole; the verb library asks these before its own verbs.
class ISubLibrary {
public:
    virtual ~ISubLibrary() = default;

    virtual bool Has(const std::string& name) const = 0;
    virtual Talmis::Value Execute(const std::string& name, const std::vector<Talmis::Value>& values) = 0;
};

} // namespace Orvantis::Languages
