/*
 * Gives features shared helpers for searching, copying, picking, shuffling and logging ranges,
 * vectors and dictionaries. Bad input is reported rather than left undefined: vector access goes
 * through one index check, and null predicates throw before the walk starts. Dictionary writes
 * pass through one helper that accepts both the project's containers and standard maps, and the
 * logging helpers build their whole text before making a single log call.
 */
#pragma once

#include "core/collections/NullCheck.h"
#include "core/ids/InstanceId.h"
#include "platform/core/Exception.h"
#include "platform/core/Random.h"
#include "platform/di/TypeName.h"
#include "services/logging/D.h"
#include "services/logging/LogText.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// Operations on sequences, lists and dictionaries that features call instead of writing the loop
// again. A sequence is any range, walked once in its own order; a list is a std::vector.
namespace Zelk::Extensions::ArrayExtensions {

namespace Detail {

// Tells vectors, whatever their allocator, from other ranges, so that the two Last overloads never
// compete for the same argument.
template <typename T>
struct IsVector : std::false_type {};
template <typename T, typename A>
struct IsVector<std::vector<T, A>> : std::true_type {};

// The value type, not a reference: functions returning it hand out a copy that stays valid after
// the range changes.
template <typename R>
using Element = std::ranges::range_value_t<R>;

// The list's own index check: C++ would read past the end instead.
[[noreturn]] inline void OutOfRange(std::ptrdiff_t index, std::size_t count) {
    throw Platform::Exception("Index " + std::to_string(index) + " is out of range of a list of " +
                              std::to_string(count) + " elements");
}

// Small enough to inline, so the compiler sees that a read past the check is in range.
inline void CheckIndex(std::ptrdiff_t index, std::size_t count) {
    // The sign is tested first, so the cast only ever sees a non-negative index.
    if (index < 0 || static_cast<std::size_t>(index) >= count) OutOfRange(index, count);
}

// Uses the container's own Contains where that compiles, otherwise the standard contains, decided
// at compile time for each dictionary type.
template <typename TDictionary, typename TKey>
bool ContainsKey(const TDictionary& dictionary, const TKey& key) {
    if constexpr (requires { dictionary.Contains(key); })
        return dictionary.Contains(key);
    else
        return dictionary.contains(key);
}

// Either way the value is written whether or not the key exists; with insert_or_assign a present
// key has its value replaced.
template <typename TDictionary, typename TKey, typename TValue>
void Assign(TDictionary& dictionary, const TKey& key, TValue&& value) {
    if constexpr (requires { dictionary.Set(key, std::forward<TValue>(value)); })
        dictionary.Set(key, std::forward<TValue>(value));
    else
        dictionary.insert_or_assign(key, std::forward<TValue>(value));
}

template <typename T>
std::string Text(const T& value) {
    std::string text;
    Logging::AppendText(text, value);
    return text;
}

// The heading comes with its opening bracket and this closes it: "[List" with the name "Foes"
// gives "[List[Foes]]", and with no name "[List]".
inline std::string DebugTag(std::string_view heading, std::string_view name) {
    std::string tag(heading);
    if (!name.empty()) {
        tag += '[';
        tag += name;
        tag += ']';
    }
    tag += ']';
    return tag;
}

} // namespace Detail

// True at the first element for which the predicate holds.
template <std::ranges::input_range R, typename F>
bool Any(const R& self, const F& func) {
    // Checked before the loop, so an empty std::function throws even when the range has no
    // elements.
    Zelk::Extensions::Detail::ThrowIfNull(func, "func");
    for (const auto& element : self)
        if (func(element)) return true;
    return false;
}

// Asks whether the value is among the others; a null pointer as the value throws instead of being
// searched for.
template <typename T, std::ranges::input_range R>
bool AnyOf(const T& self, const R& others) {
    Zelk::Extensions::Detail::ThrowIfNull(self, "self");
    for (const auto& element : others)
        if (element == self) return true;
    return false;
}

template <std::ranges::input_range R, typename T>
bool Contains(const R& self, const T& item) {
    return std::ranges::find(self, item) != std::ranges::end(self);
}

// The vector is built from an iterator pair, so the range's begin and end must have the same type.
template <std::ranges::input_range R>
std::vector<Detail::Element<R>> Copy(const R& self) {
    return std::vector<Detail::Element<R>>(std::ranges::begin(self), std::ranges::end(self));
}

template <std::ranges::input_range R>
Detail::Element<R> First(const R& self) {
    for (const auto& element : self) return element;
    throw Platform::Exception("IEnumerable is Empty!");
}

// Throws the same message for an empty range and for one where no element passes the filter.
template <std::ranges::input_range R, typename F>
Detail::Element<R> First(const R& self, const F& filter) {
    Zelk::Extensions::Detail::ThrowIfNull(filter, "func");
    for (const auto& element : self)
        if (filter(element)) return element;
    throw Platform::Exception("IEnumerable is Empty!");
}

template <std::ranges::input_range R>
Detail::Element<R> FirstOrDefault(const R& self, const Detail::Element<R>& defaultValue) {
    for (const auto& element : self) return element;
    return defaultValue;
}

template <std::ranges::input_range R, typename F>
Detail::Element<R> FirstOrDefault(const R& self, const F& filter, const Detail::Element<R>& defaultValue) {
    Zelk::Extensions::Detail::ThrowIfNull(filter, "func");
    for (const auto& element : self)
        if (filter(element)) return element;
    return defaultValue;
}

// No element gives the default, one gives it, more are an error naming the count.
template <std::ranges::input_range R>
Detail::Element<R> SingleOrDefault(const R& self, const Detail::Element<R>& defaultValue) {
    std::size_t count = 0;
    auto single = std::ranges::begin(self);
    // The walk goes on past the second element so that the error can name the full count; the
    // iterator kept is the first one.
    for (auto it = std::ranges::begin(self); it != std::ranges::end(self); ++it) {
        if (count == 0) single = it;
        ++count;
    }
    if (count == 0) return defaultValue;
    if (count == 1) return *single;
    throw Platform::Exception("Enumerable<" + std::string(Platform::Di::TypeName<Detail::Element<R>>()) + "> has [" +
                              std::to_string(count) + "] elements, but must be 1!");
}

// Returns a reference into the vector, so it must not be used after the vector changes or goes
// away.
template <typename T, typename A>
const T& Last(const std::vector<T, A>& self) {
    // For an empty vector size() - 1 wraps around, and the cast turns it into -1, which the check
    // rejects.
    Detail::CheckIndex(static_cast<std::ptrdiff_t>(self.size()) - 1, self.size());
    return self[self.size() - 1];
}

template <std::ranges::input_range R>
requires(!Detail::IsVector<std::remove_cvref_t<R>>::value) Detail::Element<R> Last(const R& self) {
    // Other ranges may offer no direct way to their end, so the whole range is walked and the last
    // position kept.
    auto last = std::ranges::begin(self);
    bool any = false;
    for (auto it = std::ranges::begin(self); it != std::ranges::end(self); ++it) {
        last = it;
        any = true;
    }
    if (!any)
        throw Platform::Exception("IEnumerable<" + std::string(Platform::Di::TypeName<Detail::Element<R>>()) +
                                  "> is Empty!");
    return *last;
}

// One element drawn uniformly; an empty list draws 0 and fails the index check.
template <typename T, typename A>
const T& Random(const std::vector<T, A>& self, Platform::IRandom& random) {
    const auto index = static_cast<std::size_t>(random.Range(0, static_cast<int>(self.size())));
    Detail::CheckIndex(static_cast<std::ptrdiff_t>(index), self.size());
    return self[index];
}

// Every position swaps with a partner drawn from the whole list: a permutation, though not a
// uniform one. Draws exactly one number per element.
template <typename T, typename A>
void RandomSort(std::vector<T, A>& self, Platform::IRandom& random) {
    const int count = static_cast<int>(self.size());
    for (int i = 0; i < count; ++i) {
        const auto j = static_cast<std::size_t>(random.Range(0, count));
        // Both values are taken out before either is written back, so a draw of j equal to i
        // leaves the element intact. With [A, B, C] and draws 2, 0, 1 the list becomes [C, B, A],
        // then [B, C, A], then [B, A, C].
        T a = self[j];
        T b = self[static_cast<std::size_t>(i)];
        self[static_cast<std::size_t>(i)] = std::move(a);
        self[j] = std::move(b);
    }
}

template <typename T, typename A>
T RemoveLast(std::vector<T, A>& self) {
    Detail::CheckIndex(static_cast<std::ptrdiff_t>(self.size()) - 1, self.size());
    // Moved out before pop_back, which destroys the element in the list.
    T last = std::move(self.back());
    self.pop_back();
    return last;
}

template <typename T, typename A>
void Deconstruct(const std::vector<T, A>& self, T& first, T& second) {
    // Index 1 existing means at least two elements; further ones are ignored. The check comes
    // before the writes, so a short list leaves the outputs untouched.
    Detail::CheckIndex(1, self.size());
    first = self[0];
    second = self[1];
}

template <typename T, typename A>
void Deconstruct(const std::vector<T, A>& self, T& first, T& second, T& third) {
    Detail::CheckIndex(2, self.size());
    first = self[0];
    second = self[1];
    third = self[2];
}

// Equal counts and every previous id somewhere in the current list; multiplicity is not
// compared, so [5, 5] equals [5, 7].
inline bool IsEquals(const std::vector<InstanceId>& previous, const std::vector<InstanceId>& current) {
    // The order of the arguments matters: [5, 5] against [5, 7] is true, but [5, 7] against [5, 5]
    // is false, as 7 is not found. The order of ids within the lists does not matter.
    if (previous.size() != current.size()) return false;
    for (const InstanceId& id : previous)
        if (std::ranges::find(current, id) == current.end()) return false;
    return true;
}

template <typename TDictionary, typename TKey, typename TValue>
void Set(TDictionary& self, const TKey& key, TValue&& value) {
    Detail::Assign(self, key, std::forward<TValue>(value));
}

// Like Set, but a key that is already present is logged as an error first.
template <typename TDictionary, typename TKey, typename TValue>
void DebugSafeAdd(TDictionary& self, const TKey& key, TValue&& value) {
    // Must run before the write, after which the key would be present in any case.
    if (Detail::ContainsKey(self, key)) {
        D::Error("[ArrayExtensions]", "Already exist: [" + Detail::Text(key) + "]:" + Detail::Text(value));
    }
    // Runs for a duplicate too, so the new value replaces the old one after the error is logged.
    Detail::Assign(self, key, std::forward<TValue>(value));
}

// Logs one line per element, formatted as the caller says.
template <std::ranges::input_range R, typename F>
requires std::invocable < const F&, int, const Detail::Element<R>
& > void Debug(const R& self, const F& formatter, std::string_view name) {
    std::string text = "\n";
    int index = 0;
    for (const auto& element : self) {
        text += formatter(index++, element);
        text += '\n';
    }
    // The index has been raised once per element, so here it equals the length.
    D::Log(Detail::DebugTag("[List", name), "Length: " + std::to_string(index), text);
}

// Chosen when the formatter takes an index, a key and a value; one taking an index and the whole
// element selects the overload above.
template <std::ranges::input_range R, typename F>
requires requires(const F& f, const Detail::Element<R>& pair) { f(0, pair.first, pair.second); }
void Debug(const R& self, const F& formatter, std::string_view name) {
    std::string text = "\n";
    int index = 0;
    for (const auto& [key, value] : self) {
        text += formatter(index++, key, value);
        text += '\n';
    }
    D::Log(Detail::DebugTag("[DebugDictionary", name), "Length: " + std::to_string(index), text);
}

} // namespace Zelk::Extensions::ArrayExtensions
