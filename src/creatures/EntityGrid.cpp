/*
 * Files the entities of a group into square cells on the x-z plane, so that a search around a
 * point looks at few of them. Group events drive it: joining, leaving, moving and changing team
 * data each refile the one member concerned. Members are split by kind, and each kind has its own
 * cell lists, whose entries sit in chunks drawn from one shared pool. Points that fit no cell
 * share a far list, which searches take whole. Queries frame a circle, collect hits per kind, and
 * Near puts them in joining order.
 */
#include "creatures/EntityGrid.h"

#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Game/GameMatcher.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Ecs::Games {

namespace {

// Cell coordinates beyond this are not worth a cell: such points share the far list.
constexpr float MaxCellCoordinate = 1.0e9f;
// Cells of slack added on a side when the covered area grows, so walkers at its edge do not
// regrid it frame after frame.
constexpr std::int64_t Slack = 8;

} // namespace

// The kind borrows the entity's hostile list by pointer, so it is meant for immediate use;
// KindIndex copies the list when it has to keep it.
EntityGrid::Kind EntityGrid::Kind::Of(const GameEntity& entity) {
    Kind kind;
    kind.hasTeam = entity.hasTeam();
    if (kind.hasTeam) kind.team = entity.team().Value;
    if (entity.hasHostileTeams()) kind.hostileTeams = &entity.hostileTeams().List;
    kind.noiseSource = entity.hasNoiseSource();
    return kind;
}

// An entity without a hostile list is hostile to no team.
bool EntityGrid::Kind::IsHostileTo(Umpire::ETeam other) const {
    return hostileTeams != nullptr &&
           std::find(hostileTeams->begin(), hostileTeams->end(), other) != hostileTeams->end();
}

// Lists are compared element by element, so the same hostile teams in another order make a
// different kind. The team value is compared just when both sides have one.
bool EntityGrid::KindCells::Is(const Kind& kind) const {
    if (hasTeam != kind.hasTeam || noiseSource != kind.noiseSource) return false;
    if (hasTeam && team != kind.team) return false;
    if (hasHostileTeams != (kind.hostileTeams != nullptr)) return false;
    return !hasHostileTeams || hostileTeams == *kind.hostileTeams;
}

