/*
 * Turns JSON text into checked trees of nodes and builds scene objects from those trees. Add
 * parses the text and lets a Reader walk it once, refusing unknown keys, bad values and unknown
 * sprite or font names, and turning the components into closures that hold values already
 * converted. Build later runs those closures on an object and recurses into the children, so
 * building reads no JSON. Sprites and fonts must be registered before the templates that name
 * them, because names are looked up while reading. Instantiate, BuildOn and the steps given to the
 * asset system all end in Build.
 */
#include "platform/ui/ViewTemplate.h"

#include "platform/core/Exception.h"
#include "platform/core/JsonReader.h"
#include "platform/engine/Files.h"
#include "platform/engine/SceneHost.h"
#include "platform/engine/WorldPose.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Controls.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Layout.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <functional>

namespace Platform::Ui {

using Json = nlohmann::json;

// A checked node: its components are ready-made steps that add and set them on a new object.
struct ViewNode {
    std::string name;
    // Only one half of the result: Build also requires that the object was active when handed
    // over.
    bool active = true;
    // Run in list order, once per object built, so a step must not use up or change what it
    // captured. Order counts: a Button or Toggle step looks for a graphic that is already on the
    // object.
    std::vector<std::function<void(Engine::SceneObject&)>> components;
    // A vector of the type still being defined is allowed since C++17, as long as the type is
    // complete before the vector's members are used.
    std::vector<ViewNode> children;
};

namespace {

// Lives only for the length of one Add call. The closures it returns capture local values and
// never the reader itself, so they stay usable after it and the parsed JSON are gone.
class Reader {
public:
    Reader(std::string_view templateName, const std::map<std::string, SpriteRef, std::less<>>& sprites,
           const std::map<std::string, FontRef, std::less<>>& fonts)
        : _template(templateName), _sprites(sprites), _fonts(fonts) {}

    // Reads one node and, by recursion, its subtree, throwing at the first fault. The path grows
    // by a name per level, so a child "Icon" of "Root" reports as "Root/Icon". A missing name is
    // reported at the parent's path, since the node has none of its own yet. An absent
    // "components" or "children" leaves an empty list.
    ViewNode Node(const Json& json, const std::string& path) {
        if (!json.is_object()) Fail(path, "a node is not an object");
        ViewNode node;
        node.name = String(json, "name", path, true);
        const std::string here = path.empty() ? node.name : path + "/" + node.name;
        node.active = Bool(json, "active", here, true);
        // Refuses stray keys, so a misspelt "childs" stops the template instead of quietly
        // dropping a whole subtree.
        for (auto it = json.begin(); it != json.end(); ++it) {
            if (it.key() != "name" && it.key() != "active" && it.key() != "components" && it.key() != "children") {
                Fail(here, "unknown key \"" + it.key() + "\"");
            }
        }
        if (json.contains("components")) {
            const auto& list = json["components"];
            if (!list.is_array()) Fail(here, "\"components\" is not a list");
            for (const auto& component : list) node.components.push_back(Component(component, here));
        }
        if (json.contains("children")) {
            const auto& list = json["children"];
            if (!list.is_array()) Fail(here, "\"children\" is not a list");
            for (const auto& child : list) node.children.push_back(Node(child, here));
        }
        return node;
    }

private:
    // Marked noreturn because the readers below rely on it: they use the value right after a
    // failed check would have thrown, and Enum and Component end in this call with no return.
    [[noreturn]] void Fail(const std::string& path, const std::string& why) const {
        throw DataException("[ViewTemplate] \"" + _template + "\" at \"" + path + "\": " + why);
    }

    // Gives a pointer into the JSON, or null when the key is absent. A key present with a JSON
    // null is not absent: it yields a pointer, then fails the type check of the caller instead of
    // taking the fallback.
    const Json* Field(const Json& json, const char* key) const {
        auto it = json.find(key);
        return it == json.end() ? nullptr : &*it;
    }

    // An absent optional text comes back empty, so callers can't tell it from "" in the file. With
    // required set only absence is refused; an empty text still passes.
    std::string String(const Json& json, const char* key, const std::string& path, bool required = false) const {
        const Json* value = Field(json, key);
        if (value == nullptr) {
            if (required) Fail(path, std::string("\"") + key + "\" is missing");
            return {};
        }
        if (!value->is_string()) Fail(path, std::string("\"") + key + "\" is not a text");
        return value->get<std::string>();
    }

