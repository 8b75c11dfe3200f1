#pragma once

#include "platform/nav/ListPool.h"
#include "platform/nav/NavCache.h"
#include "platform/nav/NavCutBehaviour.h"
#include "platform/nav/NavGraph.h"
#include "platform/nav/NavNode.h"
#include "platform/nav/NavPath.h"
#include "platform/nav/NavSettings.h"
#include "platform/physics/Bounds.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Engine {
class SceneHost;
}
namespace Platform::Physics {
class LayerTable;
}

namespace Platform::Nav {

struct NavCounters {
    std::uint64_t nearestQueries = 0;
    std::uint64_t linecasts = 0;
    std::uint64_t searches = 0;
    std::uint64_t expandedNodes = 0;
    std::uint64_t restartedSearches = 0;
};

// One part of a path between off-mesh links; this mesh has no links, so a path is one part.
struct PathPart {
    std::size_t startIndex = 0;
    std::size_t endIndex = 0;
    bool isLink = false;
};

// The path-finding service: graphs built from the scene's walkable surfaces and obstacle colliders,
// queued changes and path searches applied once per frame by Step, and the queries of walkable
// space. Queries answer on the graphs as the last step left them. Main thread only.
class NavigationService : public INavCutListener {
public:
    NavigationService(const Engine::SceneHost& host, const Physics::LayerTable& layers, NavSettings settings = {});
    virtual ~NavigationService();
    NavigationService(const NavigationService&) = delete;
    NavigationService& operator=(const NavigationService&) = delete;

    // Graph 0 is the scene's navigation mesh; more graphs take the walkable surfaces that name them.
    std::int32_t AddGraph(const NavSettings& settings);
    std::size_t GraphCount() const { return _graphs.size(); }
    const NavGraph& Graph(std::int32_t index) const;

    // Changes, queued and applied at the next step in request order.
    // Rebuilds the tiles the box touches from the sources as they are then.
    void UpdateGraphs(const Physics::Bounds& bounds);
    // Rebuilds every graph.
    void Scan();
    // The boxes of the graph updates queued for the next step, in request order.
    void PendingUpdates(std::vector<Physics::Bounds>& out) const;
    // Checks a cache and queues its graphs; a bad cache is logged, refused, and the graphs stay.
    [[nodiscard]] bool LoadCache(std::string_view text);
    [[nodiscard]] bool LoadCacheFile(const std::string& path);
    // Queues graphs already checked by the cache reader, for a caller that reports its own errors.
    void LoadCache(NavCacheData data);
    // The settings and the triangles of every graph as they would be built now.
    std::string SaveCache() const;

    // Once per frame: applies the queued changes, then runs the searches in start order (within
    // the budget) and returns the finished ones.
    void Step();
    // Search iterations per step; 0 runs every search to its end.
    void SearchBudget(std::int32_t iterations) { _searchBudget = iterations < 0 ? 0 : iterations; }

    // Grows with every step that changed the graphs: every query answers as it did while it stays.
    std::uint64_t Version() const { return _epoch; }

    // Queries.
    virtual NNInfo GetNearest(const Vector3& position, const NNConstraint& constraint = NNConstraint::Default());
    bool IsValid(const NodeHandle& node) const;
    // -1 for a missing node.
    std::int32_t GraphOf(const NodeHandle& node) const { return IsValid(node) ? node.graph : -1; }
    bool GetCorners(const NodeHandle& node, std::array<Vector3, 3>& corners) const;
    std::optional<Vector3> Position(const NodeHandle& node) const;
    std::uint32_t Area(const NodeHandle& node) const;
    // Both nodes present and in one connected area.
    bool IsPathPossible(const NodeHandle& a, const NodeHandle& b) const;
    // Casts from start to end over the graph of the start node (hint, or the node nearest to
    // start). True when the line hits the mesh boundary; hit, when given, gets the obstacle.
    bool Linecast(const Vector3& start, const Vector3& end, const NodeHandle& hint = {}, GraphHitInfo* hit = nullptr);