// A cell size that is zero, negative or not finite falls back to the default, which keeps the
// inverse finite for ordinary sizes. The inverse is computed from _cellSize, so that member must
// be declared ahead of it. The order of the subscriptions below is fixed too: the destructor finds
// the tokens by index.
EntityGrid::EntityGrid(GameContext& game, const Platform::Ecs::Matcher& members, EWalk walk, ReachOf reach,
                       float cellSize)
    : _group(game.GetGroup(members)), _placed(game.GetGroup(GameMatcher::Position())), _walk(walk), _reach(reach),
      _cellSize(cellSize > 0.0f && std::isfinite(cellSize) ? cellSize : DefaultCellSize),
      _inverseCellSize(1.0f / _cellSize) {
    using Platform::Ecs::Entity;
    using Platform::Ecs::GroupBase;
    using Platform::Ecs::IComponent;
    // Groups announce a replace as an update alone; a join of a member already filed, or a leave
    // while the group still holds it, is ignored all the same.
    _tokens.push_back(_group.OnEntityAdded.Subscribe([this](GroupBase&, Entity* entity, int, IComponent*) {
        auto& joined = *static_cast<GameEntity*>(entity);
        if (Find(joined) == nullptr) Join(joined);
    }));
    _tokens.push_back(_group.OnEntityRemoved.Subscribe([this](GroupBase&, Entity* entity, int, IComponent*) {
        if (!_group.ContainsEntity(entity)) Leave(*static_cast<GameEntity*>(entity));
    }));
    _tokens.push_back(
        _group.OnEntityUpdated.Subscribe([this](GroupBase&, Entity* entity, int, IComponent*, IComponent*) {
            // An update may have changed what the reach is computed from, so it is measured again.
            Reach(*static_cast<GameEntity*>(entity));
        }));
    _tokens.push_back(_placed.OnEntityAdded.Subscribe([this](GroupBase&, Entity* entity, int, IComponent*) {
        Member* member = Find(*static_cast<GameEntity*>(entity));
        // A member that Join has already placed is skipped, so it makes no difference which of the
        // two groups announces an entity first.
        if (member != nullptr && member->cell < 0) Place(*static_cast<GameEntity*>(entity));
    }));
    _tokens.push_back(_placed.OnEntityRemoved.Subscribe([this](GroupBase&, Entity* entity, int, IComponent*) {
        // Losing the position takes the member out of its cell but keeps it filed, ready to be
        // placed when a position comes back.
        if (Member* member = Find(*static_cast<GameEntity*>(entity))) Unplace(*member);
    }));
    _tokens.push_back(
        _placed.OnEntityUpdated.Subscribe([this](GroupBase&, Entity* entity, int, IComponent*, IComponent*) {
            auto& moved = *static_cast<GameEntity*>(entity);
            if (Find(moved) != nullptr) Place(moved);
        }));
    // A kind changes as one of its components comes, goes or is replaced: the member is filed by
    // what it holds now (a compare when it kept its kind).
    for (const Platform::Ecs::Matcher* matcher :
         {&GameMatcher::Team(), &GameMatcher::HostileTeams(), &GameMatcher::NoiseSource()}) {
        // These groups span the whole game, so their events also arrive for entities that are not
        // members; Rekind drops those.
        Platform::Ecs::Group<GameEntity>& group = game.GetGroup(*matcher);
        _kindGroups.push_back(&group);
        _tokens.push_back(group.OnEntityAdded.Subscribe(
            [this](GroupBase&, Entity* entity, int, IComponent*) { Rekind(*static_cast<GameEntity*>(entity)); }));
        _tokens.push_back(group.OnEntityRemoved.Subscribe([this](GroupBase& from, Entity* entity, int, IComponent*) {
            if (!from.ContainsEntity(entity)) Rekind(*static_cast<GameEntity*>(entity));
        }));
        _tokens.push_back(
            group.OnEntityUpdated.Subscribe([this](GroupBase&, Entity* entity, int, IComponent*, IComponent*) {
                Rekind(*static_cast<GameEntity*>(entity));
            }));
    }
    // Entities that matched before the grid existed raise no event for it, so they are filed by
    // hand.
    for (GameEntity* entity : _group) Join(*entity);
}

// The handlers capture this grid, so none may outlive it. Tokens 0 to 2 belong to the members'
// group, 3 to 5 to the placed group, and then three to each kind group: the second one (i = 1) has
// 9, 10 and 11.
EntityGrid::~EntityGrid() {
    _group.OnEntityAdded.Unsubscribe(_tokens[0]);
    _group.OnEntityRemoved.Unsubscribe(_tokens[1]);
    _group.OnEntityUpdated.Unsubscribe(_tokens[2]);
    _placed.OnEntityAdded.Unsubscribe(_tokens[3]);
    _placed.OnEntityRemoved.Unsubscribe(_tokens[4]);
    _placed.OnEntityUpdated.Unsubscribe(_tokens[5]);
    for (std::size_t i = 0; i < _kindGroups.size(); ++i) {
        _kindGroups[i]->OnEntityAdded.Unsubscribe(_tokens[6 + 3 * i]);
        _kindGroups[i]->OnEntityRemoved.Unsubscribe(_tokens[7 + 3 * i]);
        _kindGroups[i]->OnEntityUpdated.Unsubscribe(_tokens[8 + 3 * i]);
    }
}

// The slot alone is not proof, since it may hold a different entity or none; the stored pointer
// decides. The result points into _members and does not survive a Join that enlarges that vector.
EntityGrid::Member* EntityGrid::Find(const GameEntity& entity) {
    const std::uint32_t slot = entity.entitySlot();
    if (slot >= _members.size() || _members[slot].entity != &entity) return nullptr;
    return &_members[slot];
}

