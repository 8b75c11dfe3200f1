/*
 * Owns the navigation graphs and answers path searches and node queries on them. Scans, box
 * updates, cache loads and cut changes are only queued; Step applies them first and then spends
 * its budget on the queued paths, so the graphs don't change between the searches of a step. Each
 * applied batch raises _epoch, which restarts a search that was under way and outdates remembered
 * nearest nodes. Paths and cuts are held as plain pointers: a path has to live until Return, a cut
 * until OnCutRemoved. _sources and _pathBuffer are scratch space shared between calls.
 */
#include "platform/nav/NavigationService.h"

#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <algorithm>
#include <bit>
#include <climits>
#include <limits>

namespace Platform::Nav {

namespace {

void LogError(const std::string& text) { LogSink::Instance().Write(ELogLevel::Error, text); }

} // namespace

NavigationService::NavigationService(const Engine::SceneHost& host, const Physics::LayerTable& layers,
                                     NavSettings settings)
    : _host(host), _layers(layers) {
    if (const Result<> valid = settings.Validate(); !valid) {
        throw Exception("[NavigationService] Invalid navigation settings: " + valid.Error());
    }
    _graphs.push_back(std::make_unique<NavGraph>(0, settings));
}

NavigationService::~NavigationService() {
    // A cut that outlives the service must not report to it any more.
    for (NavCutBehaviour* cut : _cuts) cut->DetachListener();
}

std::int32_t NavigationService::AddGraph(const NavSettings& settings) {
    if (const Result<> valid = settings.Validate(); !valid) {
        throw Exception("[NavigationService] Invalid navigation settings: " + valid.Error());
    }
    // A constraint picks graphs by a 32-bit mask, one bit per index.
    if (_graphs.size() >= 32) throw Exception("[NavigationService] At most 32 graphs");
    const auto index = static_cast<std::int32_t>(_graphs.size());
    _graphs.push_back(std::make_unique<NavGraph>(index, settings));
    return index;
}

const NavGraph& NavigationService::Graph(std::int32_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= _graphs.size()) {
        throw Exception("[NavigationService] No graph " + std::to_string(index));
    }
    return *_graphs[static_cast<std::size_t>(index)];
}

// Changes -------------------------------------------------------------------------------------

void NavigationService::UpdateGraphs(const Physics::Bounds& bounds) {
    // The box is rebuilt at the next step, in each graph; until then queries still answer from the
    // old tiles.
    Change change;
    change.kind = Change::EKind::Update;
    change.bounds = bounds;
    _changes.push_back(std::move(change));
}

void NavigationService::PendingUpdates(std::vector<Physics::Bounds>& out) const {
    for (const Change& change : _changes)
        if (change.kind == Change::EKind::Update) out.push_back(change.bounds);
}

void NavigationService::Scan() {
    Change change;
    change.kind = Change::EKind::Scan;
    _changes.push_back(std::move(change));
}

bool NavigationService::LoadCache(std::string_view text) { return QueueLoad(ParseNavCache(text)); }

bool NavigationService::LoadCacheFile(const std::string& path) { return QueueLoad(LoadNavCacheFile(path)); }

void NavigationService::LoadCache(NavCacheData data) {
    [[maybe_unused]] const bool queued = QueueLoad(std::move(data));
}

bool NavigationService::QueueLoad(Platform::Result<NavCacheData> data) {
    // A refused cache is logged and queues nothing, so the graphs stay as they are.
    if (!data) {
        LogError("[NavigationService] Refused the navigation cache: " + data.Error());
        return false;
    }
    Change change;
    change.kind = Change::EKind::Load;
    change.cache = std::make_shared<NavCacheData>(std::move(data).Value());
    _changes.push_back(std::move(change));
    return true;
}