    bool Bool(const Json& json, const char* key, const std::string& path, bool fallback) const {
        const Json* value = Field(json, key);
        if (value == nullptr) return fallback;
        if (!value->is_boolean()) Fail(path, std::string("\"") + key + "\" is not true or false");
        return value->get<bool>();
    }

    // Takes whole and fractional numbers alike. The fallback is returned as it is, without the
    // range check.
    float Number(const Json& json, const char* key, const std::string& path, float fallback) const {
        const Json* value = Field(json, key);
        if (value == nullptr) return fallback;
        if (!value->is_number()) Fail(path, std::string("\"") + key + "\" is not a number");
        const double number = value->get<double>();
        // Both tests are needed: a NaN compares false with 1e9 and would pass the second one
        // alone. The limit itself is accepted, on either side of zero.
        if (!std::isfinite(number) || std::fabs(number) > 1e9)
            Fail(path, std::string("\"") + key + "\" is out of range");
        return static_cast<float>(number);
    }

    // Both bounds are inclusive, and the fallback is not checked against them. A number stored as
    // floating point is refused even if it has no fraction, so 3.0 does not pass for 3.
    int Int(const Json& json, const char* key, const std::string& path, int fallback, int low, int high) const {
        const Json* value = Field(json, key);
        if (value == nullptr) return fallback;
        if (!value->is_number_integer()) Fail(path, std::string("\"") + key + "\" is not a whole number");
        const auto number = value->get<std::int64_t>();
        if (number < low || number > high) Fail(path, std::string("\"") + key + "\" is out of range");
        return static_cast<int>(number);
    }

    // Callers index the result from 0 to count - 1 without looking at its size. A list from the
    // file is held to exactly count items; the fallback is not checked, so it must have that
    // length too.
    std::vector<float> Numbers(const Json& json, const char* key, const std::string& path, std::size_t count,
                               std::vector<float> fallback) const {
        const Json* value = Field(json, key);
        if (value == nullptr) return fallback;
        if (!value->is_array() || value->size() != count) {
            Fail(path, std::string("\"") + key + "\" is not a list of " + std::to_string(count) + " numbers");
        }
        std::vector<float> numbers;
        for (const auto& item : *value) {
            if (!item.is_number() || !std::isfinite(item.get<double>()) || std::fabs(item.get<double>()) > 1e9) {
                Fail(path, std::string("\"") + key + "\" holds a bad number");
            }
            numbers.push_back(static_cast<float>(item.get<double>()));
        }
        return numbers;
    }

    Vector2 Vec2(const Json& json, const char* key, const std::string& path, Vector2 fallback) const {
        auto v = Numbers(json, key, path, 2, {fallback.x, fallback.y});
        return {v[0], v[1]};
    }

    // Needs four numbers when the key is given; a list of three is refused. They are not limited
    // to the range 0 to 1 here.
    Color Colour(const Json& json, const std::string& path) const {
        auto v = Numbers(json, "color", path, 4, {1.0f, 1.0f, 1.0f, 1.0f});
        return {v[0], v[1], v[2], v[3]};
    }

    // Maps a name to the enumerator whose value is its position in names. The list must therefore
    // follow the enum's own order, from 0 and without gaps: for the image types "Tiled" is third
    // and becomes value 2. Inserting an enumerator without changing the list here would silently
    // shift the meanings. Matching is case sensitive.
    template <typename E>
    E Enum(const Json& json, const char* key, const std::string& path, std::initializer_list<const char*> names,
           E fallback) const {
        const Json* value = Field(json, key);
        if (value == nullptr) return fallback;
        if (!value->is_string()) Fail(path, std::string("\"") + key + "\" is not a text");
        int index = 0;
        for (const char* name : names) {
            if (value->get<std::string>() == name) return static_cast<E>(index);
            ++index;
        }
        Fail(path, std::string("\"") + key + "\" has no value \"" + value->get<std::string>() + "\"");
    }

    // Stops a misspelt key from silently leaving its value at the default: "colour" on an Image
    // throws. A key newly read in Component has to be added to that kind's list as well, or files
    // using it are refused. "kind" is skipped because Component has already read it.
    void Known(const Json& json, const std::string& path, std::initializer_list<const char*> keys) const {
        for (auto it = json.begin(); it != json.end(); ++it) {
            if (it.key() == "kind") continue;
            bool known = false;
            for (const char* key : keys) known = known || it.key() == key;
            if (!known) Fail(path, "unknown value \"" + it.key() + "\"");
        }
    }

