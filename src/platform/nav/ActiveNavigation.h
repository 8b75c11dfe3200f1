#pragma once

#include <cstdint>

namespace Platform::Nav {

class NavigationService;

// The path-finding service of the location being played, for code that asks "the active one":
// the owner of the service sets it and clears it before the service goes. Not owned.
class ActiveNavigation {
public:
    NavigationService* Service() const { return _service; }
    void Service(NavigationService* service) {
        _service = service;
        ++_serial;
    }
    // Grows with every service set, so answers remembered from one service never pass for those
    // of the next, even one made where the last one was.
    std::uint64_t Serial() const { return _serial; }

private:
    NavigationService* _service = nullptr;
    std::uint64_t _serial = 0;
};

} // namespace Platform::Nav