std::string NavigationService::SaveCache() const {
    NavCacheData data;
    NavSources sources;
    for (const auto& graph : _graphs) {
        CollectSources(*graph, sources);
        // An entry starts with the baked triangles and gains what the scene offers now, so a later
        // load gets both as its baked mesh. Cuts and solids are collected too but not written.
        NavCacheData::Graph entry{graph->Settings(), graph->Baked()};
        entry.mesh.Append(sources.mesh);
        data.graphs.push_back(std::move(entry));
    }
    return WriteNavCache(data);
}

void NavigationService::OnCutChanged(NavCutBehaviour& cut) {
    // A cut is registered by its first change, so later rebuilds for other reasons mark it as
    // well.
    if (std::find(_cuts.begin(), _cuts.end(), &cut) == _cuts.end()) _cuts.push_back(&cut);
    // One pending change per cut: it reads the cut where it stands at the step.
    for (const Change& change : _changes) {
        if (change.kind == Change::EKind::Cut && change.cut == &cut) return;
    }
    Change change;
    change.kind = Change::EKind::Cut;
    change.cut = &cut;
    _changes.push_back(std::move(change));
}

void NavigationService::OnCutRemoved(NavCutBehaviour& cut) {
    // Pending changes hold a pointer to the cut and must go with it. The box it last marked is
    // queued as a plain update, which gives the ground back without needing the cut; a cut not
    // applied yet has no box. That box must be read before the reset.
    std::erase(_cuts, &cut);
    std::erase_if(_changes, [&cut](const Change& change) { return change.cut == &cut; });
    if (const auto& applied = cut.AppliedBounds()) UpdateGraphs(*applied);
    cut.AppliedBounds().reset();
    cut.DetachListener();
}

void NavigationService::CollectSources(const NavGraph& graph, NavSources& out) const {
    out.Clear();
    const NavSettings& settings = graph.Settings();
    // The graph's index selects its surfaces, and its climb how far solids stay below their tops,
    // so one graph's sources don't serve another.
    CollectSceneSources(_host, _layers, {graph.Index(), settings.rasterizeColliders, settings.agentClimb}, out);
    for (NavCutBehaviour* cut : _cuts) {
        if (cut->IsActiveAndEnabled()) out.cuts.push_back(cut->WorldVolume());
    }
}

void NavigationService::Rebuild(NavGraph& graph, const std::optional<Physics::Bounds>& box) {
    // Without a box the whole graph is rebuilt. A failure is logged rather than thrown, so the
    // remaining changes still run.
    const Platform::Result<> built = box ? graph.BuildTiles(*box, _sources) : graph.BuildAll(_sources);
    if (!built)
        LogError("[NavigationService] Graph " + std::to_string(graph.Index()) +
                 " was not fully built: " + built.Error());
}

