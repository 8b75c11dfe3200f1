#pragma once

#include "platform/ecs/Collector.h"
#include "platform/ecs/EntityOwner.h"
#include "platform/ecs/Systems.h"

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

    void Execute() final {
        if (_collector->count() == 0) return;
        struct ReleaseBuffer {
            ReactiveSystem& system;
            ~ReleaseBuffer() {
                for (TEntity* entity : system._buffer) entity->Release(&system._executing);
                system._buffer.clear();
            }
        } release{*this};
        for (TEntity* entity : _collector->collectedEntities()) {
            if (Filter(entity)) {
                entity->RetainNew(&_executing); // the collected list holds each entity once
                _buffer.push_back(entity);
            }
        }
        _collector->ClearCollectedEntities();
        if (!_buffer.empty()) React(_buffer);
    }

    const Collector<TEntity>& collector() const { return *_collector; }

protected:
    explicit ReactiveSystem(std::unique_ptr<Collector<TEntity>> collector) : _collector(std::move(collector)) {}

    virtual bool Filter(TEntity* entity) = 0;
    virtual void React(std::vector<TEntity*>& entities) = 0;

private:
    std::unique_ptr<Collector<TEntity>> _collector;
    std::vector<TEntity*> _buffer;
    EntityOwner _executing{"Reactive system"}; // retains _buffer during React
};

} // namespace Platform::Ecs
