#pragma once

#include "platform/ecs/Collector.h"
#include "platform/ecs/EntityOwner.h"
#include "platform/ecs/Growth.h"
#include "platform/ecs/Systems.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace Platform::Ecs {

// Each run reacts to the entities its collector gathered since the last run that still pass the
// filter at run time. React is never called with an empty list; the list is released and cleared
// after it, also when it throws. A system may deactivate itself inside React. (The hook has a name
// of its own so that a system's override does not hide Execute.)
template <typename TEntity>
class ReactiveSystem : public virtual IReactiveSystem {
public:
    void Activate() override { _collector->Activate(); }
    void Deactivate() override { _collector->Deactivate(); }
    void Clear() override { _collector->ClearCollectedEntities(); }

    // One walk over the collected entities: each that passes the filter goes into the buffer with
    // the collector's hold handed over to the pass, each other is let go.
    void Execute() final {
        if (_collector->count() == 0) return;
        _collector->TakeCollected(_taken);
        struct Finish {
            ReactiveSystem& system;
            std::size_t next = 0; // the first taken entity still held by the collector
            ~Finish() {
                // Only when the filter threw: the rest were not looked at and go as they came.
                for (; next < system._taken.size(); ++next) system._taken[next]->Release(system._collector.get());
                system._taken.clear();
                for (TEntity* entity : system._buffer) entity->Release(&system._executing);
                system._buffer.clear();
            }
        } finish{*this};
        CollectorBase* const collector = _collector.get();
        ReserveFor(_buffer, _taken.size());
        for (std::size_t i = 0; i < _taken.size(); ++i) {
            Entity* const entity = _taken[i];
            if (Filter(static_cast<TEntity*>(entity))) {
                _buffer.push_back(static_cast<TEntity*>(entity));
                finish.next = i + 1;
                entity->HandOver(collector, &_executing);
            } else {
                finish.next = i + 1;
                entity->Release(collector);
            }
        }
        _taken.clear();
        if (!_buffer.empty()) React(_buffer);
    }

    const Collector<TEntity>& collector() const { return *_collector; }

protected:
    explicit ReactiveSystem(std::unique_ptr<Collector<TEntity>> collector) : _collector(std::move(collector)) {
        _taken.reserve(FirstListSize);
        _buffer.reserve(FirstListSize);
    }

    virtual bool Filter(TEntity* entity) = 0;
    virtual void React(std::vector<TEntity*>& entities) = 0;

private:
    std::unique_ptr<Collector<TEntity>> _collector;
    std::vector<Entity*> _taken; // the collector's list while a pass walks it; its storage alternates
    std::vector<TEntity*> _buffer;
    EntityOwner _executing{"Reactive system"}; // retains _buffer during React
};

} // namespace Platform::Ecs