// Finds the cell set for the entity's kind, else takes over one without members, else appends one.
// The scan goes on after an empty set is found, because an exact match further along is preferred.
std::uint32_t EntityGrid::KindIndex(const GameEntity& entity) {
    const Kind kind = Kind::Of(entity);
    std::uint32_t emptied = static_cast<std::uint32_t>(_kinds.size());
    for (std::uint32_t i = 0; i < _kinds.size(); ++i) {
        if (_kinds[i].Is(kind)) return i;
        if (_kinds[i].members == 0 && emptied == _kinds.size()) emptied = i;
    }
    if (emptied == _kinds.size()) {
        _kinds.emplace_back();
        // Index 0 is the far list and the covered cells follow, so a grid that covers nothing yet
        // still gets one list.
        _kinds.back().cells.resize(static_cast<std::size_t>(1 + _width * _depth));
    }
    // A set taken over has no members, so its lists were emptied as they left. Just the
    // description of the kind needs rewriting.
    KindCells& cells = _kinds[emptied];
    cells.hasTeam = kind.hasTeam;
    cells.team = kind.team;
    cells.hasHostileTeams = kind.hostileTeams != nullptr;
    cells.hostileTeams.clear();
    if (kind.hostileTeams != nullptr) cells.hostileTeams = *kind.hostileTeams;
    cells.noiseSource = kind.noiseSource;
    return emptied;
}

// Joining again is harmless: a filed member keeps its rank, kind and cell, and just its reach is
// looked at again.
void EntityGrid::Join(GameEntity& entity) {
    const std::uint32_t slot = entity.entitySlot();
    if (slot >= _members.size()) _members.resize(static_cast<std::size_t>(slot) + 1);
    Member& member = _members[slot];
    if (member.entity != &entity) {
        member = Member{};
        member.entity = &entity;
        // Ranks count upward and are not handed back, so an entity that leaves and rejoins sorts
        // behind those that stayed.
        member.rank = _nextRank++;
        member.kind = KindIndex(entity);
        ++_kinds[member.kind].members;
        ++_count;
        // Both reserves come before Place, so filing and later moves find room for chunks and list
        // entries without allocating.
        ReserveChunks();
        ReserveListed(_kinds[member.kind]);
        if (entity.hasPosition()) Place(entity);
    }
    Reach(entity);
}

void EntityGrid::Leave(GameEntity& entity) {
    Member* member = Find(entity);
    if (member == nullptr) return;
    // Unplace reads the member's kind and cell, so it has to run before the slot is given up.
    Unplace(*member);
    --_kinds[member->kind].members;
    member->entity = nullptr;
    // The greatest reach falls back just when the grid empties. Until then it is an upper bound
    // that may exceed what the present members have.
    if (--_count == 0) _maxReach = 0.0f;
}

void EntityGrid::Rekind(GameEntity& entity) {
    Member* member = Find(entity);
    if (member == nullptr || _kinds[member->kind].Is(Kind::Of(entity))) return;
    // Read before Unplace, which sets the cell to -1.
    const bool placed = member->cell >= 0;
    Unplace(*member);
    // The old kind is counted down before KindIndex runs, so if this was its last member its cell
    // set can be taken over at once.
    --_kinds[member->kind].members;
    const std::uint32_t kind = KindIndex(entity);
    member->kind = kind;
    ++_kinds[kind].members;
    ReserveListed(_kinds[kind]);
    if (placed) Place(entity);
}

void EntityGrid::Reach(const GameEntity& entity) {
    if (_reach == nullptr) return;
    // Callers square the reach, so its sign does not count; not-a-number never wins the max.
    const float reach = std::abs(_reach(entity));
    // The value just grows here; a member whose reach shrinks does not lower it.
    if (reach > _maxReach) _maxReach = reach;
}

