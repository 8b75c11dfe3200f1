#pragma once

#include <exception>
#include <string>

namespace NpcTests {

// The message a call throws, or "nothing thrown".
template <class TCall>
std::string ThrownBy(TCall&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "nothing thrown";
}

} // namespace NpcTests
