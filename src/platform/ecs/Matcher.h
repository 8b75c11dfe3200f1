#pragma once

#include "platform/ecs/Entity.h"

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

namespace Platform::Ecs {

// Which entities a group holds: all of some components, any of others, none of a third set.
// A value: equal matchers (same index sets) share one group per context.
class Matcher {
public:
    Matcher() = default;

    // Each returns a new matcher with the given indices, or the indices of the given matchers,
    // added to that set.
    Matcher AllOf(std::initializer_list<int> indices) const {
        return With(ESet::All, {indices.begin(), indices.size()});
    }
    Matcher AllOf(const std::vector<int>& indices) const { return With(ESet::All, indices); }
    Matcher AllOf(std::initializer_list<std::reference_wrapper<const Matcher>> matchers) const;
    Matcher AnyOf(std::initializer_list<int> indices) const {
        return With(ESet::Any, {indices.begin(), indices.size()});
    }
    Matcher AnyOf(const std::vector<int>& indices) const { return With(ESet::Any, indices); }
    Matcher AnyOf(std::initializer_list<std::reference_wrapper<const Matcher>> matchers) const;
    Matcher NoneOf(std::initializer_list<int> indices) const {
        return With(ESet::None, {indices.begin(), indices.size()});
    }
    Matcher NoneOf(const std::vector<int>& indices) const { return With(ESet::None, indices); }
    Matcher NoneOf(std::initializer_list<std::reference_wrapper<const Matcher>> matchers) const;

    // Component names for ToString; generated matchers set them.
    Matcher WithComponentNames(const std::vector<std::string>* names) const;

    const std::vector<int>& allOfIndices() const { return _allOf; }
    const std::vector<int>& anyOfIndices() const { return _anyOf; }
    const std::vector<int>& noneOfIndices() const { return _noneOf; }
    // Every index the matcher looks at, sorted.
    const std::vector<int>& indices() const { return _indices; }

    bool Matches(const Entity& entity) const {
        for (int index : _allOf)
            if (!entity.HasComponent(index)) return false;
        if (!_anyOf.empty() && !entity.HasAnyComponent(_anyOf)) return false;
        for (int index : _noneOf)
            if (entity.HasComponent(index)) return false;
        return true;
    }

    std::size_t Hash() const { return _hash; }
    friend bool operator==(const Matcher& a, const Matcher& b) {
        return a._hash == b._hash && a._allOf == b._allOf && a._anyOf == b._anyOf && a._noneOf == b._noneOf;
    }

    // "AllOf(Position, Velocity).NoneOf(Dead)"; numbers where no names are known.
    std::string ToString() const;

private:
    enum class ESet { All, Any, None };
    Matcher With(ESet set, std::span<const int> indices) const;
    Matcher WithMatchers(ESet set, std::initializer_list<std::reference_wrapper<const Matcher>> matchers) const;
    void Update();

    std::vector<int> _allOf;
    std::vector<int> _anyOf;
    std::vector<int> _noneOf;
    std::vector<int> _indices;
    const std::vector<std::string>* _componentNames = nullptr;
    std::size_t _hash = 0;
};

struct MatcherHash {
    std::size_t operator()(const Matcher& matcher) const { return matcher.Hash(); }
};

} // namespace Platform::Ecs
