#pragma once

// The gameplay-sized scene of di_bench_scene.h, registered by name in a class catalog, so its 2,500
// bindings can be made by walking rows (as the generated installers do) beside the typed path.
// Each class's binder calls the binding its block compiled for the typed path.

#include "di_bench_scene.h"

#include "platform/di/catalog/Registration.h"

#include <array>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace DiBench {

inline constexpr std::size_t ClassCount = 2500;

// Every class of the blocks, in the groups' order.
inline const std::vector<const BenchClass*>& AllClasses() {
    static const std::vector<const BenchClass*> classes = [] {
        std::vector<const BenchClass*> all;
        for (const Block& block : Blocks())
            for (const BenchClass& one : block.classes) all.push_back(&one);
        return all;
    }();
    return classes;
}

// The binder of the I-th class as the row walk uses it: built by the container under its type and
// interfaces, with no row options (the rows here give none).
template <std::size_t I>
void BindRow(Di::Container& container, const Composition::ClassBinder&, const Composition::BindOptions&) {
    AllClasses()[I]->bind(container);
}

template <std::size_t... I>
constexpr std::array<Composition::ClassBinder::BindFn, sizeof...(I)> RowBinders(std::index_sequence<I...>) {
    return {&BindRow<I>...};
}

// The classes' names, in the groups' order: "System0", ..., "Service0", ...
inline std::vector<std::string> ClassNames() {
    std::vector<std::string> names;
    for (const Block& block : Blocks())
        for (std::size_t n = 0; n < block.classes.size(); ++n)
            names.push_back(std::string(block.kind) + std::to_string(block.first + static_cast<int>(n)));
    return names;
}

// Registers the 2,500 classes under their names (ClassNames()).
inline void RegisterAll(Composition::Registry& registry, const std::vector<std::string>& names) {
    static constexpr auto binders = RowBinders(std::make_index_sequence<ClassCount>{});
    const std::vector<const BenchClass*>& classes = AllClasses();
    if (names.size() != ClassCount || classes.size() != ClassCount)
        throw Platform::Exception("[composition_bench] The blocks hold " + std::to_string(classes.size()) +
                                  " classes, not " + std::to_string(ClassCount));
    for (std::size_t i = 0; i < ClassCount; ++i) {
        Composition::ClassBinder binder;
        binder.name = names[i];
        binder.type = classes[i]->type;
        binder.bind = binders[i];
        registry.Add(std::move(binder));
    }
}

} // namespace DiBench
