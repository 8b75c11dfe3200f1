#pragma once

#include "platform/engine/AssetSystem.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Ui {

struct ViewNode;

// Interface object trees read from JSON: each node a name, an active flag, components of the
// toolkit's kinds with their values, and children. Read and checked whole when added: an unknown
// kind or a bad value refuses the template with its name. Sprites and fonts are named and looked
// up among those registered here.
class ViewTemplates {
public:
    ViewTemplates();
    ~ViewTemplates();
    ViewTemplates(const ViewTemplates&) = delete;
    ViewTemplates& operator=(const ViewTemplates&) = delete;

    void RegisterSprite(SpriteRef sprite);
    void RegisterFont(FontRef font);

    // Reads one template; a DataException names the template and what is wrong with it.
    void Add(std::string name, std::string_view json);
    // Reads the file as the template named by its stem.
    void AddFile(const std::filesystem::path& path);
    bool Has(std::string_view name) const { return _templates.find(name) != _templates.end(); }

    // A copy at once: a new root of the active scene, or the last child of parent, its placement
    // local to the parent or, with worldPositionStays, kept in the world.
    Engine::SceneObject& Instantiate(std::string_view name, Engine::SceneObject* parent = nullptr,
                                     bool worldPositionStays = false) const;
    // The template's components and children on an object made elsewhere (an object template of
    // the asset system), which keeps its name; a fault leaves the object half built and throws.
    void BuildOn(std::string_view name, Engine::SceneObject& object) const;
    // Registers every template with the asset system, so instantiating one completes on a later frame.
    void RegisterWith(Engine::AssetSystem& assets) const;

    Engine::SceneHost* Host() const { return _host; }
    void Host(Engine::SceneHost* host) { _host = host; }

private:
    const ViewNode& Find(std::string_view name) const;

    std::map<std::string, std::shared_ptr<const ViewNode>, std::less<>> _templates;
    std::map<std::string, SpriteRef, std::less<>> _sprites;
    std::map<std::string, FontRef, std::less<>> _fonts;
    Engine::SceneHost* _host = nullptr;
};

} // namespace Platform::Ui
