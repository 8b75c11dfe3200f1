/*
 * Builds matchers and the data derived from them. Every method that adds indices copies the
 * matcher, extends one set and runs Update, which restores the sorted sets, the merged index list
 * and the hash together. The original is never changed, so a matcher already used as a key keeps
 * its hash.
 */
#include "platform/ecs/Matcher.h"

#include <algorithm>

namespace Platform::Ecs {

namespace {

// unique drops only neighbouring duplicates, so the sort must come first: {3, 1, 3} becomes {1, 3,
// 3} and then {1, 3}.
void SortUnique(std::vector<int>& v) {
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
}

void AppendNames(std::string& out, const char* label, const std::vector<int>& indices,
                 const std::vector<std::string>* names) {
    if (indices.empty()) return;
    // The dot goes only between sets, as out is still empty when the first non-empty one is
    // written.
    if (!out.empty()) out += '.';
    out += label;
    out += '(';
    for (std::size_t i = 0; i < indices.size(); ++i) {
        if (i > 0) out += ", ";
        const int index = indices[i];
        // An index outside the name list falls back to its number, so a short list still gives
        // usable text.
        if (names && index >= 0 && static_cast<std::size_t>(index) < names->size()) {
            out += (*names)[static_cast<std::size_t>(index)];
        } else {
            out += std::to_string(index);
        }
    }
    out += ')';
}

} // namespace

Matcher Matcher::With(ESet set, std::span<const int> indices) const {
    Matcher result = *this;
    std::vector<int>& target = set == ESet::All ? result._allOf : set == ESet::Any ? result._anyOf : result._noneOf;
    target.insert(target.end(), indices.begin(), indices.end());
    result.Update();
    return result;
}

Matcher Matcher::WithMatchers(ESet set, std::initializer_list<std::reference_wrapper<const Matcher>> matchers) const {
    std::vector<int> indices;
    const std::vector<std::string>* names = _componentNames;
    for (const Matcher& matcher : matchers) {
        // Takes the merged indices, so the source's own sets are lost: passing AllOf(1).NoneOf(2)
        // to AnyOf adds both 1 and 2 to the any-of set.
        indices.insert(indices.end(), matcher._indices.begin(), matcher._indices.end());
        // This matcher's own names win, then those of the first argument that has some. Only the
        // pointer is kept, so the list must outlive the matchers using it.
        if (!names) names = matcher._componentNames;
    }
    Matcher result = With(set, indices);
    result._componentNames = names;
    return result;
}

Matcher Matcher::AllOf(std::initializer_list<std::reference_wrapper<const Matcher>> matchers) const {
    return WithMatchers(ESet::All, matchers);
}
Matcher Matcher::AnyOf(std::initializer_list<std::reference_wrapper<const Matcher>> matchers) const {
    return WithMatchers(ESet::Any, matchers);
}
Matcher Matcher::NoneOf(std::initializer_list<std::reference_wrapper<const Matcher>> matchers) const {
    return WithMatchers(ESet::None, matchers);
}

Matcher Matcher::WithComponentNames(const std::vector<std::string>* names) const {
    Matcher result = *this;
    result._componentNames = names;
    return result;
}

void Matcher::Update() {
    SortUnique(_allOf);
    SortUnique(_anyOf);
    SortUnique(_noneOf);
    _indices.clear();
    _indices.insert(_indices.end(), _allOf.begin(), _allOf.end());
    _indices.insert(_indices.end(), _anyOf.begin(), _anyOf.end());
    _indices.insert(_indices.end(), _noneOf.begin(), _noneOf.end());
    SortUnique(_indices);

    std::size_t hash = 0x9E3779B97F4A7C15ull;
    auto mix = [&hash](std::size_t value) { hash ^= value + 0x9E3779B97F4A7C15ull + (hash << 6) + (hash >> 2); };
    // The hash depends on order, which the sorting above has made the same for the same indices.
    // The offsets 0, 1 and 2 keep the sets apart: index 1 is mixed in as 3 for all-of, 4 for
    // any-of and 5 for none-of.
    for (int i : _allOf) mix(static_cast<std::size_t>(i) * 3 + 0);
    mix(0xA11);
    for (int i : _anyOf) mix(static_cast<std::size_t>(i) * 3 + 1);
    mix(0xA17);
    for (int i : _noneOf) mix(static_cast<std::size_t>(i) * 3 + 2);
    _hash = hash;
}

std::string Matcher::ToString() const {
    std::string out;
    AppendNames(out, "AllOf", _allOf, _componentNames);
    AppendNames(out, "AnyOf", _anyOf, _componentNames);
    AppendNames(out, "NoneOf", _noneOf, _componentNames);
    return out;
}

} // namespace Platform::Ecs
