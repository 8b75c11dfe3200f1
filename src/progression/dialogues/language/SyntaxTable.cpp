/*
 * Gives a scope kind its text name, with "Unknown" for a value outside the enumerators.
 */
#include "progression/dialogues/language/SyntaxTable.h"

namespace Orvantis::Languages::Common {

std::string_view ToString(ScopeKind kind) {
    switch (kind) {
    case ScopeKind::None:
        return "None";
    case ScopeKind::Open:
        return "Open";
    case ScopeKind::Close:
        return "Close";
    }
    return "Unknown";
}

} // namespace Orvantis::Languages::Common
