/*
 * Turns each draw or GUI call into one appended record, in call order, for a test to read back.
 * Clicks go the other way: a test queues a text, and the next button or toggle with that text uses
 * it up through TakeClick.
 */
#include "platform/engine/DebugRecorders.h"

#include "platform/core/Exception.h"

namespace Platform::Engine {

void DebugDrawRecorder::Line(const Vector3& from, const Vector3& to, const Color& color) {
    _commands.push_back({EDebugShape::Line, from, to, 0.0f, color});
}

void DebugDrawRecorder::WireSphere(const Vector3& center, float radius, const Color& color) {
    _commands.push_back({EDebugShape::WireSphere, center, {}, radius, color});
}

void DebugDrawRecorder::Sphere(const Vector3& center, float radius, const Color& color) {
    _commands.push_back({EDebugShape::Sphere, center, {}, radius, color});
}

void DebugDrawRecorder::WireCube(const Vector3& center, const Vector3& size, const Color& color) {
    _commands.push_back({EDebugShape::WireCube, center, size, 0.0f, color});
}

void DebugDrawRecorder::Cube(const Vector3& center, const Vector3& size, const Color& color) {
    _commands.push_back({EDebugShape::Cube, center, size, 0.0f, color});
}

void DebugGuiRecorder::BeginVertical() {
    ++_depth;
    _entries.push_back({EDebugGuiItem::BeginVertical, {}, false, 1.0f});
}

void DebugGuiRecorder::EndVertical() {
    // Thrown before anything changes, so the depth can't fall below zero and no entry is recorded.
    // Vertical and horizontal groups share this one count.
    if (_depth == 0) throw Exception("[DebugGui] EndVertical without BeginVertical");
    --_depth;
    _entries.push_back({EDebugGuiItem::EndVertical, {}, false, 1.0f});
}

void DebugGuiRecorder::BeginHorizontal() {
    ++_depth;
    _entries.push_back({EDebugGuiItem::BeginHorizontal, {}, false, 1.0f});
}

void DebugGuiRecorder::EndHorizontal() {
    if (_depth == 0) throw Exception("[DebugGui] EndHorizontal without BeginHorizontal");
    --_depth;
    _entries.push_back({EDebugGuiItem::EndHorizontal, {}, false, 1.0f});
}

void DebugGuiRecorder::Label(std::string_view text) {
    _entries.push_back({EDebugGuiItem::Label, std::string(text), false, 1.0f});
}

// A click answers one control only: of two buttons with the same text, the first one called gets
// it. A click whose text isn't shown waits for a later pass, and the same text queued twice before
// it is taken counts once, since the clicks are a set.
bool DebugGuiRecorder::TakeClick(std::string_view text) {
    auto it = _clicks.find(text);
    if (it == _clicks.end()) return false;
    _clicks.erase(it);
    return true;
}

bool DebugGuiRecorder::Button(std::string_view text) {
    const bool clicked = TakeClick(text);
    _entries.push_back({EDebugGuiItem::Button, std::string(text), clicked, 1.0f});
    return clicked;
}

bool DebugGuiRecorder::Toggle(bool value, std::string_view text) {
    const bool result = TakeClick(text) ? !value : value;
    // The entry holds the value passed in, not the flipped one: a clicked Toggle(false) records
    // false and returns true.
    _entries.push_back({EDebugGuiItem::Toggle, std::string(text), value, 1.0f});
    return result;
}

void DebugGuiRecorder::Scale(float factor) { _entries.push_back({EDebugGuiItem::Scale, {}, false, factor}); }

void DebugGuiRecorder::Space(float pixels) { _entries.push_back({EDebugGuiItem::Space, {}, false, 1.0f, pixels}); }

} // namespace Platform::Engine