// Expects a filed member that has a position. The coordinates are stored first because Cover,
// which CellOf may call, refiles members from these copies.
void EntityGrid::Place(GameEntity& entity) {
    const Platform::Vector3& position = entity.position().Vector;
    Member& member = _members[entity.entitySlot()];
    member.x = position.x;
    member.z = position.z;
    // A step that stays in its cell changes only the place its cell lists.
    const auto moveInCell = [&] {
        // The cell's entry has its own copy of the coordinates, and CollectCell tests that copy,
        // so it must follow each move.
        Entry& entry = _chunks[static_cast<std::size_t>(member.chunk)].entries[member.at];
        entry.x = member.x;
        entry.z = member.z;
    };
    // The usual small step is settled by comparing floors with the remembered cell, without
    // computing an index. Far members are left out, since they have no cell coordinates to compare
    // with.
    if (member.cell > Far && std::floor(position.x * _inverseCellSize) == static_cast<float>(member.cx) &&
        std::floor(position.z * _inverseCellSize) == static_cast<float>(member.cz)) {
        moveInCell();
        return;
    }
    // Growing the covered area files the member again, by the place just set.
    const std::int32_t cell = CellOf(position.x, position.z);
    if (member.cell == cell) {
        moveInCell();
        return;
    }
    // The old place is given up before the new one is taken, so a chunk freed by the first can
    // serve the second.
    Unplace(member);
    Insert(entity.entitySlot(), member, cell);
}

// New entries go to the head chunk, so every chunk behind it is full. If a chunk held 4, a fifth
// entry would find 4 % 4 = 0 and put a fresh chunk in front, and the sixth would go to position 1
// of it.
void EntityGrid::Insert(std::uint32_t slot, Member& member, std::int32_t cell) {
    KindCells& kind = _kinds[member.kind];
    CellList& list = kind.cells[static_cast<std::size_t>(cell)];
    const std::uint32_t at = list.count % ChunkSize;
    if (at == 0) {
        const std::int32_t chunk = TakeChunk();
        _chunks[static_cast<std::size_t>(chunk)].next = list.first;
        list.first = chunk;
    }
    _chunks[static_cast<std::size_t>(list.first)].entries[at] = {member.entity, member.rank, member.x, member.z, slot};
    ++list.count;
    member.chunk = list.first;
    member.at = at;
    member.cell = cell;
    if (cell > Far) {
        // Undoes the numbering of CellAt. With origin -8 and width 17, cell 20 has index 19:
        // column 19 % 17 = 2 gives x -6, and row 1 is one above the z origin.
        const std::int64_t index = cell - 1;
        member.cx = static_cast<std::int32_t>(_originX + index % _width);
        member.cz = static_cast<std::int32_t>(_originZ + index / _width);
    }
    // The member remembers its place in the kind's flat list, so Unplace can remove it without a
    // search.
    member.listed = static_cast<std::uint32_t>(kind.all.size());
    kind.all.push_back(slot);
    ++kind.placed;
    ++_placedCount;
}

// Removal fills the gap with the last entry, both in the cell and in the flat list, so its cost
// does not grow with the crowd. Their order is therefore not the joining order. A member that is
// not placed is left alone.
void EntityGrid::Unplace(Member& member) {
    if (member.cell < 0) return;
    KindCells& kind = _kinds[member.kind];
    CellList& list = kind.cells[static_cast<std::size_t>(member.cell)];
    // The cell's latest entry takes the leaver's place.
    Chunk& first = _chunks[static_cast<std::size_t>(list.first)];
    const std::uint32_t lastAt = (list.count - 1) % ChunkSize;
    // If the leaver is itself the last entry, the writes below put it onto itself and change
    // nothing.
    const Entry last = first.entries[lastAt];
    _chunks[static_cast<std::size_t>(member.chunk)].entries[member.at] = last;
    _members[last.slot].chunk = member.chunk;
    _members[last.slot].at = member.at;
    --list.count;
    // The head chunk held just this one entry, so it goes to the free list and the full chunk
    // behind it becomes the head.
    if (lastAt == 0) {
        const std::int32_t freed = list.first;
        list.first = first.next;
        first.next = _freeChunk;
        _freeChunk = freed;
    }
    const std::uint32_t lastListed = kind.all.back();
    kind.all[member.listed] = lastListed;
    // The moved slot must learn its new index, or its own later removal would take out another
    // member.
    _members[lastListed].listed = member.listed;
    kind.all.pop_back();
    member.cell = -1;
    --kind.placed;
    --_placedCount;
}

