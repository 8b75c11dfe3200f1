/*
 * Holds one shared instance per name, so a change made through one pointer is seen by every
 * holder.
 */
#include "platform/render/Material.h"

#include "platform/core/Exception.h"

namespace Platform::Render {

std::shared_ptr<Material> MaterialLibrary::Add(std::string name) {
    if (name.empty()) throw DataException("[MaterialLibrary] A material has no name");
    // Must precede the move below, which would leave no name to search for or report.
    if (Find(name)) throw DataException("[MaterialLibrary] Material \"" + name + "\" is defined twice");
    _materials.push_back(std::make_shared<Material>(std::move(name)));
    return _materials.back();
}

std::shared_ptr<Material> MaterialLibrary::Find(std::string_view name) const {
    for (const auto& material : _materials) {
        if (material->Name() == name) return material;
    }
    return nullptr;
}

} // namespace Platform::Render
