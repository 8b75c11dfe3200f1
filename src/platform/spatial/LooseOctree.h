#pragma once

#include "platform/core/Exception.h"
#include "platform/math/Bounds.h"
#include "platform/math/Ray.h"
#include "platform/math/Vector3.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Platform::Spatial {

namespace Detail {

template <typename T>
std::string DescribeObject(const T& object) {
    if constexpr (requires(std::ostream & stream) { stream << object; }) {
        std::ostringstream text;
        text << object;
        return text.str();
    } else {
        return "an object";
    }
}

inline bool IsFinite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

} // namespace Detail

// A loose octree of objects by their axis-aligned boxes. Each node's box is its cube widened by the
// looseness (1: a plain octree, 2: twice the cube), and an object lives in the deepest node whose
// widened box holds all of it, so objects that straddle a split need not climb to the root.
//
// Answers are in the order the objects were added (a moved object counts as added again), whatever
// the tree's shape, so callers stay deterministic. Queries append to the caller's lists and reuse
// the tree's own scratch: they allocate nothing once warm, and they are not reentrant (main thread).
template <typename T, typename THash = std::hash<T>, typename TEqual = std::equal_to<T>>
class LooseOctree {
public:
    LooseOctree(float initialWorldSize, const Vector3& initialWorldPosition, float minNodeSize, float looseness)
        : _initialWorldSize(initialWorldSize), _minNodeSize(minNodeSize), _looseness(looseness) {
        if (!(std::isfinite(initialWorldSize) && initialWorldSize > 0.0f))
            throw Exception("[LooseOctree] The initial world size must be a positive number, not " +
                            std::to_string(initialWorldSize));
        if (!(std::isfinite(minNodeSize) && minNodeSize > 0.0f))
            throw Exception("[LooseOctree] The minimum node size must be a positive number, not " +
                            std::to_string(minNodeSize));
        if (!(std::isfinite(looseness) && looseness >= 1.0f))
            throw Exception("[LooseOctree] The looseness must be 1 or more, not " + std::to_string(looseness));
        if (!Detail::IsFinite(initialWorldPosition))
            throw Exception("[LooseOctree] The initial world position must be finite");
        _root =
            NewNode({initialWorldPosition.x, initialWorldPosition.y, initialWorldPosition.z}, initialWorldSize, kNone);
    }

    float InitialWorldSize() const { return _initialWorldSize; }
    float MinNodeSize() const { return _minNodeSize; }
    float Looseness() const { return _looseness; }
    std::size_t Count() const { return _index.size(); }
    bool Contains(const T& object) const { return _index.contains(object); }

    // Adds the object under its box; the root grows towards a box outside it. A box that is inverted
    // or not finite is refused, as is an object already in the tree. A flat or point box is fine.
    void Add(const T& object, const Bounds& bounds) {
        Check(object, bounds);
        if (_index.contains(object))
            throw Exception("[LooseOctree] " + Detail::DescribeObject(object) + " is in the octree already",
                            "move it, or remove it first");
        const Box box = GrowToHold(object, bounds);
        std::uint32_t entry;
        if (!_freeEntries.empty()) {
            entry = _freeEntries.back();
            _freeEntries.pop_back();
            _entries[entry] = Entry{object, bounds, box, _nextOrder++, kNone};
        } else {
            entry = static_cast<std::uint32_t>(_entries.size());
            _entries.push_back(Entry{object, bounds, box, _nextOrder++, kNone});
        }
        _index.emplace(object, entry);
        Insert(_root, entry);
    }

    // False when the object is not in the tree.
    bool Remove(const T& object) {
        const auto found = _index.find(object);
        if (found == _index.end()) return false;
        const std::uint32_t entry = found->second;
        _index.erase(found);
        Detach(entry);
        _entries[entry].object = T{};
        _freeEntries.push_back(entry);
        return true;
    }

