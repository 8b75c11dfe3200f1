#pragma once

// The entity indices by name, for headers that hand them out without looking into them (the
// generated contexts); EntityIndex.h defines them.

#include "platform/ecs/KeyText.h"

#include <functional>

namespace Platform::Ecs {

template <typename TEntity, typename TKey, typename THash = KeyHash<TKey>, typename TEqual = std::equal_to<TKey>>
class PrimaryEntityIndex;

template <typename TEntity, typename TKey, typename THash = KeyHash<TKey>, typename TEqual = std::equal_to<TKey>>
class EntityIndex;

template <typename TEntity>
class EntitySet;

} // namespace Platform::Ecs
