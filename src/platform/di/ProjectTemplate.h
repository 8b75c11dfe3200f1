#pragma once

#include "platform/di/Installer.h"

#include <memory>
#include <string>
#include <vector>

namespace Platform::Di {

// The ordered installers the project container is built from.
class ProjectTemplate {
public:
    explicit ProjectTemplate(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }

    ProjectTemplate& Add(std::shared_ptr<IInstaller> installer);

    // A new container: every installer in order, then Build (non-lazy instances created).
    std::unique_ptr<Container> Build() const;

private:
    std::string _name;
    std::vector<std::shared_ptr<IInstaller>> _installers;
};

} // namespace Platform::Di
