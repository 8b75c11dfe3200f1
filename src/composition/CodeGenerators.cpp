/*
 * Matches handler declarations by server type and picks the message generator's output folders.
 */
#include "composition/CodeGenerators.h"

#include "platform/core/Exception.h"

namespace CodeGenerators {

bool AHandlerAttribute::Match(const std::any& value) const {
    if (!value.has_value()) throw Platform::Exception("[HandlerAttribute] Match was given nothing");
    // The pointer form of any_cast gives null on a mismatch instead of throwing. The type must be
    // exact: an int 0 is refused although Game is 0.
    const auto* type = std::any_cast<ServerType>(&value);
    if (type == nullptr)
        throw Platform::Exception("[HandlerAttribute] Match was given a value that is not a ServerType");
    return *type == _type;
}

NetworkGeneratorSettings::Setting NetworkGeneratorSettings::GetSettings(const ResourceLoader& loadResource) {
    // Calling an empty std::function throws, so it is tested first; an empty loader and a null
    // asset both end at the built-in folders.
    if (loadResource) {
        if (const NetworkGeneratorSettings* asset = loadResource(ResourceName)) return asset->Settings;
    }
    return Setting{"Scripts/Generated/Network", "Scripts/Network/"};
}

} // namespace CodeGenerators