void NavigationService::ApplyChanges() {
    if (_changes.empty()) return;
    // Sources are read once per graph and step: colliders count as they stand now.
    for (std::size_t g = 0; g < _graphs.size(); ++g) {
        NavGraph& graph = *_graphs[g];
        // Changes run in queue order for each graph. _sources is shared, so collected starts false
        // again with each graph, and the scene is read only at the first change that needs it.
        bool collected = false;
        auto sources = [&] {
            if (!collected) CollectSources(graph, _sources);
            collected = true;
        };
        for (Change& change : _changes) {
            switch (change.kind) {
            case Change::EKind::Update:
                sources();
                Rebuild(graph, change.bounds);
                break;
            case Change::EKind::Scan:
                sources();
                Rebuild(graph, std::nullopt);
                break;
            case Change::EKind::Load:
                // A graph the cache doesn't cover keeps its settings and baked mesh and is only
                // rebuilt; it may be dropped further down.
                if (g < change.cache->graphs.size()) {
                    graph.Settings(change.cache->graphs[g].settings);
                    graph.Baked() = change.cache->graphs[g].mesh;
                    collected = false; // the settings decide what is read
                }
                sources();
                Rebuild(graph, std::nullopt);
                break;
            case Change::EKind::Cut: {
                sources();
                // Both places are rebuilt: a cut moved from x = 0 to x = 20 gives back the ground
                // at 0 and takes it at 20. AppliedBounds is renewed only after the loop over the
                // graphs, so each graph sees the same old box.
                const std::optional<Physics::Bounds> old = change.cut->AppliedBounds();
                if (old) Rebuild(graph, *old);
                if (change.cut->IsActiveAndEnabled()) Rebuild(graph, change.cut->WorldVolume().bounds);
                break;
            }
            }
        }
    }
    // A cache may hold more graphs than there are.
    for (const Change& change : _changes) {
        if (change.kind != Change::EKind::Load) continue;
        // The loop above has handled the graphs that exist, so g starts at the first new index. A
        // new graph needs its own collection, as _sources still holds that of another.
        for (std::size_t g = _graphs.size(); g < change.cache->graphs.size(); ++g) {
            _graphs.push_back(
                std::make_unique<NavGraph>(static_cast<std::int32_t>(g), change.cache->graphs[g].settings));
            _graphs.back()->Baked() = change.cache->graphs[g].mesh;
            CollectSources(*_graphs.back(), _sources);
            Rebuild(*_graphs.back(), std::nullopt);
        }
    }
    // A cache replaces the graphs: those past the last one's count go, so a location never keeps
    // the extra graphs of the one before. Graph 0 always stays.
    const Change* lastLoad = nullptr;
    for (const Change& change : _changes) {
        if (change.kind == Change::EKind::Load) lastLoad = &change;
    }
    if (lastLoad != nullptr) {
        const std::size_t kept = std::max<std::size_t>(1, lastLoad->cache->graphs.size());
        if (_graphs.size() > kept) _graphs.resize(kept);
    }
    for (Change& change : _changes) {
        if (change.kind == Change::EKind::Cut) change.cut->Watch();
    }
    // This becomes the old box of the cut's next change; a disabled cut has left no mark, so it
    // keeps none.
    for (NavCutBehaviour* cut : _cuts) {
        if (cut->IsActiveAndEnabled()) {
            cut->AppliedBounds() = cut->WorldVolume().bounds;
        } else {
            cut->AppliedBounds().reset();
        }
    }
    _changes.clear();
    // Areas are recomputed once, after the last rebuild, because a changed tile can join or part
    // areas far beyond it. The new epoch then outdates the running search and the remembered
    // answers.
    for (const auto& graph : _graphs) graph->RecomputeAreas();
    ++_epoch;
}

// Steps and searches ----------------------------------------------------------------------------

void NavigationService::Step() {
    ApplyChanges();
    RunSearches();
}

void NavigationService::StartPath(NavPath& path) {
    // Only a fresh path may enter, so the queue can't hold one path twice.
    if (path._state != EPathState::Created) {
        throw Exception("[NavigationService] A path is started once", "take a new path from the pool");
    }
    path._state = EPathState::PathQueue;
    _queue.push_back(&path);
}

// No path is held back here; true would make RunSearches step over the path and leave it in the
// queue.
bool NavigationService::HoldSearch(const NavPath&) const { return false; }

void NavigationService::RunSearches() {
    // Zero or less means no limit. Otherwise a budget of 500 nodes runs 500 of an 800-node search
    // now and the rest at the next step, unless the graphs change in between.
    std::int64_t budget = _searchBudget > 0 ? _searchBudget : std::numeric_limits<std::int64_t>::max();
    std::size_t i = 0;
    while (i < _queue.size() && budget > 0) {
        // Return erases the path from the queue, so the next one moves to index i and i stays; it
        // grows only past held paths.
        NavPath& path = *_queue[i];
        if (HoldSearch(path)) {
            ++i;
            continue;
        }
        // A Detour query holds one sliced search, so only the path that started last can be
        // continued, and only in the same epoch, since its references belong to tiles that may be
        // gone.
        if (_running != &path || _runningEpoch != _epoch) {
            // The graph changed under it, or another search took the query: start it again.
            if (path._searchId != 0) ++_counters.restartedSearches;
            if (!BeginSearch(path)) {
                Return(path);
                continue;
            }
        }
        const NavGraph* graph = GraphFor(path._startNode);
        if (!graph) { // cannot happen within one epoch; kept safe all the same
            path.Fail("[NavigationService] The search lost its graph");
            Return(path);
            continue;
        }
        int done = 0;
        const int iterations = static_cast<int>(std::min<std::int64_t>(budget, INT_MAX));
        const dtStatus status = graph->Query().updateSlicedFindPath(iterations, &done);
        _counters.expandedNodes += static_cast<std::uint64_t>(done);
        // Counts at least 1 even if no node was expanded, so the budget shrinks with each slice
        // and the loop ends.
        budget -= std::max(done, 1);
        if (dtStatusInProgress(status)) continue; // out of budget for this step
        if (dtStatusFailed(status)) {
            _running = nullptr;
            path.Fail("[NavigationService] Detour failed the search");
            LogError(path._errorLog);
            Return(path);
            continue;
        }
        FinishSearch(path, *graph);
        Return(path);
    }
}

