// The style lookups and the colour text of rich-text tags, as the interface calls them while it
// draws: the colour of every text role by turns from a window style of 15 roles, and a colour's
// six hex digits. References in the same run: the same first-match walk over a plain array of
// (role, colour) pairs, and the standard library's snprintf of the same digits.

#include "ui/framework/styles/ColorExtensions.h"
#include "ui/framework/styles/StyleConfig.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <string>
#include <utility>

namespace {

using Ui::Styles::ETextType;

constexpr std::array<ETextType, 15> Roles = {
    ETextType::White, ETextType::GrayDBDBDB, ETextType::GrayC3C3C3,  ETextType::GrayBorder949494, ETextType::Orange,
    ETextType::Red,   ETextType::Lightblue,  ETextType::Gray727272,  ETextType::GrayB7B7B7,       ETextType::LightGreen,
    ETextType::Black, ETextType::HalfBlack,  ETextType::Brown655550, ETextType::Brown3A2B2F,      ETextType::Black192};

Platform::Color Shade(std::size_t i) {
    const float v = static_cast<float>(i) / 16.0f;
    return {v, 1.0f - v, v * 0.5f, 1.0f};
}

void BM_GetColor(benchmark::State& state) {
    Ui::Styles::StyleConfig config;
    for (std::size_t i = 0; i < Roles.size(); ++i) config.WindowStyle.LabelStyles.push_back({Roles[i], Shade(i)});
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(config.GetColor(Roles[next]));
        next = next + 1 == Roles.size() ? 0 : next + 1;
    }
}
BENCHMARK(BM_GetColor);

void BM_PlainArrayWalk(benchmark::State& state) {
    std::array<std::pair<ETextType, Platform::Color>, Roles.size()> styles{};
    for (std::size_t i = 0; i < Roles.size(); ++i) styles[i] = {Roles[i], Shade(i)};
    std::size_t next = 0;
    for (auto _ : state) {
        const Platform::Color* found = nullptr;
        for (const auto& style : styles) {
            if (style.first == Roles[next]) {
                found = &style.second;
                break;
            }
        }
        benchmark::DoNotOptimize(found);
        next = next + 1 == Roles.size() ? 0 : next + 1;
    }
}
BENCHMARK(BM_PlainArrayWalk);

void BM_ToHexString(benchmark::State& state) {
    Platform::Color color{0.5f, 0.25f, 0.75f, 1.0f};
    for (auto _ : state) {
        benchmark::DoNotOptimize(color);
        std::string text = Ui::Styles::ColorExtensions::ToHexString(color);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_ToHexString);

void BM_Snprintf(benchmark::State& state) {
    Platform::Color color{0.5f, 0.25f, 0.75f, 1.0f};
    for (auto _ : state) {
        benchmark::DoNotOptimize(color);
        char digits[8];
        std::snprintf(digits, sizeof digits, "%02X%02X%02X", static_cast<unsigned>(color.r * 256.0f),
                      static_cast<unsigned>(color.g * 256.0f), static_cast<unsigned>(color.b * 256.0f));
        std::string text(digits, 6);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_Snprintf);

} // namespace