std::int32_t EntityGrid::CellAt(float fx, float fz) const {
    // Takes coordinates that are already floored. The negated comparisons also send not-a-number
    // to the far list, and the test precedes the casts because converting a float outside the
    // integer's range is undefined.
    if (!(std::abs(fx) < MaxCellCoordinate) || !(std::abs(fz) < MaxCellCoordinate)) return Far;
    const auto cx = static_cast<std::int64_t>(fx);
    const auto cz = static_cast<std::int64_t>(fz);
    if (cx < _originX || cx >= _originX + _width || cz < _originZ || cz >= _originZ + _depth) return Far;
    // Cells are numbered row by row from 1. With origin (-8, -8) and width 17, cell (2, -8) gives
    // 1 + 0 + 10 = 11.
    return static_cast<std::int32_t>(1 + (cz - _originZ) * _width + (cx - _originX));
}

// Floor, not truncation, keeps cells equally wide across zero: at cell size 10, x = 23 falls in
// cell 2 and x = -3 in cell -1. Unlike CellAt this may enlarge the area, which renumbers the
// cells.
std::int32_t EntityGrid::CellOf(float x, float z) {
    const float fx = std::floor(x * _inverseCellSize);
    const float fz = std::floor(z * _inverseCellSize);
    std::int32_t cell = CellAt(fx, fz);
    if (cell == Far && std::abs(fx) < MaxCellCoordinate && std::abs(fz) < MaxCellCoordinate) {
        Cover(static_cast<std::int64_t>(fx), static_cast<std::int64_t>(fz));
        // Asked again because Cover may have declined; then the answer is still the far list.
        cell = CellAt(fx, fz);
    }
    return cell;
}

// Grows the covered area to take the cell in and files every placed member again. Rare: the
// area soon spans the location.
void EntityGrid::Cover(std::int64_t cx, std::int64_t cz) {
    // The upper bounds are exclusive, so the first area around a point is 8 + 1 + 8 = 17 cells on
    // a side.
    std::int64_t minX = cx - Slack, maxX = cx + Slack + 1, minZ = cz - Slack, maxZ = cz + Slack + 1;
    if (_width > 0) {
        // Just the side that was crossed grows, by at least half the present size, so a steadily
        // widening crowd causes fewer and fewer regrids. An area from -8 to 8 that meets cell 9
        // gets an upper bound of 9 + 1 + 8 = 18 and becomes 26 wide.
        const std::int64_t growX = std::max(Slack, _width / 2);
        const std::int64_t growZ = std::max(Slack, _depth / 2);
        minX = std::min(_originX, cx < _originX ? cx - growX : _originX);
        maxX = std::max(_originX + _width, cx >= _originX + _width ? cx + 1 + growX : _originX + _width);
        minZ = std::min(_originZ, cz < _originZ ? cz - growZ : _originZ);
        maxZ = std::max(_originZ + _depth, cz >= _originZ + _depth ? cz + 1 + growZ : _originZ + _depth);
    }
    // Beyond the cap the point goes to the far list and the area stays as it is.
    if (maxX - minX > MaxCellsPerSide || maxZ - minZ > MaxCellsPerSide) return;
    _originX = minX;
    _originZ = minZ;
    _width = maxX - minX;
    _depth = maxZ - minZ;
    // Every chunk is free again, then every kind's placed members are filed anew.
    _freeChunk = -1;
    // Walking backward leaves chunk 0 at the head of the free list, so chunks are handed out from
    // the front again.
    for (std::size_t chunk = _chunks.size(); chunk-- > 0;) {
        _chunks[chunk].next = _freeChunk;
        _freeChunk = static_cast<std::int32_t>(chunk);
    }
    for (KindCells& kind : _kinds) {
        kind.cells.assign(static_cast<std::size_t>(1 + _width * _depth), CellList{});
        // Insert appends to kind.all, so the old list is swapped aside to be read. The storage
        // swapped in may be smaller, which is why it is reserved again.
        _regrid.swap(kind.all);
        kind.all.clear();
        ReserveListed(kind);
        // Insert counts each member anew, so the old number is taken off first.
        _placedCount -= kind.placed;
        kind.placed = 0;
        for (const std::uint32_t slot : _regrid) {
            Member& member = _members[slot];
            // Insert without Unplace is right here because the cell lists were just reset. CellAt
            // is used so that Cover cannot start again from within; far members that the new area
            // takes in get a cell now.
            Insert(slot, member,
                   CellAt(std::floor(member.x * _inverseCellSize), std::floor(member.z * _inverseCellSize)));
        }
        _regrid.clear();
    }
}

