#pragma once

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <string>
#include <typeinfo>

namespace Platform {

// The readable full name of a dynamic type ("Zelk::Statistics::QuestListener"), for messages that
// name an object by its class; the compiler's mangled name when it can't be read.
inline std::string TypeText(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                         &std::free);
    return status == 0 && readable ? std::string(readable.get()) : std::string(type.name());
}

} // namespace Platform
