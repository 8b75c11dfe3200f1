#pragma once

// A uniform grid over the ground plane (x, z) of the Game entities a group holds, so a sense asks
// for what stands near a creature instead of walking every entity. Kept up to date from the group
// and Position events as entities join, move and leave; a step that stays in its cell costs a
// compare. A query walks only the cells its circle touches and takes a cell the circle covers
// whole without measuring its members. What a query returns is a superset of what lies within the
// radius (callers keep their exact tests). `Near` gives it in the group's order; `Within` gives it
// unsorted, each entity with its rank in that order, so a caller that sorts by its own distance
// breaks ties on the rank and lists what a walk over the whole group lists, with one sort.
//
// The members are filed by kind as well: their team, the teams they are hostile to and whether
// they are a noise source, which is all that decides whether one creature may see, hear or fight
// another. A query may name the kinds it takes, so a creature in a crowd of its own side does not
// look at its friends at all. Teams, hostile lists and noise sources change by replacing their
// components, as they do; a replace that keeps the kind costs a compare.

#include "combat/keys/Umpire/ETeam.h"
#include "ecs/Game/GameFwd.h"
#include "platform/ecs/Group.h"
#include "platform/ecs/Matcher.h"
#include "platform/math/Vector3.h"

#include <cstdint>
#include <vector>

namespace Ecs::Games {

class EntityGrid {
public:
    enum class EWalk {
        Cells, // the grid's cells under the query's circle
        All,   // every member in group order: the plain walk, kept as the reference
    };

    // The extra reach a member adds to every query's radius (a noise's loudness radius); read when
    // the member joins or replaces one of the matcher's components.
    using ReachOf = float (*)(const GameEntity&);

    static constexpr float DefaultCellSize = 4.0f;

    // A member and its rank: ranks rise along the group's order.
    struct Hit {
        std::uint64_t rank;
        GameEntity* entity;
    };

    // What the members of one kind share. Read from an entity it points at the entity's own
    // hostile list; read from the grid, at the kind's copy.
    struct Kind {
        bool hasTeam = false;
        Umpire::ETeam team = Umpire::ETeam::Any;
        const std::vector<Umpire::ETeam>* hostileTeams = nullptr; // null: no list
        bool noiseSource = false;

        static Kind Of(const GameEntity& entity);
        // Listed among the hostile teams (plain equality, as the component answers).
        bool IsHostileTo(Umpire::ETeam other) const;
    };

    EntityGrid(GameContext& game, const Platform::Ecs::Matcher& members, EWalk walk = EWalk::Cells,
               ReachOf reach = nullptr, float cellSize = DefaultCellSize);
    ~EntityGrid();
    EntityGrid(const EntityGrid&) = delete;
    EntityGrid& operator=(const EntityGrid&) = delete;

    Platform::Ecs::Group<GameEntity>& group() { return _group; }
    EWalk walk() const { return _walk; }
    // The largest reach of the members since the grid last stood empty (never less than any
    // member's reach now).
    float MaxReach() const { return _maxReach; }

    // Fills `out` (cleared first) with the members that have a Position and may lie within
    // `radius` of `centre` on the ground plane, in group order. A radius that is not a finite
    // number, or a centre off the map, gives every member with a Position. Allocates nothing once
    // its buffers have grown.
    void Near(const Platform::Vector3& centre, float radius, std::vector<GameEntity*>& out);
    // The same members as `Near`, in no set order, each with its rank.
    void Within(const Platform::Vector3& centre, float radius, std::vector<Hit>& out) {
        Within(centre, radius, out, [](const Kind&) { return true; });
    }
    // Only the members of the kinds `accept` takes (`bool(const Kind&)`, asked once per kind).
    // The walk over every member and an unbounded query ask no kind: they give every member.
    template <class TAccept>
    void Within(const Platform::Vector3& centre, float radius, std::vector<Hit>& out, TAccept&& accept) {
        out.clear();
        Query query;
        if (!Frame(centre, radius, query, out)) return;
        for (std::uint32_t kind = 0; kind < _kinds.size(); ++kind) {
            if (_kinds[kind].placed > 0 && accept(_kinds[kind].View())) Collect(_kinds[kind], query, out);
        }
    }

private:
    // The cells of one query within the covered area.
    struct Query {
        float x = 0.0f;
        float z = 0.0f;
        float reachSqr = 0.0f;
        std::int64_t fromX = 0, toX = 0, fromZ = 0, toZ = 0;
        std::int64_t cells = 0;
    };