bool NavigationService::BeginSearch(NavPath& path) {
    ++_counters.searches;
    // A nonzero id tells RunSearches that the path has begun before; nodes and points of an
    // earlier try are dropped below.
    path._searchId = _counters.searches;
    path._state = EPathState::Processing;
    path._nodes.clear();
    path._points.clear();
    const NNInfo start = GetNearest(path._originalStart);
    NavGraph* graph = start.Found() ? GraphFor(start.node) : nullptr;
    if (!graph) {
        path.Fail("[NavigationService] No node near the start point");
        return false;
    }
    const std::uint32_t area = graph->Area(start.node);
    // The end is looked up in up to three steps: with the default constraint, then within the
    // start's area, then by NearestInArea on the start's graph. Each later step runs only if the
    // one before gave nothing usable.
    NNInfo end = GetNearest(path._originalEnd);
    if (!end.Found() || end.node.graph != start.node.graph || graph->Area(end.node) != area) {
        // Unreachable end: walk as close as the start's area gets.
        NNConstraint inArea = NNConstraint::None();
        inArea.graphMask = 1u << static_cast<unsigned>(graph->Index());
        inArea.constrainArea = true;
        inArea.area = area;
        end = GetNearest(path._originalEnd, inArea);
        if (!end.Found() || !graph->IsValid(end.node)) {
            end = NNInfo{};
            std::uint64_t order = std::numeric_limits<std::uint64_t>::max();
            graph->NearestInArea(path._originalEnd, area, end, order);
        }
    }
    if (!end.Found()) {
        path.Fail("[NavigationService] No node in the start's area");
        return false;
    }
    path._startNode = start.node;
    path._endNode = end.node;
    path._startPoint = start.position;
    path._endPoint = end.position;
    const float from[3] = {start.position.x, start.position.y, start.position.z};
    const float to[3] = {end.position.x, end.position.y, end.position.z};
    // Detour keeps the filter's address for the later slices, so it has to be the graph's own
    // filter and not a local one.
    if (dtStatusFailed(graph->Query().initSlicedFindPath(start.node.ref, end.node.ref, from, to, &graph->Filter()))) {
        path.Fail("[NavigationService] Detour refused to start the search");
        LogError(path._errorLog);
        return false;
    }
    // Set only after Detour accepted the search, so a failed start isn't continued.
    _running = &path;
    _runningEpoch = _epoch;
    return true;
}