// Takes the head of the free list, making a chunk when the list is empty. The contents are
// whatever was left there; the cell's count tells which entries are valid.
std::int32_t EntityGrid::TakeChunk() {
    if (_freeChunk < 0) {
        // Within the capacity reserved for the members: no allocation.
        _chunks.emplace_back();
        _chunks.back().next = -1;
        _freeChunk = static_cast<std::int32_t>(_chunks.size() - 1);
    }
    const std::int32_t chunk = _freeChunk;
    _freeChunk = _chunks[static_cast<std::size_t>(chunk)].next;
    return chunk;
}

// A chunk in use holds at least one member, so there are never more in use than members. Room at
// least doubles: the first member reserves 16, a seventeenth 34.
void EntityGrid::ReserveChunks() {
    if (_chunks.capacity() < _count) _chunks.reserve(std::max<std::size_t>(16, 2 * static_cast<std::size_t>(_count)));
}

// Sized by the kind's members, placed or not, so that gaining a position needs no allocation.
void EntityGrid::ReserveListed(KindCells& kind) {
    if (kind.all.capacity() < kind.members)
        kind.all.reserve(std::max<std::size_t>(16, 2 * static_cast<std::size_t>(kind.members)));
}

// `radiusSqr` infinite takes the whole cell: the far list, or a cell the circle covers.
void EntityGrid::CollectCell(const CellList& cell, const Query& query, float radiusSqr, std::vector<Hit>& out) const {
    const bool whole = radiusSqr == std::numeric_limits<float>::infinity();
    // The first chunk holds what is beyond the full ones.
    std::uint32_t held = cell.count == 0 ? 0 : (cell.count - 1) % ChunkSize + 1;
    for (std::int32_t at = cell.first; at >= 0; held = ChunkSize) {
        const Chunk& chunk = _chunks[static_cast<std::size_t>(at)];
        for (std::uint32_t i = 0; i < held; ++i) {
            const Entry& entry = chunk.entries[i];
            const float dx = entry.x - query.x;
            const float dz = entry.z - query.z;
            // Distance is measured on the ground alone, height left out, and a member exactly on
            // the circle is taken. Hits are appended to what the list already holds.
            if (whole || dx * dx + dz * dz <= radiusSqr) out.push_back({entry.rank, entry.entity});
        }
        at = chunk.next;
    }
}

// Turns a circle into a range of cells. False means there is no such range, because the grid is
// set to walk everything or the circle is not finite, and the query must not be used for cells.
bool EntityGrid::Frame(const Platform::Vector3& centre, float radius, Query& query) const {
    const bool bounded = std::isfinite(radius) && std::isfinite(centre.x) && std::isfinite(centre.z);
    if (_walk == EWalk::All || !bounded) return false;
    query.x = centre.x;
    query.z = centre.z;
    // Widened a little so that no rounding of the callers' own sums can leave out one they take.
    const float reach = std::abs(radius) * 1.0001f + 1.0e-3f + (std::abs(centre.x) + std::abs(centre.z)) * 1.0e-6f;
    query.reachSqr = reach * reach;
    const float x0 = std::floor((centre.x - reach) * _inverseCellSize);
    const float x1 = std::floor((centre.x + reach) * _inverseCellSize);
    const float z0 = std::floor((centre.z - reach) * _inverseCellSize);
    const float z1 = std::floor((centre.z + reach) * _inverseCellSize);
    // The cells of the circle within the covered area.
    const auto clamp = [](float value, std::int64_t low, std::int64_t high) {
        // Clamping comes before the cast, so a circle far outside the area cannot overflow the
        // integer.
        if (!(value > static_cast<float>(low))) return low;
        if (!(value < static_cast<float>(high))) return high;
        return static_cast<std::int64_t>(value);
    };
    query.fromX = clamp(x0, _originX, _originX + _width);
    // The upper ends are exclusive, hence the added 1. At cell size 10, x from 89.9979 to 110.0021
    // covers cells 8 to 11, held as 8 and 12. A circle wholly beside the area gets an empty range
    // and 0 cells.
    query.toX = clamp(x1 + 1.0f, _originX, _originX + _width);
    query.fromZ = clamp(z0, _originZ, _originZ + _depth);
    query.toZ = clamp(z1 + 1.0f, _originZ, _originZ + _depth);
    query.cells = (query.toX - query.fromX) * (query.toZ - query.fromZ);
    return true;
}