    // Takes the object out and puts it back under its new box, as a remove and an add (it answers
    // after the objects added before the move); gives whether it was in the tree. An object that
    // was not is added.
    bool Move(const T& object, const Bounds& bounds) {
        const auto found = _index.find(object);
        if (found == _index.end()) {
            Add(object, bounds);
            return false;
        }
        Check(object, bounds);
        const std::uint32_t entry = found->second;
        Detach(entry);
        const Box box = GrowToHold(object, bounds);
        _entries[entry].bounds = bounds;
        _entries[entry].box = box;
        _entries[entry].order = _nextOrder++;
        Insert(_root, entry);
        return true;
    }

    // Whether any object's box intersects the box (touching counts).
    bool IsColliding(const Bounds& bounds) const {
        bool any = false;
        const Box query = Box::Of(bounds);
        const Vector3 low = bounds.Min();
        const Vector3 high = bounds.Max();
        WalkBox(query, [&](const Slot& slot) {
            any = any || slot.Intersects(low, high);
            return any;
        });
        return any;
    }

    // Appends every object whose box intersects the box (touching counts).
    void GetColliding(const Bounds& bounds, std::vector<T>& result) const {
        _hits.clear();
        const Box query = Box::Of(bounds);
        const Vector3 low = bounds.Min();
        const Vector3 high = bounds.Max();
        WalkBox(query, [&](const Slot& slot) {
            if (slot.Intersects(low, high)) {
                const Entry& entry = _entries[slot.entry];
                _hits.push_back({entry.order, &entry, 0.0f});
            }
            return false;
        });
        Deliver(result, nullptr);
    }

    // Appends every object whose box the ray meets within maxDistance, and beside it the distance at
    // which the ray enters that box (0 when the ray starts inside).
    void GetColliding(const Ray& ray, float maxDistance, std::vector<T>& result, std::vector<float>& distances) const {
        _hits.clear();
        WalkRay(ray, maxDistance, [&](const Slot& slot) {
            // Along an axis the ray does not move on, it must start inside the box's slab: the
            // same exact test the full one makes first, and most boxes fail it on a downward probe.
            if ((ray.Direction.x == 0.0f && (ray.Origin.x < slot.low.x || ray.Origin.x > slot.high.x)) ||
                (ray.Direction.z == 0.0f && (ray.Origin.z < slot.low.z || ray.Origin.z > slot.high.z)) ||
                (ray.Direction.y == 0.0f && (ray.Origin.y < slot.low.y || ray.Origin.y > slot.high.y)))
                return;
            const Entry& entry = _entries[slot.entry];
            float distance = 0.0f;
            if (entry.bounds.IntersectRay(ray, distance) && distance <= maxDistance)
                _hits.push_back({entry.order, &entry, distance});
        });
        Deliver(result, &distances);
    }

    // Appends every object, in the order they were added.
    void GetAll(std::vector<T>& result) const {
        _hits.clear();
        Walk([](const Node&) { return false; },
             [&](const Slot& slot) {
                 const Entry& entry = _entries[slot.entry];
                 _hits.push_back({entry.order, &entry, 0.0f});
             });
        Deliver(result, nullptr);
    }

    // Each object with its box, in the order they were added.
    template <typename TVisit>
    void ForEachObject(TVisit&& visit) const {
        _hits.clear();
        Walk([](const Node&) { return false; },
             [&](const Slot& slot) {
                 const Entry& entry = _entries[slot.entry];
                 _hits.push_back({entry.order, &entry, 0.0f});
             });
        std::sort(_hits.begin(), _hits.end(), [](const Hit& a, const Hit& b) { return a.order < b.order; });
        for (const Hit& hit : _hits) visit(hit.entry->object, hit.entry->bounds);
    }

