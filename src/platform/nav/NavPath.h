#pragma once

#include "platform/math/Vector3.h"
#include "platform/nav/NavNode.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Platform::Nav {

class NavPath;

// Where a path goes back once it is Returned and nobody claims it.
class APathPool {
public:
    virtual ~APathPool() = default;
    virtual void Recycle(NavPath& path) = 0;

protected:
    APathPool() = default;
};

enum class EPathState : std::uint8_t { Created, PathQueue, Processing, ReturnQueue, Returned };

// A point-to-point path request and its result. Taken from a pool, set up, claimed by whoever
// keeps it, started on the service, polled until Returned, read, and released by its claimants.
class NavPath {
public:
    virtual ~NavPath() = default;
    NavPath(const NavPath&) = delete;
    NavPath& operator=(const NavPath&) = delete;

    // A request from start to end; the requested points are kept as given.
    void Setup(const Vector3& start, const Vector3& end);

    EPathState PipelineState() const { return _state; }
    bool IsDone() const { return _state == EPathState::Returned; }
    bool error() const { return _error; }
    const std::string& errorLog() const { return _errorLog; }

    const Vector3& originalStartPoint() const { return _originalStart; }
    const Vector3& originalEndPoint() const { return _originalEnd; }
    const Vector3& startPoint() const { return _startPoint; }
    const Vector3& endPoint() const { return _endPoint; }
    const NodeHandle& startNode() const { return _startNode; }
    const NodeHandle& endNode() const { return _endNode; }

    // The nodes the search went through, in order, and the final points (rewritten by modifiers).
    std::vector<NodeHandle>& path() { return _nodes; }
    const std::vector<NodeHandle>& path() const { return _nodes; }
    std::vector<Vector3>& vectorPath() { return _points; }
    const std::vector<Vector3>& vectorPath() const { return _points; }

    // Claims keep a Returned path from its pool. Release by a claimant that holds no claim throws.
    void Claim(const void* claimant);
    void Release(const void* claimant);
    std::size_t ClaimCount() const { return _claims.size(); }

protected:
    NavPath() = default;
    // Run after the path's own reset, when it is taken again from its pool.
    virtual void OnReset() {}

private:
    friend class NavigationService;
    template <typename T>
    friend class PathPool;

    void Reset();
    void Fail(std::string message);
    void MaybeRecycle();

    APathPool* _pool = nullptr; // not owned; the pool outlives its paths
    EPathState _state = EPathState::Created;
    bool _error = false;
    bool _pooled = false;
    std::string _errorLog;
    Vector3 _originalStart;
    Vector3 _originalEnd;
    Vector3 _startPoint;
    Vector3 _endPoint;
    NodeHandle _startNode;
    NodeHandle _endNode;
    std::vector<NodeHandle> _nodes;
    std::vector<Vector3> _points;
    std::vector<const void*> _claims;
    std::uint64_t _searchId = 0;
};

// Paths of one type (the game's own path type derives from NavPath), reused once released.
template <typename T>
class PathPool final : public APathPool {
    static_assert(std::is_base_of_v<NavPath, T>, "pooled paths derive from NavPath");

public:
    PathPool() = default;
    PathPool(const PathPool&) = delete;
    PathPool& operator=(const PathPool&) = delete;

    // A reset path; made when none is free.
    T& Get() {
        T* path = nullptr;
        if (!_free.empty()) {
            path = _free.back();
            _free.pop_back();
        } else {
            _all.push_back(std::make_unique<T>());
            path = _all.back().get();
            static_cast<NavPath&>(*path)._pool = this;
            _free.reserve(_all.size());
        }
        static_cast<NavPath&>(*path).Reset();
        return *path;
    }

    std::size_t TotalCreated() const { return _all.size(); }
    std::size_t FreeCount() const { return _free.size(); }

    void Recycle(NavPath& path) override { _free.push_back(static_cast<T*>(&path)); }

private:
    std::vector<std::unique_ptr<T>> _all;
    std::vector<T*> _free;
};

} // namespace Platform::Nav
