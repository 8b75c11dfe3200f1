/*
 * Writes an object tree as indented text by walking it depth first, a parent before its children.
 * Dump appends to one string shared by the whole recursion, and a part appears only when the
 * object has the behaviour it describes.
 */
#include "platform/ui/UiDump.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

#include <cstdio>

namespace Platform::Ui {

namespace {

std::string DumpNumber(float value) {
    char buffer[32];
    // "%g" keeps six significant digits and drops trailing zeros: 0.5 stays 0.5, and 1234567
    // becomes 1.23457e+06.
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(value));
    return buffer;
}

std::string DumpColour(const Color& c) {
    return "(" + DumpNumber(c.r) + "," + DumpNumber(c.g) + "," + DumpNumber(c.b) + "," + DumpNumber(c.a) + ")";
}

void Dump(const Engine::SceneObject& object, int depth, std::string& out) {
    out.append(static_cast<std::size_t>(depth) * 2, ' ');
    out += object.Name();
    out += object.ActiveSelf() ? " active" : " inactive";
    if (auto* rect = object.GetBehaviour<RectTransform>()) {
        const Rect r = rect->GetRect();
        const Vector2 p = rect->AnchoredPosition();
        // Joins the anchored position with the rectangle's size, as in "rect=(10,-5 120x30)".
        out += " rect=(" + DumpNumber(p.x) + "," + DumpNumber(p.y) + " " + DumpNumber(r.width) + "x" +
               DumpNumber(r.height) + ")";
    }
    for (auto* label : object.GetBehaviours<Label>()) out += " text=\"" + label->Text() + "\"";
    for (auto* image : object.GetBehaviours<Image>()) {
        out += " sprite=" + (image->GetSprite() ? image->GetSprite()->Name() : std::string("none"));
    }
    for (auto* graphic : object.GetBehaviours<AGraphic>()) out += " color=" + DumpColour(graphic->GetColor());
    for (auto* group : object.GetBehaviours<CanvasGroup>()) out += " alpha=" + DumpNumber(group->Alpha());
    out += '\n';
    // Inactive objects are not skipped, nor are their children.
    for (std::size_t i = 0; i < object.ChildCount(); ++i) Dump(object.Child(i), depth + 1, out);
}

} // namespace

// Every line ends in a newline, the last one included.
std::string DumpTree(const Engine::SceneObject& root) {
    std::string out;
    Dump(root, 0, out);
    return out;
}

} // namespace Platform::Ui
