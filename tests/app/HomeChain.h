#pragma once

// The scripts that play a new game's tutorial on from the City's saved end to home, in order, each on
// the folder the one before saved: the Base's chapter from the arrival to its end, restarted at each
// step that saves. Home, the folder the last one saves, is where the shipped scripts played "from home"
// start (content/scripts/README.md).

#include <array>
#include <string_view>

namespace Tests::App {

inline constexpr std::array<std::string_view, 4> HomeChain = {
    "base-tutorial.script", "base-tutorial-rated.script", "base-tutorial-house.script", "base-tutorial-home.script"};

} // namespace Tests::App
