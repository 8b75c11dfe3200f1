#pragma once

#include <string>

namespace Platform::Engine {
class SceneObject;
}

namespace Platform::Ui {

// One line per object, indented by depth: name, active flag, rectangle, then what its graphics
// and groups show (text, sprite, colour, alpha). For tests and the debug read-out.
std::string DumpTree(const Engine::SceneObject& root);

} // namespace Platform::Ui