    // Goes through Numbers, then insists on whole values: 4.0 passes, 4.5 throws, and negative
    // whole values are allowed. The limit of 1e9 in Numbers keeps the casts within int32, whose
    // maximum is 2147483647.
    RectOffset Padding(const Json& json, const std::string& path) const {
        auto v = Numbers(json, "padding", path, 4, {0.0f, 0.0f, 0.0f, 0.0f});
        for (float f : v) {
            if (f != std::floor(f)) Fail(path, "\"padding\" holds a fraction");
        }
        return {static_cast<std::int32_t>(v[0]), static_cast<std::int32_t>(v[1]), static_cast<std::int32_t>(v[2]),
                static_cast<std::int32_t>(v[3])};
    }

    // Reads and checks a component now, and returns a closure that only adds the behaviour and
    // sets its values. Faults in the file thus surface in Add, not when an object is built. A new
    // kind needs a Known call, its values read into locals, and a closure capturing them by value;
    // a reference to json or to a local would dangle by the time it runs.
    std::function<void(Engine::SceneObject&)> Component(const Json& json, const std::string& path) {
        if (!json.is_object()) Fail(path, "a component is not an object");
        const std::string kind = String(json, "kind", path, true);
        // Faults inside a component carry its kind after the path, as in "Root/Icon:Image".
        const std::string at = path + ":" + kind;
        using Obj = Engine::SceneObject;
        if (kind == "RectTransform") {
            Known(json, at, {"anchorMin", "anchorMax", "pivot", "anchoredPosition", "sizeDelta"});
            const Vector2 min = Vec2(json, "anchorMin", at, {0.5f, 0.5f}),
                          max = Vec2(json, "anchorMax", at, {0.5f, 0.5f});
            const Vector2 pivot = Vec2(json, "pivot", at, {0.5f, 0.5f});
            const Vector2 position = Vec2(json, "anchoredPosition", at, {}),
                          size = Vec2(json, "sizeDelta", at, {100.0f, 100.0f});
            return [=](Obj& object) {
                auto* rect = object.GetBehaviour<RectTransform>();
                // Reuses a RectTransform the object already has, unlike the other kinds, which add
                // a behaviour without looking. Values left out of the file are still written, so
                // an existing rect is reset to the defaults, such as a size of 100 by 100.
                if (rect == nullptr) rect = &object.AddBehaviour<RectTransform>();
                rect->AnchorMin(min);
                rect->AnchorMax(max);
                rect->Pivot(pivot);
                rect->SizeDelta(size);
                rect->AnchoredPosition(position);
            };
        }
        if (kind == "Canvas") {
            Known(json, at, {"sortingOrder", "overrideSorting", "scaleFactor", "renderMode"});
            // The bounds are those of a signed 16-bit number.
            const int order = Int(json, "sortingOrder", at, 0, -32768, 32767);
            const bool override = Bool(json, "overrideSorting", at, false);
            const float scale = Number(json, "scaleFactor", at, 1.0f);
            // Zero is refused as well as negative values; NaN has already been stopped by Number.
            if (!(scale > 0.0f)) Fail(at, "\"scaleFactor\" is not positive");
            const auto mode = Enum<ERenderMode>(json, "renderMode", at, {"ScreenSpaceOverlay", "ScreenSpaceCamera"},
                                                ERenderMode::ScreenSpaceOverlay);
            return [=](Obj& object) {
                auto& canvas = object.AddBehaviour<Canvas>();
                canvas.SortingOrder(order);
                canvas.OverrideSorting(override);
                canvas.ScaleFactor(scale);
                canvas.RenderMode(mode);
            };
        }
        if (kind == "GraphicRaycaster") {
            // The empty list means that nothing but "kind" may be given.
            Known(json, at, {});
            return [](Obj& object) { object.AddBehaviour<GraphicRaycaster>(); };
        }
        if (kind == "CanvasGroup") {
            Known(json, at, {"alpha", "interactable", "blocksRaycasts", "ignoreParentGroups"});
            const float alpha = Number(json, "alpha", at, 1.0f);
            const bool interactable = Bool(json, "interactable", at, true);
            const bool blocks = Bool(json, "blocksRaycasts", at, true);
            const bool ignore = Bool(json, "ignoreParentGroups", at, false);
            return [=](Obj& object) {
                auto& group = object.AddBehaviour<CanvasGroup>();
                group.Alpha(alpha);
                group.Interactable(interactable);
                group.BlocksRaycasts(blocks);
                group.IgnoreParentGroups(ignore);
            };
        }
        if (kind == "Image") {
            Known(json, at,
                  {"sprite", "color", "type", "fillAmount", "fillMethod", "fillOrigin", "fillCenter",
                   "pixelsPerUnitMultiplier", "raycastTarget", "enabled"});
            SpriteRef sprite;
            // The name is resolved here and the reference captured, so registering another sprite
            // under the same name later does not change templates already added. An absent or
            // empty name leaves the reference empty, and that empty reference is what the step
            // sets.
            if (const std::string name = String(json, "sprite", at); !name.empty()) {
                auto it = _sprites.find(name);
                if (it == _sprites.end()) Fail(at, "unknown sprite \"" + name + "\"");
                sprite = it->second;
            }
            const Color color = Colour(json, at);
            const auto type =
                Enum<EImageType>(json, "type", at, {"Simple", "Sliced", "Tiled", "Filled"}, EImageType::Simple);
            const float fill = Number(json, "fillAmount", at, 1.0f);
            const auto method = Enum<EFillMethod>(json, "fillMethod", at,
                                                  {"Horizontal", "Vertical", "Radial90", "Radial180", "Radial360"},
                                                  EFillMethod::Radial360);
            // The range is the same whatever the fill method is; whether an origin suits the
            // method is not checked here.
            const int origin = Int(json, "fillOrigin", at, 0, 0, 3);
            const bool centre = Bool(json, "fillCenter", at, true);
            const float multiplier = Number(json, "pixelsPerUnitMultiplier", at, 1.0f);
            const bool target = Bool(json, "raycastTarget", at, true);
            // Image is the only kind that takes "enabled"; on the others Known refuses it.
            const bool enabled = Bool(json, "enabled", at, true);
            return [=](Obj& object) {
                auto& image = object.AddBehaviour<Image>();
                image.SetSprite(sprite);
                image.SetColor(color);
                image.Type(type);
                image.FillAmount(fill);
                image.FillMethod(method);
                image.FillOrigin(origin);
                image.FillCenter(centre);
                image.PixelsPerUnitMultiplier(multiplier);
                image.RaycastTarget(target);
                image.Enabled(enabled);
            };
        }
        if (kind == "Label") {
            Known(json, at,
                  {"text", "font", "fontSize", "autoSize", "minSize", "maxSize", "fontStyle", "color", "wordWrap",
                   "alignment", "raycastTarget"});
            const std::string text = String(json, "text", at);
            FontRef font;
            // Works as for sprites: looked up once while reading, with an absent or empty name
            // leaving an empty reference.
            if (const std::string name = String(json, "font", at); !name.empty()) {
                auto it = _fonts.find(name);
                if (it == _fonts.end()) Fail(at, "unknown font \"" + name + "\"");
                font = it->second;
            }
            const int size = Int(json, "fontSize", at, 14, 0, 1000);
            const bool autoSize = Bool(json, "autoSize", at, false);
            // The two limits are read and passed on whether or not "autoSize" is set, so a bad
            // "minSize" is refused even on a label of fixed size.
            const int minSize = Int(json, "minSize", at, 10, 0, 1000), maxSize = Int(json, "maxSize", at, 40, 0, 1000);
            const auto style = Enum<EFontStyle>(json, "fontStyle", at, {"Normal", "Bold", "Italic", "BoldAndItalic"},
                                                EFontStyle::Normal);
            const Color color = Colour(json, at);
            const bool wrap = Bool(json, "wordWrap", at, true);
            const auto alignment =
                Enum<ETextAnchor>(json, "alignment", at,
                                  {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
                                   "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"},
                                  ETextAnchor::UpperLeft);
            const bool target = Bool(json, "raycastTarget", at, true);
            return [=](Obj& object) {
                auto& label = object.AddBehaviour<Label>();
                label.Text(text);
                label.SetFont(font);
                label.FontSize(size);
                label.AutoSize(autoSize);
                label.MinSize(minSize);
                label.MaxSize(maxSize);
                label.FontStyle(style);
                label.SetColor(color);
                label.WordWrap(wrap);
                label.Alignment(alignment);
                label.RaycastTarget(target);
            };
        }
        if (kind == "Button" || kind == "Toggle") {
            Known(json, at, {"interactable", "isOn"});
            const bool interactable = Bool(json, "interactable", at, true);
            const bool isOn = Bool(json, "isOn", at, false);
            // The two kinds share one key list, so the value that only a Toggle has must be turned
            // away separately for a Button, even when it is false.
            if (kind == "Button" && json.contains("isOn")) Fail(at, "unknown value \"isOn\"");
            const bool button = kind == "Button";
            return [=](Obj& object) {
                // Points at whichever control is added, so the settings common to both kinds are
                // written once below.
                ASelectable* control = nullptr;
                if (button) {
                    control = &object.AddBehaviour<Button>();
                } else {
                    auto& toggle = object.AddBehaviour<Toggle>();
                    toggle.SetIsOnWithoutNotify(isOn);
                    control = &toggle;
                }
                control->Interactable(interactable);
                // Looks up the graphic at the moment this step runs. List the Image or Label
                // before the Button or Toggle in "components"; one listed after it is not there
                // yet to be found.
                control->TargetGraphic(object.GetBehaviour<AGraphic>());
            };
        }
        if (kind == "Slider") {
            Known(json, at, {"interactable", "minValue", "maxValue", "value", "wholeNumbers"});
            const bool interactable = Bool(json, "interactable", at, true);
            const float low = Number(json, "minValue", at, 0.0f), high = Number(json, "maxValue", at, 1.0f);
            // Without a "value" the slider starts at its minimum: with "minValue" 5 and no value
            // it is given 5, not 0.
            const float value = Number(json, "value", at, low);
            const bool whole = Bool(json, "wholeNumbers", at, false);
            return [=](Obj& object) {
                auto& slider = object.AddBehaviour<Slider>();
                slider.Interactable(interactable);
                slider.MinValue(low);
                slider.MaxValue(high);
                slider.WholeNumbers(whole);
                // Set last, once the range and the whole number mode are in place, so the value
                // meets the final limits and not those of a fresh slider.
                slider.SetValueWithoutNotify(value);
            };
        }
        if (kind == "HorizontalLayoutGroup" || kind == "VerticalLayoutGroup") {
            Known(json, at,
                  {"padding", "spacing", "childAlignment", "childControlWidth", "childControlHeight",
                   "childForceExpandWidth", "childForceExpandHeight"});
            const RectOffset padding = Padding(json, at);
            const float spacing = Number(json, "spacing", at, 0.0f);
            const auto alignment =
                Enum<ETextAnchor>(json, "childAlignment", at,
                                  {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
                                   "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"},
                                  ETextAnchor::UpperLeft);
            const bool cw = Bool(json, "childControlWidth", at, true), ch = Bool(json, "childControlHeight", at, true);
            const bool ew = Bool(json, "childForceExpandWidth", at, true);
            const bool eh = Bool(json, "childForceExpandHeight", at, true);
            // Captured as a flag so the closure needs no copy of the kind text to choose which
            // group to add.
            const bool horizontal = kind == "HorizontalLayoutGroup";
            return [=](Obj& object) {
                AHorizontalOrVerticalLayoutGroup* group = nullptr;
                if (horizontal) {
                    group = &object.AddBehaviour<HorizontalLayoutGroup>();
                } else {
                    group = &object.AddBehaviour<VerticalLayoutGroup>();
                }
                group->Padding(padding);
                group->Spacing(spacing);
                group->ChildAlignment(alignment);
                group->ChildControlWidth(cw);
                group->ChildControlHeight(ch);
                group->ChildForceExpandWidth(ew);
                group->ChildForceExpandHeight(eh);
            };
        }
        if (kind == "GridLayoutGroup") {
            Known(json, at, {"padding", "cellSize", "spacing", "constraint", "constraintCount", "childAlignment"});
            const RectOffset padding = Padding(json, at);
            // Here "spacing" is a pair of numbers, while the horizontal and vertical groups take a
            // single one; the wrong form is refused in either case.
            const Vector2 cell = Vec2(json, "cellSize", at, {100.0f, 100.0f}), spacing = Vec2(json, "spacing", at, {});
            const auto constraint = Enum<EGridConstraint>(
                json, "constraint", at, {"Flexible", "FixedColumnCount", "FixedRowCount"}, EGridConstraint::Flexible);
            // At least 1, so a grid is never given a count of zero. It is checked even when the
            // constraint is "Flexible".
            const int count = Int(json, "constraintCount", at, 2, 1, 100000);
            const auto alignment =
                Enum<ETextAnchor>(json, "childAlignment", at,
                                  {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
                                   "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"},
                                  ETextAnchor::UpperLeft);
            return [=](Obj& object) {
                auto& grid = object.AddBehaviour<GridLayoutGroup>();
                grid.Padding(padding);
                grid.CellSize(cell);
                grid.Spacing(spacing);
                grid.Constraint(constraint);
                grid.ConstraintCount(count);
                grid.ChildAlignment(alignment);
            };
        }
        if (kind == "LayoutElement") {
            Known(json, at,
                  {"ignoreLayout", "minWidth", "minHeight", "preferredWidth", "preferredHeight", "flexibleWidth",
                   "flexibleHeight"});
            const bool ignore = Bool(json, "ignoreLayout", at, false);
            const float values[6] = {
                Number(json, "minWidth", at, -1.0f),       Number(json, "minHeight", at, -1.0f),
                Number(json, "preferredWidth", at, -1.0f), Number(json, "preferredHeight", at, -1.0f),
                Number(json, "flexibleWidth", at, -1.0f),  Number(json, "flexibleHeight", at, -1.0f)};
            // The positions tie the reads above to the setters below: width before height, for
            // minimum, preferred and flexible in turn. An absent key leaves -1 in its place, so
            // index 3 is -1 when "preferredHeight" is not given.
            std::array<float, 6> copy{};
            std::copy(std::begin(values), std::end(values), copy.begin());
            return [=](Obj& object) {
                auto& element = object.AddBehaviour<LayoutElement>();
                element.IgnoreLayout(ignore);
                element.MinWidth(copy[0]);
                element.MinHeight(copy[1]);
                element.PreferredWidth(copy[2]);
                element.PreferredHeight(copy[3]);
                element.FlexibleWidth(copy[4]);
                element.FlexibleHeight(copy[5]);
            };
        }
        if (kind == "ContentSizeFitter") {
            Known(json, at, {"horizontalFit", "verticalFit"});
            const auto h = Enum<EFitMode>(json, "horizontalFit", at, {"Unconstrained", "MinSize", "PreferredSize"},
                                          EFitMode::Unconstrained);
            const auto v = Enum<EFitMode>(json, "verticalFit", at, {"Unconstrained", "MinSize", "PreferredSize"},
                                          EFitMode::Unconstrained);
            return [=](Obj& object) {
                auto& fitter = object.AddBehaviour<ContentSizeFitter>();
                fitter.HorizontalFit(h);
                fitter.VerticalFit(v);
            };
        }
        // Reported at the node's path without the kind suffix, as the message names the kind
        // itself.
        Fail(path, "unknown component kind \"" + kind + "\"");
    }