void NavigationService::FinishSearch(NavPath& path, const NavGraph& graph) {
    _running = nullptr;
    // Detour reports a full buffer as too small, so one slot more than any corridor needs.
    if (_pathBuffer.size() < graph.PolygonCount() + 1) _pathBuffer.resize(graph.PolygonCount() + 1);
    int count = 0;
    const dtStatus status =
        graph.Query().finalizeSlicedFindPath(_pathBuffer.data(), &count, static_cast<int>(_pathBuffer.size()));
    // A corridor cut short is no path: the creature would walk towards a wrong place.
    if (dtStatusFailed(status) || dtStatusDetail(status, DT_OUT_OF_NODES) ||
        dtStatusDetail(status, DT_PARTIAL_RESULT) || dtStatusDetail(status, DT_BUFFER_TOO_SMALL)) {
        path.Fail("[NavigationService] The search ran out of nodes before it reached its end");
        LogError(path._errorLog);
        return;
    }
    // Pooled paths keep their lists: room for a little more than this corridor, so the next,
    // slightly longer one fits too.
    ListPool::Fit(path._nodes, path._nodes.size() + static_cast<std::size_t>(count));
    ListPool::Fit(path._points, path._points.size() + static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const NodeHandle node = graph.Handle(_pathBuffer[static_cast<std::size_t>(i)]);
        path._nodes.push_back(node);
        path._points.push_back(graph.Position(node).value_or(Vector3{}));
    }
}

void NavigationService::Return(NavPath& path) {
    // _running is cleared so that a path reusing this address isn't taken for the old search.
    // MaybeRecycle runs last since it may give the path away; the callers don't touch the path
    // afterwards.
    if (_running == &path) _running = nullptr;
    std::erase(_queue, &path);
    path._state = EPathState::Returned;
    path.MaybeRecycle();
}

void NavigationService::CompletePath(NavPath& path, const std::vector<Vector3>& points, bool failed) {
    // Settles a queued path with a result from the caller instead of a search, and refuses one
    // that isn't queued. Only the points are filled, not the nodes.
    if (std::find(_queue.begin(), _queue.end(), &path) == _queue.end()) {
        throw Exception("[NavigationService] The path is not waiting for a search");
    }
    if (failed) {
        path.Fail("[NavigationService] The search failed");
    } else {
        path._points.assign(points.begin(), points.end());
    }
    Return(path);
}

// Queries -------------------------------------------------------------------------------------

NavGraph* NavigationService::GraphFor(const NodeHandle& node) const {
    // Null for an index out of range and for a handle the graph doesn't accept, so callers treat a
    // stale node like none.
    if (node.graph < 0 || static_cast<std::size_t>(node.graph) >= _graphs.size()) return nullptr;
    NavGraph* graph = _graphs[static_cast<std::size_t>(node.graph)].get();
    return graph->IsValid(node) ? graph : nullptr;
}

NNInfo NavigationService::GetNearest(const Vector3& position, const NNConstraint& constraint) {
    ++_counters.nearestQueries;
    // Only what decides the answer: the bits of the point and the graphs that may answer.
    RememberedNearest asked;
    asked.epoch = _epoch;
    // Bits rather than floats: 0.0 and -0.0 differ, which costs a repeated search but no wrong
    // answer, and a NaN still matches itself.
    asked.position = {std::bit_cast<std::uint32_t>(position.x), std::bit_cast<std::uint32_t>(position.y),
                      std::bit_cast<std::uint32_t>(position.z)};
    // Three graphs give 0b111. Shifting by 32 would be undefined, hence the separate case. Mask
    // bits without a graph are cut so that they don't split equal questions.
    const std::uint32_t graphs = _graphs.size() >= 32 ? ~0u : (1u << _graphs.size()) - 1u;
    asked.graphs = constraint.graphMask & graphs;
    asked.constrainDistance = constraint.constrainDistance;
    asked.constrainArea = constraint.constrainArea;
    asked.area = constraint.constrainArea ? constraint.area : 0u;
    for (const RememberedNearest& remembered : _nearest) {
        if (remembered.SameQuestion(asked)) return remembered.answer;
    }
    asked.answer = FindNearest(position, constraint);
    // The list is a ring: the new answer replaces the oldest one.
    _nearest[_nextNearest] = asked;
    _nextNearest = (_nextNearest + 1) % _nearest.size();
    return asked.answer;
}

