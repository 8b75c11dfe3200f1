/*
 * Empties both registration maps, leaving instances already handed to containers held, and words
 * the error for a duplicate registration.
 */
#include "debug/testscene/ResourceSubstitute.h"

namespace InjectionUtil::Test::Extensions {

void ResourceSubstitute::Clear() {
    SubstituteType.clear();
    SubstituteData.clear();
}

std::string ResourceSubstitute::Twice(const char* what, std::type_index type) {
    return std::string("[ResourceSubstitute] a substitute ") + what + " for [" + type.name() + "] is already there";
}

} // namespace InjectionUtil::Test::Extensions