    std::string _template;
    // References to the maps of the ViewTemplates that runs the reader, not copies; sprites and
    // fonts found in them are copied into the steps.
    const std::map<std::string, SpriteRef, std::less<>>& _sprites;
    const std::map<std::string, FontRef, std::less<>>& _fonts;
};

// Applies a node to an object that already exists, then makes and builds the children in order.
// Components go on before any child is made. The object takes the node's name, which BuildOn has
// to undo. When a step throws, the last line is not reached and the object stays inactive, leaving
// the cleanup to the caller.
void Build(const ViewNode& node, Engine::SceneObject& object) {
    object.Name(node.name);
    // Built inactive so no behaviour hears it come alive half made.
    const bool wasActive = object.ActiveSelf();
    object.SetActive(false);
    for (const auto& add : node.components) add(object);
    for (const auto& child : node.children) Build(child, object.CreateChild(child.name));
    // An object handed over inactive stays so even if its node says active. Children have had
    // their own flags set by now, so the root of the tree is switched on last.
    object.SetActive(wasActive && node.active);
}

} // namespace

ViewTemplates::ViewTemplates() = default;
ViewTemplates::~ViewTemplates() = default;

// Registering a name again replaces the earlier sprite, for templates added from then on.
void ViewTemplates::RegisterSprite(SpriteRef sprite) {
    if (!sprite) throw Exception("[ViewTemplate] A sprite that is none");
    _sprites.insert_or_assign(sprite->Name(), std::move(sprite));
}

void ViewTemplates::RegisterFont(FontRef font) {
    if (!font) throw Exception("[ViewTemplate] A font that is none");
    _fonts.insert_or_assign(font->Name, std::move(font));
}

// Nothing is stored until the whole text has been parsed and checked, so a throw leaves the
// templates as they were. A name already in use is noticed only at the end, by emplace, and the
// first template is kept.
void ViewTemplates::Add(std::string name, std::string_view json) {
    Json parsed;
    // The plain reader would keep the last of a key given twice without a word.
    try {
        // Spelt out in full because plain Json in this namespace is the alias for the nlohmann
        // type.
        parsed = Platform::Json::Parse(json, name);
    } catch (const Platform::Json::ParseError& error) {
        if (error.Kind() == Platform::Json::ParseError::EKind::DuplicateKey)
            throw DataException("[ViewTemplate] \"" + name + "\" gives a key twice: " + error.Position());
        throw DataException("[ViewTemplate] \"" + name + "\" is not JSON: " + error.Reason() + " (" + error.Position() +
                            ")");
    }
    Reader reader(name, _sprites, _fonts);
    // Shared so that steps handed to the asset system can hold the tree as well. The empty path
    // marks the root, whose name then begins the path in messages.
    auto node = std::make_shared<ViewNode>(reader.Node(parsed, ""));
    if (!_templates.emplace(name, std::move(node)).second) {
        throw Exception("[ViewTemplate] \"" + name + "\" added twice");
    }
}

// Only the last extension is cut off and the folder is ignored: "shop/Main.json" becomes "Main".
// Files with equal stems in different folders therefore clash, and the second one throws.
void ViewTemplates::AddFile(const std::filesystem::path& path) {
    auto bytes = Engine::Files::ReadWhole(path, 4u * 1024u * 1024u);
    if (!bytes) throw DataException("[ViewTemplate] Can't read \"" + path.string() + "\": " + bytes.Error());
    Add(path.stem().string(), *bytes);
}

// The reference stays valid as long as this object lives: templates are never replaced or removed,
// and adding to a map does not move its entries.
const ViewNode& ViewTemplates::Find(std::string_view name) const {
    auto it = _templates.find(name);
    if (it == _templates.end()) throw Exception("[ViewTemplate] No template \"" + std::string(name) + "\"");
    return *it->second;
}

// The name and the host are checked before anything is created, so those faults leave the scene
// untouched. The object is called after the root node, which may differ from the template's name.
// A host is needed only when there is no parent.
Engine::SceneObject& ViewTemplates::Instantiate(std::string_view name, Engine::SceneObject* parent,
                                                bool worldPositionStays) const {
    const ViewNode& node = Find(name);
    if (parent == nullptr && _host == nullptr) throw Exception("[ViewTemplate] No scene host to make roots in");
    Engine::SceneObject& object = parent != nullptr ? parent->CreateChild(node.name) : _host->CreateObject(node.name);
    try {
        Build(node, object);
        // Takes the local pose the template has just set and applies it as a world pose. With a
        // template position of 10 under an unturned, unscaled parent at 100, the object ends at 10
        // in the world, not 110. A root needs no such step.
        if (worldPositionStays && parent != nullptr) {
            Engine::PlaceInWorld(object, {object.LocalPosition(), object.LocalRotation(), object.LocalScale()});
        }
    } catch (...) {
        // Removes the partly built object before passing the fault on, so the caller has nothing
        // to clean up.
        object.Destroy();
        throw;
    }
    return object;
}

void ViewTemplates::BuildOn(std::string_view name, Engine::SceneObject& object) const {
    const ViewNode& node = Find(name);
    // A copy, taken before Build overwrites the name with that of the root node.
    const std::string kept = object.Name();
    Build(node, object);
    object.Name(kept);
}

// Covers the templates present at the time of the call; later ones need another call. Each step
// holds its own share of the tree, so it can run even after this object is gone. It calls Build
// directly, so the object does take the root node's name.
void ViewTemplates::RegisterWith(Engine::AssetSystem& assets) const {
    for (const auto& [name, node] : _templates) {
        assets.RegisterTemplate(name, [node = node](Engine::SceneObject& object) { Build(*node, object); });
    }
}

} // namespace Platform::Ui
