#pragma once

#include "debug/cheats/CheatElementData.h"
#include "platform/core/InsertionOrderedMap.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Layout.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Ui::Cheats {

// The open groups of a cheat drawing, their named groups and every element drawn through it. The
// bottom of the stack holds the roots that AddParent pushed; its top is where the next element goes.
class ALayoutBuilder {
public:
    // The group name that registers nothing.
    static constexpr std::string_view DefaultGroup = "";
    static constexpr float DefaultHeight = 83.0f;
    static constexpr float Spacing = 2.0f;

    virtual ~ALayoutBuilder() = default;
    ALayoutBuilder(const ALayoutBuilder&) = delete;
    ALayoutBuilder& operator=(const ALayoutBuilder&) = delete;

    // The family stamped on every element created while it is set.
    std::optional<std::string> CurrentCheat;

    void AddParent(Platform::Engine::SceneObject& parent);
    // The parent of whatever is created next. Throws when no root was pushed, or the current group
    // was destroyed under the drawing.
    Platform::Engine::SceneObject& Current() const;

    // A new group named caption + ".Group" under Current, pushed. A non-empty group name registers it
    // for ContinueGroup under the caption; a caption registered already is refused before anything
    // changes. Its height is the given one when above 0, else the default.
    ALayoutBuilder& BeginGroup(const std::string& caption, std::string_view group = DefaultGroup, float height = -1.0f);
    ALayoutBuilder& BeginGroup(const std::string& caption, const char* group, float height = -1.0f) {
        return BeginGroup(caption, std::string_view(group), height);
    }
    ALayoutBuilder& BeginGroup(const std::string& caption, bool isVertical, std::string_view group = DefaultGroup,
                               float height = -1.0f);
    // Re-enters the group registered under the caption, else opens one registered under it.
    ALayoutBuilder& ContinueGroup(const std::string& caption, bool isVertical);

    ALayoutBuilder& SetHorizontal();
    ALayoutBuilder& SetVertical();
    ALayoutBuilder& SetGrid(float size);
    ALayoutBuilder& SetGrid(float width, float height);
    ALayoutBuilder& SetGridAndSpacing(float size, float spacing);
    ALayoutBuilder& SetGridAndSpacing(float width, float height, float spacing);
    ALayoutBuilder& SetWidth(float width);
    ALayoutBuilder& SetHeight(float height);
    ALayoutBuilder& AddContentSizeFitter(Platform::Ui::EFitMode horizontal = Platform::Ui::EFitMode::Unconstrained,
                                         Platform::Ui::EFitMode vertical = Platform::Ui::EFitMode::PreferredSize);
    // The request and the condition of the current group's element.
    ALayoutBuilder& SetActive(bool isActive);
    ALayoutBuilder& SetCondition(ShowCondition condition);

    // Closes the current group. A root is never closed: with only roots' bottom entry left, or
    // nothing pushed at all, it throws "Can't end group!".
    void EndGroup();

    // Records, or replaces, the element data of an object.
    void AddElement(Platform::Engine::SceneObject& gameObject, bool request, std::optional<std::string> family,
                    ShowCondition condition = {});
    // Toggle of that object's element data; an object never recorded is refused.
    void ToggleElement(Platform::Engine::SceneObject& gameObject);

    // Every element drawn through this builder, by object id, in drawing order.
    const Platform::InsertionOrderedMap<std::int32_t, CheatElementData>& Elements() const { return _elements; }
    CheatElementData* ElementOf(const Platform::Engine::SceneObject& gameObject);
    std::size_t Depth() const { return _parents.size(); }

protected:
    ALayoutBuilder() { _parents.reserve(5); }

private:
    CheatElementData& CurrentElement();

    std::vector<Platform::Engine::Ref<Platform::Engine::SceneObject>> _parents;
    Platform::InsertionOrderedMap<std::string, Platform::Engine::Ref<Platform::Engine::SceneObject>> _groups;
    Platform::InsertionOrderedMap<std::int32_t, CheatElementData> _elements;
};

} // namespace Ui::Cheats