    // Each node's loose box and its depth (the root is 0), parents before their children.
    template <typename TVisit>
    void ForEachNode(TVisit&& visit) const {
        _stack.clear();
        _depths.clear();
        _stack.push_back(_root);
        _depths.push_back(0);
        while (!_stack.empty()) {
            const Node& node = _nodes[_stack.back()];
            const int depth = _depths.back();
            _stack.pop_back();
            _depths.pop_back();
            const double half = node.looseHalf;
            visit(Bounds{Vector3{static_cast<float>(node.center[0]), static_cast<float>(node.center[1]),
                                 static_cast<float>(node.center[2])},
                         Vector3{static_cast<float>(half), static_cast<float>(half), static_cast<float>(half)}},
                  depth);
            if (node.children[0] == kNone) continue;
            for (int i = 7; i >= 0; --i) {
                _stack.push_back(node.children[static_cast<std::size_t>(i)]);
                _depths.push_back(depth + 1);
            }
        }
    }

private:
    static constexpr std::uint32_t kNone = 0xFFFFFFFFu;
    // A node splits once it holds more than this many objects, unless its children would be
    // smaller than the minimum node size.
    static constexpr std::size_t kObjectsPerNode = 16;

    // Boxes in double: node geometry never overflows while the root doubles, and a float box
    // converts exactly, so the holding test is exact.
    struct Box {
        std::array<double, 3> min;
        std::array<double, 3> max;

        static Box Of(const Bounds& bounds) {
            const Vector3 low = bounds.Min();
            const Vector3 high = bounds.Max();
            return {{low.x, low.y, low.z}, {high.x, high.y, high.z}};
        }
    };

    // An entry as its node lists it: the corners of its box beside its index, so that a query
    // scans one array and touches an entry only when its box is hit.
    struct Slot {
        Vector3 low;
        Vector3 high;
        std::uint32_t entry;

        static Slot Of(const Bounds& bounds, std::uint32_t entry) { return {bounds.Min(), bounds.Max(), entry}; }
        // The same comparisons as Bounds::Intersects, on the same corners.
        bool Intersects(const Vector3& otherLow, const Vector3& otherHigh) const {
            return low.x <= otherHigh.x && high.x >= otherLow.x && low.y <= otherHigh.y && high.y >= otherLow.y &&
                   low.z <= otherHigh.z && high.z >= otherLow.z;
        }
    };

    struct Node {
        std::array<double, 3> center{};
        double baseLength = 0.0;
        double looseHalf = 0.0;
        // The half size the pruning tests use: a little wider, see Margin.
        double reach = 0.0;
        std::uint32_t parent = kNone;
        // All eight or none.
        std::array<std::uint32_t, 8> children{kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone};
        std::vector<Slot> entries;
    };

    struct Entry {
        T object;
        Bounds bounds;
        Box box;
        std::uint64_t order = 0;
        std::uint32_t node = kNone;
    };

    struct Hit {
        std::uint64_t order;
        const Entry* entry;
        float distance;
    };

    static void Check(const T& object, const Bounds& bounds) {
        if (!Detail::IsFinite(bounds.center) || !Detail::IsFinite(bounds.extents))
            throw Exception("[LooseOctree] The box of " + Detail::DescribeObject(object) + " is not finite");
        if (bounds.extents.x < 0.0f || bounds.extents.y < 0.0f || bounds.extents.z < 0.0f)
            throw Exception("[LooseOctree] The box of " + Detail::DescribeObject(object) +
                            " is inverted (a negative extent)");
    }

    Box GrowToHold(const T& object, const Bounds& bounds) {
        const Box box = Box::Of(bounds);
        // A finite float box is reached in well under 300 doublings of any start size.
        for (int guard = 0; !Holds(_nodes[_root], box); ++guard) {
            if (guard == 300) throw Exception("[LooseOctree] Could not grow to hold " + Detail::DescribeObject(object));
            Grow(box);
        }
        return box;
    }

    // Takes the entry out of its node, merging emptied nodes back into their parents.
    void Detach(std::uint32_t entry) {
        const std::uint32_t node = _entries[entry].node;
        auto& list = _nodes[node].entries;
        *std::find_if(list.begin(), list.end(), [&](const Slot& slot) { return slot.entry == entry; }) = list.back();
        list.pop_back();
        _entries[entry].node = kNone;
        MergeUpFrom(node);
    }

