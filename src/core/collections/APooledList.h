#pragma once

#include "platform/core/Exception.h"
#include "services/logging/D.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace Zelk::Extensions {

// A list wrapper taken from and returned to a pool of its element type, so that systems that
// collect entities every frame reuse list storage: after warm-up Spawn and Dispose allocate
// nothing. Take it with Spawn, fill and read List, and Dispose it once (a Scope does that).
//
// The pool of each element type owns every wrapper it ever made and lives for the whole run;
// wrappers come back in the order they were returned (the one returned longest ago first).
// A second Dispose of a wrapper already in the pool would let two later spawns share one list:
// debug builds throw, release builds log it and ignore the call.
// Main thread only.
template <typename T>
class APooledList {
public:
    APooledList(const APooledList&) = delete;
    APooledList& operator=(const APooledList&) = delete;
    virtual ~APooledList() = default;

    // Returns the wrapper to Dispose when the scope ends.
    class Scope {
    public:
        explicit Scope(APooledList& list) : _list(&list) {}
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope() { _list->Dispose(); }

        APooledList& operator*() const { return *_list; }
        APooledList* operator->() const { return _list; }
        std::vector<T>& List() const { return _list->List(); }

    private:
        APooledList* _list;
    };

    static APooledList& Spawn() {
        Pool& pool = GetPool();
        if (pool.count > 0) {
            APooledList* list = pool.ring[pool.head];
            pool.head = (pool.head + 1) % pool.ring.size();
            --pool.count;
            list->_isPooled = false;
            return *list;
        }
        pool.all.push_back(std::unique_ptr<APooledList>(new APooledList()));
        // The ring holds at most every wrapper ever made; sizing it now keeps Dispose from growing it.
        if (pool.ring.size() < pool.all.size()) pool.Grow();
        return *pool.all.back();
    }

    std::vector<T>& List() { return _list; }
    const std::vector<T>& List() const { return _list; }

    // Empties the list (its capacity stays) and puts the wrapper at the end of the pool.
    virtual void Dispose() {
        if (_isPooled) {
#ifndef NDEBUG
            throw Platform::Exception("[APooledList] The list was disposed twice",
                                      "Dispose a spawned list once, and do not use it afterwards.");
#else
            D::Error("[APooledList]", "The list was disposed twice; the second Dispose is ignored");
            return;
#endif
        }
        _list.clear();
        _isPooled = true;
        Pool& pool = GetPool();
        pool.ring[(pool.head + pool.count) % pool.ring.size()] = this;
        ++pool.count;
    }

    bool IsPooled() const { return _isPooled; }

    // Wrappers waiting in the pool of T.
    static std::size_t PooledCount() { return GetPool().count; }

private:
    // Only the pool makes wrappers, so every wrapper it holds is one it owns.
    APooledList() = default;

    // A ring of the returned wrappers: O(1) at both ends, no allocation once it is large enough.
    struct Pool {
        std::vector<std::unique_ptr<APooledList>> all;
        std::vector<APooledList*> ring;
        std::size_t head = 0;
        std::size_t count = 0;

        void Grow() {
            std::vector<APooledList*> larger(ring.empty() ? 4 : ring.size() * 2, nullptr);
            for (std::size_t i = 0; i < count; ++i) larger[i] = ring[(head + i) % ring.size()];
            ring.swap(larger);
            head = 0;
        }
    };

    static Pool& GetPool() {
        static Pool pool;
        return pool;
    }

    std::vector<T> _list;
    bool _isPooled = false;
};

} // namespace Zelk::Extensions
