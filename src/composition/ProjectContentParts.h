#pragma once

// ProjectContent::Load reads its tables in these parts, one source each, in this order (a later part
// reads what an earlier one loaded: the blueprints of the items, the icons of the interface).

#include "composition/ProjectContent.h"

#include <filesystem>

namespace Ecs::Bootstrap::ProjectContentParts {

void LoadRules(ProjectContent& loaded, const std::filesystem::path& content);
void LoadWorld(ProjectContent& loaded, const std::filesystem::path& content);
void LoadProgress(ProjectContent& loaded, const std::filesystem::path& content, const std::filesystem::path& resources);

} // namespace Ecs::Bootstrap::ProjectContentParts
