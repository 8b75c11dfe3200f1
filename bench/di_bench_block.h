/*
 * Turns a class template and a range of numbers into a Block. BlockOf counts from 0 to Size - 1
 * and adds First, giving both one function that binds the whole range and a table of single-class
 * binders. SystemBlock and ServiceBlock choose the template, label and size.
 */
#pragma once

// The definitions of the scene's blocks: each source di.cmake writes includes them and instantiates
// its blocks (`template Block SystemBlock<100>();`).

#include "di_bench_scene.h"

#include <array>
#include <utility>

namespace DiBench {

template <typename T>
void BindOne(Di::Container& container) {
    container.Bind<T>();
}

// The comma fold runs left to right, so bindings are made in rising order: First 100 with 0 to 99
// binds classes 100 to 199.
template <template <int> class TClass, int First, int... I>
void BindEach(Di::Container& container, std::integer_sequence<int, I...>) {
    (container.Bind<TClass<First + I>>(), ...);
}

template <template <int> class TClass, int First, int... I>
std::array<BenchClass, sizeof...(I)> ClassesOf(std::integer_sequence<int, I...>) {
    return {BenchClass{Di::TypeOf<TClass<First + I>>(), &BindOne<TClass<First + I>>}...};
}

template <template <int> class TClass, int First, int Size>
Block BlockOf(std::string_view kind) {
    // Static because the Block holds only a span over this array, which must outlive the call.
    static const std::array<BenchClass, Size> classes =
        ClassesOf<TClass, First>(std::make_integer_sequence<int, Size>{});
    return Block{
        kind, First,
        [](Di::Container& container) { BindEach<TClass, First>(container, std::make_integer_sequence<int, Size>{}); },
        classes};
}

template <int First>
Block SystemBlock() {
    return BlockOf<BenchSystem, First, SystemBlockSize>("System");
}

template <int First>
Block ServiceBlock() {
    return BlockOf<BenchService, First, ServiceBlockSize>("Service");
}

} // namespace DiBench