    // The members of one kind, filed in cells of their own.
    struct KindCells {
        bool hasTeam = false;
        Umpire::ETeam team = Umpire::ETeam::Any;
        bool hasHostileTeams = false;
        std::vector<Umpire::ETeam> hostileTeams;
        bool noiseSource = false;
        std::uint32_t members = 0; // placed or not
        std::uint32_t placed = 0;
        // Cell lists of entity slots: [0] is Far, then the covered area row by row along x.
        std::vector<std::vector<std::uint32_t>> cells;
        // Every placed member's slot, for a query over more cells than there are members.
        std::vector<std::uint32_t> all;
        // The storage of cell lists left empty, handed to the next cell that needs room: members
        // moving on to cells they never stood in take what they left behind.
        std::vector<std::vector<std::uint32_t>> spare;
        std::size_t lists = 0; // cell lists with storage: the most `spare` holds

        Kind View() const { return {hasTeam, team, hasHostileTeams ? &hostileTeams : nullptr, noiseSource}; }
        bool Is(const Kind& kind) const;
    };

    struct Member {
        GameEntity* entity = nullptr; // null: no member in this entity slot
        std::uint64_t rank = 0;       // rises with each joining, so it sorts as the group does
        float x = 0.0f;
        float z = 0.0f;
        std::int32_t cell = -1;  // -1: not placed (no Position)
        std::uint32_t place = 0; // index within the cell's list
        // The cell's coordinates, kept while it is one of the covered area (cell > Far).
        std::int32_t cx = 0;
        std::int32_t cz = 0;
        std::uint32_t kind = 0;   // index in _kinds
        std::uint32_t listed = 0; // index within the kind's `all`
    };

    void Join(GameEntity& entity);
    void Leave(GameEntity& entity);
    void Place(GameEntity& entity);
    void Unplace(Member& member);
    void Reach(const GameEntity& entity);
    // Files the member again when its kind changed.
    void Rekind(GameEntity& entity);
    std::uint32_t KindIndex(const GameEntity& entity);
    Member* Find(const GameEntity& entity);
    // The cell of a point, growing the covered area when needed; Far for points beyond it.
    std::int32_t CellOf(float x, float z);
    void Cover(std::int64_t cx, std::int64_t cz);
    // Fills the query's cells; false when there is nothing more to do (`out` holds the answer).
    bool Frame(const Platform::Vector3& centre, float radius, Query& query, std::vector<Hit>& out);
    void Collect(const KindCells& kind, const Query& query, std::vector<Hit>& out) const;
    void CollectCell(const std::vector<std::uint32_t>& cell, const Query& query, float radiusSqr,
                     std::vector<Hit>& out) const;
    void Insert(std::uint32_t slot, Member& member, std::int32_t cell);
    // Room for one more in a full cell list.
    static void Room(KindCells& kind, std::vector<std::uint32_t>& list);
    // The covered area's cell of cell coordinates, Far outside it.
    std::int32_t CellAt(float fx, float fz) const;

    // Points too far off to be given a cell (and not-a-number ones) share this list, visited by
    // every query.
    static constexpr std::int32_t Far = 0;
    // The covered area stays within this many cells a side.
    static constexpr std::int64_t MaxCellsPerSide = 256;

    Platform::Ecs::Group<GameEntity>& _group;
    Platform::Ecs::Group<GameEntity>& _placed;
    EWalk _walk;
    ReachOf _reach;
    float _cellSize;
    float _inverseCellSize;
    float _maxReach = 0.0f;
    std::uint64_t _nextRank = 1;
    std::uint32_t _count = 0;
    std::uint32_t _placedCount = 0;

    std::vector<Member> _members; // by entity slot
    // Kinds are kept once seen; one emptied is taken by the next new kind.
    std::vector<KindCells> _kinds;
    std::int64_t _originX = 0;
    std::int64_t _originZ = 0;
    std::int64_t _width = 0;
    std::int64_t _depth = 0;

    std::vector<std::uint64_t> _tokens;
    // The groups whose changes may change a member's kind.
    std::vector<Platform::Ecs::Group<GameEntity>*> _kindGroups;
    std::vector<Hit> _hits;
    std::vector<std::vector<std::uint32_t>> _regrid;
};

} // namespace Ecs::Games
