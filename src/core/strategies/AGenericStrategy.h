#pragma once

#include <utility>
#include <vector>

namespace Ecs::Incidents {

// A listener of a generic strategy: asked whether it takes an entity, then applied to it.
template <typename TEntity, typename TValue = void>
class IGenericListener {
public:
    virtual ~IGenericListener() = default;
    virtual bool Accept(TEntity& entity, const TValue& value) = 0;
    virtual void Apply(TEntity& entity, const TValue& value) = 0;
};

template <typename TEntity>
class IGenericListener<TEntity, void> {
public:
    virtual ~IGenericListener() = default;
    virtual bool Accept(TEntity& entity) = 0;
    virtual void Apply(TEntity& entity) = 0;
};

} // namespace Ecs::Incidents

namespace Ecs {

// Hands an entity to every listener that accepts it, in list order (the container's binding
// order), unlike the choosers that stop at the first that accepts.
template <typename TEntity, typename TListener>
class AGenericStrategy {
public:
    explicit AGenericStrategy(std::vector<TListener*> listeners) : _listeners(std::move(listeners)) {}
    virtual ~AGenericStrategy() = default;

    virtual void Execute(TEntity& entity) {
        for (TListener* listener : _listeners)
            if (listener->Accept(entity)) listener->Apply(entity);
    }

protected:
    std::vector<TListener*> _listeners;
};

// The form that passes a value along with the entity.
template <typename TEntity, typename TValue, typename TListener>
class AGenericValueStrategy {
public:
    explicit AGenericValueStrategy(std::vector<TListener*> listeners) : _listeners(std::move(listeners)) {}
    virtual ~AGenericValueStrategy() = default;

    virtual void Execute(TEntity& entity, const TValue& value) {
        for (TListener* listener : _listeners)
            if (listener->Accept(entity, value)) listener->Apply(entity, value);
    }

protected:
    std::vector<TListener*> _listeners;
};

} // namespace Ecs
