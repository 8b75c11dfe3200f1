#pragma once

#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"

#include <cstdint>
#include <string>

namespace Ui::Guidance {

// One condition row of a task list: its caption, its progress and whether it is done. The rows
// the guidance screens show derive from it.
class AConditionBehaviour : public Platform::Engine::ABehaviour {
public:
    bool IsActive() const { return Owner().ActiveSelf(); }
    void IsActive(bool value) { Owner().SetActive(value); }

    virtual void SetKey(const std::string& text) = 0;
    virtual void SetProgress(std::int32_t current, std::int32_t maximum) = 0;
    // Rows that colour their progress take the colour (six hexadecimal digits); the others ignore it.
    virtual void SetProgress(std::int32_t current, std::int32_t maximum, const std::string& color) {
        (void)color;
        SetProgress(current, maximum);
    }
    virtual void SetComplete(bool complete) = 0;
    // Shows or hides the whole row.
    virtual void SetVisible(bool visible) { IsActive(visible); }
    // Rows without an icon ignore it.
    virtual void SetIcon(const Platform::Ui::SpriteRef& sprite) { (void)sprite; }
};

} // namespace Ui::Guidance
