/*
 * Stores a verb's script name, which the derived constructor hands up once; Name is final, so no
 * verb can answer differently later.
 */
#pragma once

#include "progression/dialogues/language/talmis/ITalmisFunction.h"

#include <string>
#include <utility>

namespace Dialogs {

// A verb under a fixed name.
class ATalmisFunction : public Orvantis::Languages::Talmis::ITalmisFunction {
public:
    const std::string& Name() const final { return _name; }

protected:
    explicit ATalmisFunction(std::string name) : _name(std::move(name)) {}

private:
    std::string _name;
};

} // namespace Dialogs
