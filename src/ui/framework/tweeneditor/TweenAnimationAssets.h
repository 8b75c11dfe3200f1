#pragma once

#include "ui/framework/tweeneditor/TweenAnimation.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Zelk::TweenEditor {

// The interface's animation assets, as the content authors them, by asset name.
//
// "tween_animations.json": [{"Id": the asset's name, "LinkRequests": [{"Name", "Type": a link kind
// ("Transform", "RectTransform", "Image", "CanvasGroup", "Graphic", "TweenAnimation")}],
// "Loops" (0 plays once, -1 for ever), "LoopType" ("Restart", "Yoyo", "Incremental"),
// "Steps": [{"Step": the step's class, "AppendType" ("Append", "Join"), "IsResetBeforePlay", and
// the class's own fields}]}]. A single-tween step adds "Ease" (a named ease kind) or "EaseCurve"
// (curve keys), "IsRelative", "Duration" (seconds, not below 0) and "Delay" (seconds); vectors are
// [x, y, z]. A "NestedTweenAnimationStep" names its animation by id in "Tween"; an animation that
// would contain itself, directly or deeper, is refused with the file.
class TweenAnimationAssets {
public:
    static constexpr std::string_view FileName = "tween_animations.json";

    static TweenAnimationAssets Load(const std::filesystem::path& file);
    static TweenAnimationAssets Parse(std::string_view text, const std::string& fileName);

    // The asset of that name; nullptr when the content has none.
    std::shared_ptr<const TweenAnimation> Find(std::string_view name) const;
    // The same for a template that can't do without it: a missing asset throws, naming it.
    std::shared_ptr<const TweenAnimation> Get(std::string_view name) const;

private:
    static TweenAnimationAssets Read(const nlohmann::json& document, const std::string& fileName);

    std::map<std::string, std::shared_ptr<const TweenAnimation>, std::less<>> _animations;
};

} // namespace Zelk::TweenEditor
