#pragma once

#include "progression/dialogues/language/talmis/Value.h"

#include <string>

namespace Orvantis::Languages::Talmis {

// The scoped variable store scripts read and write. The name-only operations work on the current scope,
// which SetScope makes.
class ITalmisValueDatabase {
public:
    virtual ~ITalmisValueDatabase() = default;

    virtual void SetScope(const std::string& scope) = 0;
    virtual void AddScope(const std::string& scope) = 0;
    virtual void Set(const std::string& name, Value value) = 0;
    virtual void Set(const std::string& scopeId, const std::string& name, Value value) = 0;
    virtual Value Get(const std::string& name) const = 0;
    virtual Value Get(const std::string& scopeId, const std::string& name) const = 0;
    virtual bool Has(const std::string& name) const = 0;
    virtual bool Has(const std::string& scopeId, const std::string& name) const = 0;
};

} // namespace Orvantis::Languages::Talmis
