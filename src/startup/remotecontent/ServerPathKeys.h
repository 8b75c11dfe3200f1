#pragma once

#include <string_view>

namespace Ecs::RemoteContent {

// Where the content of this build lies on the content server, below its base address.
class ServerPathKeys {
    static constexpr std::string_view _target = "Android";

public:
    static constexpr std::string_view Mode = "Release";
    static constexpr std::string_view Path = "Varnholt/AssetBundles/Android/Release";

    static_assert(Path.substr(std::string_view("Varnholt/AssetBundles/").size(), _target.size()) == _target,
                  "the platform folder follows the bundles folder");
    static_assert(Path.ends_with(Mode), "the build folder ends the path");
};

} // namespace Ecs::RemoteContent
