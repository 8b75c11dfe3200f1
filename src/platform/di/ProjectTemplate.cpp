/*
 * Collects installers in order and runs them on a new container; Build leaves the list unchanged,
 * so each call makes another container from the same installer objects.
 */
#include "platform/di/ProjectTemplate.h"

namespace Platform::Di {

ProjectTemplate& ProjectTemplate::Add(std::shared_ptr<IInstaller> installer) {
    if (!installer) throw Exception("[ProjectTemplate] No installer given to template '" + _name + "'");
    _installers.push_back(std::move(installer));
    return *this;
}

std::unique_ptr<Container> ProjectTemplate::Build() const {
    auto container = std::make_unique<Container>(_name);
    for (const auto& installer : _installers) container->Install(installer);
    container->Build();
    return container;
}

} // namespace Platform::Di
