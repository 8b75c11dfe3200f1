#pragma once

namespace Platform::Nav {

class NavigationService;

// The path-finding service of the location being played, for code that asks "the active one":
// the owner of the service sets it and clears it before the service goes. Not owned.
class ActiveNavigation {
public:
    NavigationService* Service() const { return _service; }
    void Service(NavigationService* service) { _service = service; }

private:
    NavigationService* _service = nullptr;
};

} // namespace Platform::Nav