    std::uint32_t NewNode(const std::array<double, 3>& center, double baseLength, std::uint32_t parent) {
        std::uint32_t index;
        if (!_freeNodes.empty()) {
            index = _freeNodes.back();
            _freeNodes.pop_back();
        } else {
            index = static_cast<std::uint32_t>(_nodes.size());
            _nodes.emplace_back();
        }
        Node& node = _nodes[index];
        node.center = center;
        node.baseLength = baseLength;
        node.looseHalf = baseLength * static_cast<double>(_looseness) * 0.5;
        node.reach = node.looseHalf + Margin(node);
        node.parent = parent;
        node.children.fill(kNone);
        node.entries.clear(); // keeps its capacity: pooled nodes allocate no list again
        return index;
    }

    bool Holds(const Node& node, const Box& box) const {
        for (std::size_t a = 0; a < 3; ++a) {
            if (box.min[a] < node.center[a] - node.looseHalf || box.max[a] > node.center[a] + node.looseHalf)
                return false;
        }
        return true;
    }

    // Node tests only prune, so they are widened a little: rounding can never hide an object that
    // the exact float test of its own box would find.
    static double Margin(const Node& node) {
        return 1e-5 * (node.looseHalf + std::abs(node.center[0]) + std::abs(node.center[1]) + std::abs(node.center[2]));
    }

    static bool Prunes(const Node& node, const Box& query) {
        const double reach = node.reach;
        for (std::size_t a = 0; a < 3; ++a) {
            if (query.max[a] < node.center[a] - reach || query.min[a] > node.center[a] + reach) return true;
        }
        return false;
    }