NNInfo NavigationService::FindNearest(const Vector3& position, const NNConstraint& constraint) const {
    // The answer is the best node in a box grown around the position until the box holds it. Any
    // box that reaches the nearest node holds every node as near, so within the largest box that
    // is the nearest node of all, which the graphs' indices find directly.
    constexpr float Limit = NNConstraint::MaxNearestNodeDistance;
    NNInfo best;
    std::uint64_t order = std::numeric_limits<std::uint64_t>::max();
    for (const auto& graph : _graphs) {
        if (constraint.Suitable(graph->Index())) graph->NearestWithin(position, Limit, constraint, best, order);
    }
    // Written as a negated <= so that a NaN distance takes this way too.
    if (!best.Found() || !(best.distance <= Limit)) {
        // Nothing that near: the best node that touches the largest box.
        best = NNInfo{};
        order = std::numeric_limits<std::uint64_t>::max();
        for (const auto& graph : _graphs) {
            if (constraint.Suitable(graph->Index())) graph->Nearest(position, Limit, constraint, best, order);
        }
    }
    // A triangle can touch the box near its corner and still be farther away than Limit.
    if (best.Found() && constraint.constrainDistance && best.distance > Limit) return {};
    return best;
}

bool NavigationService::IsValid(const NodeHandle& node) const { return GraphFor(node) != nullptr; }

bool NavigationService::GetCorners(const NodeHandle& node, std::array<Vector3, 3>& corners) const {
    const NavGraph* graph = GraphFor(node);
    return graph && graph->Corners(node, corners);
}

std::optional<Vector3> NavigationService::Position(const NodeHandle& node) const {
    const NavGraph* graph = GraphFor(node);
    return graph ? graph->Position(node) : std::nullopt;
}

std::uint32_t NavigationService::Area(const NodeHandle& node) const {
    const NavGraph* graph = GraphFor(node);
    return graph ? graph->Area(node) : 0;
}

bool NavigationService::IsPathPossible(const NodeHandle& a, const NodeHandle& b) const {
    const NavGraph* graph = GraphFor(a);
    // A path stays within one graph, so both nodes must lie in the same one; a null graph for b
    // fails here as well.
    if (!graph || GraphFor(b) != graph) return false;
    const std::uint32_t area = graph->Area(a);
    return area != 0 && area == graph->Area(b);
}

bool NavigationService::Linecast(const Vector3& start, const Vector3& end, const NodeHandle& hint, GraphHitInfo* hit) {
    ++_counters.linecasts;
    NodeHandle node = hint;
    const NavGraph* graph = GraphFor(node);
    if (!graph) {
        node = GetNearest(start, NNConstraint::None()).node;
        graph = GraphFor(node);
    }
    // Without a node to start from the line counts as blocked, with an empty hit.
    if (!graph) {
        if (hit) *hit = GraphHitInfo{};
        return true;
    }
    return !graph->Linecast(node, start, end, hit);
}

void NavigationService::Subdivide(const std::vector<Vector3>& points, std::vector<Vector3>& out, std::int32_t parts) {
    // out must be another list than points, which this would empty. n points give (n - 1) * parts
    // + 1: from 0 to 3 in 3 parts come 0, 1, 2 and, after the loop, 3.
    out.clear();
    if (points.size() < 2 || parts < 1) {
        out.assign(points.begin(), points.end());
        return;
    }
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        for (std::int32_t k = 0; k < parts; ++k) {
            const float t = static_cast<float>(k) / static_cast<float>(parts);
            out.push_back(points[i] + (points[i + 1] - points[i]) * t);
        }
    }
    out.push_back(points.back());
}

void NavigationService::SplitIntoParts(const NavPath& path, std::vector<PathPart>& parts) {
    parts.clear();
    // One part spans the whole path; an empty path has none, which also keeps size - 1 from
    // wrapping.
    if (!path.path().empty()) parts.push_back({0, path.path().size() - 1, false});
}

