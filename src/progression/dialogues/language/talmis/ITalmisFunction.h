#pragma once

#include "progression/dialogues/language/talmis/Value.h"

#include <string>
#include <vector>

namespace Orvantis::Languages::Talmis {

// A verb: the word a script calls it by (matched exactly) and what it does with the arguments.
class ITalmisFunction {
public:
    virtual ~ITalmisFunction() = default;

    virtual const std::string& Name() const = 0;
    virtual Value Execute(const std::vector<Value>& values) = 0;
};

} // namespace Orvantis::Languages::Talmis
