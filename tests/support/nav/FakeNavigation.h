#pragma once

#include "platform/nav/NavigationService.h"

#include <optional>
#include <vector>

namespace Support::Nav {

namespace Nav = Platform::Nav;

// The real service with controls for tests of its callers: searches can be held until released,
// a pending path finished with given points or as failed, and the nearest-node answer forced.
class FakeNavigationService final : public Nav::NavigationService {
public:
    using Nav::NavigationService::NavigationService;

    void HoldSearches(bool hold) { _hold = hold; }
    void Finish(Nav::NavPath& path, const std::vector<Platform::Vector3>& points) { CompletePath(path, points, false); }
    void Fail(Nav::NavPath& path) { CompletePath(path, {}, true); }
    // Every nearest-node query answers this until cleared with std::nullopt.
    void ForceNearest(std::optional<Nav::NNInfo> answer) { _forced = answer; }

    Nav::NNInfo GetNearest(const Platform::Vector3& position,
                           const Nav::NNConstraint& constraint = Nav::NNConstraint::Default()) override {
        if (_forced) return *_forced;
        return Nav::NavigationService::GetNearest(position, constraint);
    }

protected:
    bool HoldSearch(const Nav::NavPath&) const override { return _hold; }

private:
    bool _hold = false;
    std::optional<Nav::NNInfo> _forced;
};

} // namespace Support::Nav