// Goes through the group itself, with no distance test, and takes positioned entities whose kind
// is accepted. The rank is read by slot, which relies on the group's entities being filed as
// members.
void EntityGrid::WalkAll(std::vector<Hit>& out, const void* take,
                         bool (*accepts)(const void* take, const Kind& kind)) const {
    for (GameEntity* entity : _group) {
        if (entity->hasPosition() && accepts(take, Kind::Of(*entity)))
            out.push_back({_members[entity->entitySlot()].rank, entity});
    }
}

void EntityGrid::Collect(const KindCells& kind, const Query& query, std::vector<Hit>& out) const {
    // With 16 cells framed and 5 members placed, five distance tests are cheaper than sixteen
    // looks.
    if (query.cells > static_cast<std::int64_t>(kind.placed)) {
        // More cells than members: the members themselves are fewer to look at.
        for (const std::uint32_t slot : kind.all) {
            const Member& member = _members[slot];
            const float dx = member.x - query.x;
            const float dz = member.z - query.z;
            // Far members are taken without a distance test, just as the cell path below takes the
            // far list, so both paths agree.
            if (member.cell == Far || dx * dx + dz * dz <= query.reachSqr) out.push_back({member.rank, member.entity});
        }
        return;
    }
    constexpr float Whole = std::numeric_limits<float>::infinity();
    CollectCell(kind.cells[static_cast<std::size_t>(Far)], query, Whole, out);
    // The farthest corner of a cell, along one axis, from the centre.
    const auto farthest = [this](float from, std::int64_t cell) {
        // For cell 2 of size 10 seen from 23, the edges lie at -3 and 7, so the farthest is 7.
        const float low = static_cast<float>(cell) * _cellSize - from;
        return std::max(std::abs(low), std::abs(low + _cellSize));
    };
    for (std::int64_t cz = query.fromZ; cz < query.toZ; ++cz) {
        // The part of the cell number that stays the same along a row, so that adding cx gives the
        // index CellAt would.
        const std::int64_t row = 1 + (cz - _originZ) * _width - _originX;
        const float dz = farthest(query.z, cz);
        for (std::int64_t cx = query.fromX; cx < query.toX; ++cx) {
            // Most of a wide circle's cells are empty around a crowd: they cost a look.
            const CellList& cell = kind.cells[static_cast<std::size_t>(row + cx)];
            if (cell.count == 0) continue;
            const float dx = farthest(query.x, cx);
            // If even the cell's farthest corner is within reach, its members are taken without
            // testing them one by one.
            CollectCell(cell, query, dx * dx + dz * dz <= query.reachSqr ? Whole : query.reachSqr, out);
        }
    }
}

// Replaces the contents of out, in the order the members joined, so the result does not depend on
// how cells and chunks happen to be arranged. The shared _hits buffer keeps its storage between
// calls, which also means two calls must not overlap on one grid.
void EntityGrid::Near(const Platform::Vector3& centre, float radius, std::vector<GameEntity*>& out) {
    out.clear();
    Within(centre, radius, _hits);
    const auto byRank = [](const Hit& a, const Hit& b) { return a.rank < b.rank; };
    // Ranks are unique, so the order is fully determined; the check spares a sort when the hits
    // already come in order.
    if (!std::is_sorted(_hits.begin(), _hits.end(), byRank)) std::sort(_hits.begin(), _hits.end(), byRank);
    for (const Hit& hit : _hits) out.push_back(hit.entity);
    _hits.clear();
}

} // namespace Ecs::Games
