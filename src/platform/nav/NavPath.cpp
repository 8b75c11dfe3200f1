/*
 * Carries a path's data from request to result and uses claims to decide when it goes back to its
 * pool. The last release of a Returned path recycles it; an earlier one only drops the claim.
 */
#include "platform/nav/NavPath.h"

#include "platform/core/Exception.h"

#include <algorithm>

namespace Platform::Nav {

void NavPath::Setup(const Vector3& start, const Vector3& end) {
    _originalStart = start;
    _originalEnd = end;
    _startPoint = start;
    _endPoint = end;
}

void NavPath::Claim(const void* claimant) {
    if (claimant == nullptr) throw Exception("[NavPath] A path is claimed by someone, not by nothing");
    if (std::find(_claims.begin(), _claims.end(), claimant) != _claims.end()) {
        throw Exception("[NavPath] The path is already claimed by this claimant");
    }
    _claims.push_back(claimant);
}

void NavPath::Release(const void* claimant) {
    const auto it = std::find(_claims.begin(), _claims.end(), claimant);
    if (it == _claims.end()) {
        throw Exception("[NavPath] Release of a path by a claimant that holds no claim",
                        "release once per claim, with the object that claimed it");
    }
    // Erased first, since MaybeRecycle needs an empty list: of two claims, only the second release
    // can recycle.
    _claims.erase(it);
    MaybeRecycle();
}

void NavPath::Reset() {
    _state = EPathState::Created;
    _error = false;
    _pooled = false;
    _errorLog.clear();
    _originalStart = _originalEnd = _startPoint = _endPoint = Vector3{};
    _startNode = _endNode = NodeHandle{};
    _nodes.clear();
    _points.clear();
    _claims.clear();
    _searchId = 0;
    OnReset();
}

// Leaves the state unchanged, so an error alone does not make IsDone true.
void NavPath::Fail(std::string message) {
    _error = true;
    _errorLog = std::move(message);
    _nodes.clear();
    _points.clear();
}

void NavPath::MaybeRecycle() {
    if (_claims.empty() && _state == EPathState::Returned && !_pooled && _pool) {
        // Stays set until Reset, so one use cannot put the path on the free list twice.
        _pooled = true;
        _pool->Recycle(*this);
    }
}

} // namespace Platform::Nav
