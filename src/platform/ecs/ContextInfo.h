#pragma once

#include <string>
#include <typeinfo>
#include <vector>

namespace Platform::Ecs {

// What a context tells about itself in diagnostics: its name and, per component index, the
// component's name and C++ type.
struct ContextInfo {
    std::string name;
    std::vector<std::string> componentNames;
    std::vector<const std::type_info*> componentTypes;
};

} // namespace Platform::Ecs