bool NavigationService::GetPortals(const std::vector<NodeHandle>& nodes, std::vector<Vector3>& left,
                                   std::vector<Vector3>& right) const {
    left.clear();
    right.clear();
    // n nodes give n - 1 portals; fewer than two nodes give none and succeed. On false the lists
    // keep the portals found before the break.
    for (std::size_t i = 0; i + 1 < nodes.size(); ++i) {
        const NavGraph* graph = GraphFor(nodes[i]);
        if (!graph || GraphFor(nodes[i + 1]) != graph) return false;
        // The shared edge as Detour's link records it, clipped to the part that touches across tiles.
        const dtMeshTile* tile = nullptr;
        const dtPoly* poly = nullptr;
        if (dtStatusFailed(graph->Mesh().getTileAndPolyByRef(nodes[i].ref, &tile, &poly))) return false;
        const dtLink* shared = nullptr;
        for (unsigned int k = poly->firstLink; k != DT_NULL_LINK; k = tile->links[k].next) {
            if (tile->links[k].ref == nodes[i + 1].ref) {
                shared = &tile->links[k];
                break;
            }
        }
        if (!shared) return false;
        const float* v0 = &tile->verts[poly->verts[shared->edge] * 3];
        const float* v1 = &tile->verts[poly->verts[(shared->edge + 1) % poly->vertCount] * 3];
        float tmin = 0.0f;
        float tmax = 1.0f;
        // Side 0xff is a link inside the tile, where the whole edge is shared. Across tiles bmin
        // and bmax are fractions of 255: 51 and 204 cut the edge to the part from 0.2 to 0.8 of
        // its length.
        if (shared->side != 0xff && (shared->bmin != 0 || shared->bmax != 255)) {
            tmin = static_cast<float>(shared->bmin) / 255.0f;
            tmax = static_cast<float>(shared->bmax) / 255.0f;
        }
        float l[3];
        float r[3];
        for (int c = 0; c < 3; ++c) {
            l[c] = v0[c] + (v1[c] - v0[c]) * tmin;
            r[c] = v0[c] + (v1[c] - v0[c]) * tmax;
        }
        left.push_back({l[0], l[1], l[2]});
        right.push_back({r[0], r[1], r[2]});
    }
    return true;
}

bool NavigationService::Funnel(const std::vector<NodeHandle>& nodes, const Vector3& start, const Vector3& end,
                               std::vector<Vector3>& out, bool splitAtEveryPortal) const {
    out.clear();
    if (nodes.empty()) return false;
    const NavGraph* graph = GraphFor(nodes.front());
    if (!graph) return false;
    std::vector<dtPolyRef> refs;
    for (const NodeHandle& node : nodes) {
        if (GraphFor(node) != graph) return false;
        refs.push_back(node.ref);
    }
    const float from[3] = {start.x, start.y, start.z};
    const float to[3] = {end.x, end.y, end.z};
    float first[3];
    float last[3];
    // The ends are moved onto the first and last triangle, where the straight path has to start
    // and finish.
    if (dtStatusFailed(graph->Query().closestPointOnPoly(refs.front(), from, first, nullptr)) ||
        dtStatusFailed(graph->Query().closestPointOnPoly(refs.back(), to, last, nullptr))) {
        return false;
    }
    // Three triangles have two portals, and the buffer gets 3 * 2 + 2 = 8 points, room for both
    // ends and a point at each portal.
    const int capacity = static_cast<int>(refs.size()) * 2 + 2;
    std::vector<float> points(static_cast<std::size_t>(capacity) * 3);
    int count = 0;
    // Pulls the corridor tight to its corners; with the flag, a point is also added at each
    // triangle edge crossed.
    const dtStatus status = graph->Query().findStraightPath(first, last, refs.data(), static_cast<int>(refs.size()),
                                                            points.data(), nullptr, nullptr, &count, capacity,
                                                            splitAtEveryPortal ? DT_STRAIGHTPATH_ALL_CROSSINGS : 0);
    if (dtStatusFailed(status)) return false;
    for (int i = 0; i < count; ++i) {
        out.push_back({points[static_cast<std::size_t>(i) * 3], points[static_cast<std::size_t>(i) * 3 + 1],
                       points[static_cast<std::size_t>(i) * 3 + 2]});
    }
    return true;
}

} // namespace Platform::Nav