    // Path helpers of the modifiers.
    // Each segment into parts equal parts: the start of each part, then the last point.
    static void Subdivide(const std::vector<Vector3>& points, std::vector<Vector3>& out, std::int32_t parts);
    static void SplitIntoParts(const NavPath& path, std::vector<PathPart>& parts);
    // The portal edges between consecutive nodes, seen walking along them; false when nodes do
    // not touch or are missing.
    bool GetPortals(const std::vector<NodeHandle>& nodes, std::vector<Vector3>& left,
                    std::vector<Vector3>& right) const;
    // The shortest line from start to end through the nodes (Detour's straight path).
    bool Funnel(const std::vector<NodeHandle>& nodes, const Vector3& start, const Vector3& end,
                std::vector<Vector3>& out, bool splitAtEveryPortal = false) const;

    // Requests.
    // Appends the path to the search queue; it is Returned at a later step.
    void StartPath(NavPath& path);
    std::size_t PendingPaths() const { return _queue.size(); }
    ListPool& Lists() { return _lists; }
    const NavCounters& Counters() const { return _counters; }

    // Cuts.
    void OnCutChanged(NavCutBehaviour& cut) override;
    void OnCutRemoved(NavCutBehaviour& cut) override;

protected:
    // A test double may keep a search from running.
    virtual bool HoldSearch(const NavPath& path) const;
    // Ends a pending path now with the given points, or failed.
    void CompletePath(NavPath& path, const std::vector<Vector3>& points, bool failed);

private:
    struct Change {
        enum class EKind : std::uint8_t { Update, Scan, Load, Cut };
        EKind kind = EKind::Update;
        Physics::Bounds bounds;
        NavCutBehaviour* cut = nullptr;
        std::shared_ptr<NavCacheData> cache;
    };

    // A nearest-node answer with its question, while the graphs stay as they were (epoch; 0 for
    // none yet).
    struct RememberedNearest {
        std::uint64_t epoch = 0;
        std::array<std::uint32_t, 3> position{}; // bit by bit
        std::uint32_t graphs = 0;                // of those there are, the ones that may answer
        bool constrainDistance = false;
        bool constrainArea = false;
        std::uint32_t area = 0;
        NNInfo answer;

        bool SameQuestion(const RememberedNearest& other) const {
            return epoch == other.epoch && position == other.position && graphs == other.graphs &&
                   constrainDistance == other.constrainDistance && constrainArea == other.constrainArea &&
                   area == other.area;
        }
    };

    NNInfo FindNearest(const Vector3& position, const NNConstraint& constraint) const;
    [[nodiscard]] bool QueueLoad(Platform::Result<NavCacheData> data);
    void ApplyChanges();
    void CollectSources(const NavGraph& graph, NavSources& out) const;
    void Rebuild(NavGraph& graph, const std::optional<Physics::Bounds>& box);
    void RunSearches();
    [[nodiscard]] bool BeginSearch(NavPath& path);
    void FinishSearch(NavPath& path, const NavGraph& graph);
    void Return(NavPath& path);
    NavGraph* GraphFor(const NodeHandle& node) const;

    const Engine::SceneHost& _host;
    const Physics::LayerTable& _layers;
    std::vector<std::unique_ptr<NavGraph>> _graphs;
    std::vector<Change> _changes;
    std::vector<NavCutBehaviour*> _cuts; // registered, not owned
    std::vector<NavPath*> _queue;        // started, in start order; not owned
    std::vector<std::uint32_t> _pathBuffer;
    NavSources _sources;
    ListPool _lists;
    NavCounters _counters;
    std::int32_t _searchBudget = 0;
    std::uint64_t _epoch = 1;        // grows with every applied change
    NavPath* _running = nullptr;     // the search that holds the query's sliced state
    std::uint64_t _runningEpoch = 0; // epoch the running search started in
    // The last few answers: callers ask again about a point they just asked about (a wall cast's
    // start for every slide, the snap after a clear cast), and every answer is a pure function of
    // the question and the graphs.
    std::array<RememberedNearest, 4> _nearest{};
    std::size_t _nextNearest = 0;
};

} // namespace Platform::Nav