    // The stretch of the ray, as distances along it, inside the slab [low, high] of one axis;
    // empty (first > second) when the ray runs beside it.
    static std::pair<double, double> SlabOfRay(double origin, double direction, double low, double high) {
        if (direction == 0.0) {
            if (origin < low || origin > high) return {1.0, 0.0};
            return {-std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
        }
        double first = (low - origin) / direction;
        double second = (high - origin) / direction;
        if (first > second) std::swap(first, second);
        return {first, second};
    }

    static std::size_t ChildIndexFor(const Node& node, const Box& box) {
        std::size_t index = 0;
        for (std::size_t a = 0; a < 3; ++a) {
            const double middle = (box.min[a] + box.max[a]) * 0.5;
            if (middle >= node.center[a]) index |= std::size_t{1} << a;
        }
        return index;
    }

    void Split(std::uint32_t index) {
        const double childLength = _nodes[index].baseLength * 0.5;
        const double offset = childLength * 0.5;
        for (std::size_t i = 0; i < 8; ++i) {
            std::array<double, 3> center = _nodes[index].center;
            for (std::size_t a = 0; a < 3; ++a) center[a] += (i >> a & 1u) ? offset : -offset;
            const std::uint32_t child = NewNode(center, childLength, index);
            _nodes[index].children[i] = child;
        }
        // Objects that fit a child wholly move down one level.
        auto& list = _nodes[index].entries;
        std::size_t kept = 0;
        for (std::size_t i = 0; i < list.size(); ++i) {
            const Slot slot = list[i];
            const std::uint32_t child = _nodes[index].children[ChildIndexFor(_nodes[index], _entries[slot.entry].box)];
            if (Holds(_nodes[child], _entries[slot.entry].box)) {
                _nodes[child].entries.push_back(slot);
                _entries[slot.entry].node = child;
            } else {
                list[kept++] = slot;
            }
        }
        list.resize(kept);
    }

    void Insert(std::uint32_t index, std::uint32_t entry) {
        const Box& box = _entries[entry].box;
        for (;;) {
            if (_nodes[index].children[0] == kNone) {
                const bool small = _nodes[index].baseLength * 0.5 < static_cast<double>(_minNodeSize);
                if (_nodes[index].entries.size() < kObjectsPerNode || small) break;
                Split(index);
            }
            const std::uint32_t child = _nodes[index].children[ChildIndexFor(_nodes[index], box)];
            if (!Holds(_nodes[child], box)) break;
            index = child;
        }
        _nodes[index].entries.push_back(Slot::Of(_entries[entry].bounds, entry));
        _entries[entry].node = index;
    }

    // Doubles the root towards the box: the old root becomes one of the new root's children.
    void Grow(const Box& box) {
        const Node& old = _nodes[_root];
        std::array<double, 3> center = old.center;
        std::size_t oldSlot = 0;
        for (std::size_t a = 0; a < 3; ++a) {
            const double middle = (box.min[a] + box.max[a]) * 0.5;
            const bool towardsPlus = middle >= old.center[a];
            center[a] += (towardsPlus ? 0.5 : -0.5) * old.baseLength;
            if (!towardsPlus) oldSlot |= std::size_t{1} << a; // the old root lies on the plus side
        }
        const double length = old.baseLength * 2.0;
        if (old.children[0] == kNone && old.entries.empty()) {
            Node& root = _nodes[_root];
            root.center = center;
            root.baseLength = length;
            root.looseHalf = length * static_cast<double>(_looseness) * 0.5;
            root.reach = root.looseHalf + Margin(root);
            return;
        }
        const std::uint32_t oldRoot = _root;
        _root = NewNode(center, length, kNone);
        const double offset = length * 0.25;
        for (std::size_t i = 0; i < 8; ++i) {
            if (i == oldSlot) {
                _nodes[_root].children[i] = oldRoot;
                _nodes[oldRoot].parent = _root;
                continue;
            }
            std::array<double, 3> childCenter = _nodes[_root].center;
            for (std::size_t a = 0; a < 3; ++a) childCenter[a] += (i >> a & 1u) ? offset : -offset;
            const std::uint32_t child = NewNode(childCenter, length * 0.5, _root);
            _nodes[_root].children[i] = child;
        }
    }

    // After a removal: a node whose children are all leaves and together hold few objects takes
    // them back, so emptied regions do not keep their nodes.
    void MergeUpFrom(std::uint32_t index) {
        if (_nodes[index].children[0] == kNone) index = _nodes[index].parent;
        while (index != kNone) {
            std::size_t total = _nodes[index].entries.size();
            for (const std::uint32_t child : _nodes[index].children) {
                if (_nodes[child].children[0] != kNone) return;
                total += _nodes[child].entries.size();
            }
            if (total > kObjectsPerNode) return;
            for (std::size_t i = 0; i < 8; ++i) {
                const std::uint32_t child = _nodes[index].children[i];
                for (const Slot& slot : _nodes[child].entries) {
                    _nodes[index].entries.push_back(slot);
                    _entries[slot.entry].node = index;
                }
                _nodes[child].entries.clear();
                _nodes[index].children[i] = kNone;
                _freeNodes.push_back(child);
            }
            index = _nodes[index].parent;
        }
    }

    // Depth-first over the nodes whose widened boxes meet the query box, visiting their entries
    // until a visit says stop. Children are picked axis by axis: on each axis the query meets the
    // lower half, the upper half or both, so a node tests six bounds instead of eight boxes.
    template <typename TVisit>
    void WalkBox(const Box& query, TVisit&& visit) const {
        _stack.clear();
        if (Prunes(_nodes[_root], query)) return;
        _stack.push_back(_root);
        while (!_stack.empty()) {
            const Node& node = _nodes[_stack.back()];
            _stack.pop_back();
            for (const Slot& slot : node.entries) {
                if (visit(slot)) {
                    _stack.clear();
                    return;
                }
            }
            if (node.children[0] == kNone) continue;
            const Node& lowest = _nodes[node.children[0]];
            const Node& highest = _nodes[node.children[7]];
            unsigned sides[3];
            for (std::size_t a = 0; a < 3; ++a) {
                const bool low =
                    query.max[a] >= lowest.center[a] - lowest.reach && query.min[a] <= lowest.center[a] + lowest.reach;
                const bool high = query.max[a] >= highest.center[a] - highest.reach &&
                                  query.min[a] <= highest.center[a] + highest.reach;
                sides[a] = (low ? 1u : 0u) | (high ? 2u : 0u);
            }
            for (std::size_t i = 0; i < 8; ++i) {
                if ((sides[0] >> (i & 1u) & 1u) && (sides[1] >> (i >> 1 & 1u) & 1u) && (sides[2] >> (i >> 2 & 1u) & 1u))
                    _stack.push_back(node.children[i]);
            }
        }
    }

    // As WalkBox for a ray: on each axis the stretch of the ray inside the lower and the upper half
    // is found once, and a child is entered when its three stretches overlap within the reach.
    template <typename TVisit>
    void WalkRay(const Ray& ray, float maxDistance, TVisit&& visit) const {
        const std::array<double, 3> origin{ray.Origin.x, ray.Origin.y, ray.Origin.z};
        const std::array<double, 3> direction{ray.Direction.x, ray.Direction.y, ray.Direction.z};
        const double reachAlong = static_cast<double>(maxDistance) * (1.0 + 1e-5) + 1e-5;
        const auto meets = [&](const std::array<std::pair<double, double>, 3>& slabs) {
            const double enter = std::max({0.0, slabs[0].first, slabs[1].first, slabs[2].first});
            const double leave = std::min({reachAlong, slabs[0].second, slabs[1].second, slabs[2].second});
            return enter <= leave;
        };
        _stack.clear();
        {
            const Node& root = _nodes[_root];
            std::array<std::pair<double, double>, 3> slabs;
            for (std::size_t a = 0; a < 3; ++a)
                slabs[a] = SlabOfRay(origin[a], direction[a], root.center[a] - root.reach, root.center[a] + root.reach);
            if (!meets(slabs)) return;
        }
        _stack.push_back(_root);
        while (!_stack.empty()) {
            const Node& node = _nodes[_stack.back()];
            _stack.pop_back();
            for (const Slot& slot : node.entries) visit(slot);
            if (node.children[0] == kNone) continue;
            const Node& lowest = _nodes[node.children[0]];
            const Node& highest = _nodes[node.children[7]];
            std::array<std::array<std::pair<double, double>, 2>, 3> halves;
            for (std::size_t a = 0; a < 3; ++a) {
                halves[a][0] = SlabOfRay(origin[a], direction[a], lowest.center[a] - lowest.reach,
                                         lowest.center[a] + lowest.reach);
                halves[a][1] = SlabOfRay(origin[a], direction[a], highest.center[a] - highest.reach,
                                         highest.center[a] + highest.reach);
            }
            for (std::size_t i = 0; i < 8; ++i) {
                if (meets({halves[0][i & 1u], halves[1][i >> 1 & 1u], halves[2][i >> 2 & 1u]}))
                    _stack.push_back(node.children[i]);
            }
        }
    }

    // Depth-first over the nodes not pruned; visits each entry of each node reached.
    template <typename TPrune, typename TVisit>
    void Walk(TPrune&& prune, TVisit&& visit) const {
        _stack.clear();
        _stack.push_back(_root);
        while (!_stack.empty()) {
            const Node& node = _nodes[_stack.back()];
            _stack.pop_back();
            if (prune(node)) continue;
            for (const Slot& slot : node.entries) visit(slot);
            if (node.children[0] == kNone) continue;
            for (const std::uint32_t child : node.children) _stack.push_back(child);
        }
    }

    void Deliver(std::vector<T>& result, std::vector<float>* distances) const {
        std::sort(_hits.begin(), _hits.end(), [](const Hit& a, const Hit& b) { return a.order < b.order; });
        for (const Hit& hit : _hits) {
            result.push_back(hit.entry->object);
            if (distances != nullptr) distances->push_back(hit.distance);
        }
        _hits.clear();
    }

    float _initialWorldSize;
    float _minNodeSize;
    float _looseness;
    std::uint32_t _root = kNone;
    std::uint64_t _nextOrder = 0;
    std::vector<Node> _nodes;
    std::vector<std::uint32_t> _freeNodes;
    std::vector<Entry> _entries;
    std::vector<std::uint32_t> _freeEntries;
    std::unordered_map<T, std::uint32_t, THash, TEqual> _index;
    mutable std::vector<std::uint32_t> _stack;
    mutable std::vector<int> _depths;
    mutable std::vector<Hit> _hits;
};

} // namespace Platform::Spatial
