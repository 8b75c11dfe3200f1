/*
 * Keeps the text names of installer containers as compile-time string views over literals, so
 * using one allocates nothing and the text stays valid for the whole run.
 */
#pragma once

#include <string_view>

namespace Zelk::InstallerGenerator {

// Container names of the installers.
struct InstallerName {
    static constexpr std::string_view Gameplay = "Gameplay";
    static constexpr std::string_view Map = "Map";
    static constexpr std::string_view Base = "Base";
    static constexpr std::string_view Regular = "Regular";
    static constexpr std::string_view Arena = "Arena";
    static constexpr std::string_view Incident = "Incident";
    static constexpr std::string_view Raid = "Raid";
    static constexpr std::string_view City = "City";
};

} // namespace Zelk::InstallerGenerator
