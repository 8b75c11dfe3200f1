#pragma once

// What a hostile user may leave at a name the game writes: links to a file elsewhere, a FIFO, a
// folder. Each kind is planted with a victim file outside the data folder that must stay untouched.

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace Support::Engine {

enum class EPlanted { SymbolicLink, DanglingLink, HardLink, Fifo, Folder };

struct PlantedKind {
    EPlanted kind;
    const char* name;
};

inline const std::vector<PlantedKind>& PlantedKinds() {
    static const std::vector<PlantedKind> kinds = {{EPlanted::SymbolicLink, "a link to a file elsewhere"},
                                                   {EPlanted::DanglingLink, "a link to nothing"},
                                                   {EPlanted::HardLink, "a second name of a file elsewhere"},
                                                   {EPlanted::Fifo, "a FIFO"},
                                                   {EPlanted::Folder, "a folder"}};
    return kinds;
}

inline constexpr const char* VictimText = "not the game's";

// Plants the kind at path; victim is the file outside the folder it may point at.
inline void Plant(EPlanted kind, const std::filesystem::path& path, const std::filesystem::path& victim) {
    std::ofstream(victim, std::ios::binary) << VictimText;
    switch (kind) {
    case EPlanted::SymbolicLink:
        std::filesystem::create_symlink(victim, path);
        break;
    case EPlanted::DanglingLink:
        std::filesystem::create_symlink(victim.parent_path() / "nothing-here", path);
        break;
    case EPlanted::HardLink:
        std::filesystem::create_hard_link(victim, path);
        break;
    case EPlanted::Fifo:
        if (::mkfifo(path.c_str(), 0600) != 0) throw std::runtime_error("mkfifo failed");
        break;
    case EPlanted::Folder:
        std::filesystem::create_directory(path);
        std::ofstream(path / "inside") << "kept";
        break;
    }
}

} // namespace Support::Engine
