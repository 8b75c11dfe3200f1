#pragma once

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Engine {

enum class EDebugShape : std::uint8_t { Line, WireSphere, Sphere, WireCube, Cube };

// Debug drawing in the world (the editor's gizmo pass). Headless, it is recorded for tests.
class IDebugDraw {
public:
    virtual ~IDebugDraw() = default;
    virtual void Line(const Vector3& from, const Vector3& to, const Color& color) = 0;
    virtual void WireSphere(const Vector3& center, float radius, const Color& color) = 0;
    virtual void Sphere(const Vector3& center, float radius, const Color& color) = 0;
    virtual void WireCube(const Vector3& center, const Vector3& size, const Color& color) = 0;
    virtual void Cube(const Vector3& center, const Vector3& size, const Color& color) = 0;
};

// The debug drawing of a game without a screen: every shape is dropped, so nothing grows frame by
// frame in a long headless run.
class HeadlessDebugDraw final : public IDebugDraw {
public:
    void Line(const Vector3&, const Vector3&, const Color&) override {}
    void WireSphere(const Vector3&, float, const Color&) override {}
    void Sphere(const Vector3&, float, const Color&) override {}
    void WireCube(const Vector3&, const Vector3&, const Color&) override {}
    void Cube(const Vector3&, const Vector3&, const Color&) override {}
};

struct DebugDrawCommand {
    EDebugShape shape = EDebugShape::Line;
    Vector3 a; // from, or the centre
    Vector3 b; // to, or the size of a cube
    float radius = 0.0f;
    Color color;
};

class DebugDrawRecorder final : public IDebugDraw {
public:
    void Line(const Vector3& from, const Vector3& to, const Color& color) override;
    void WireSphere(const Vector3& center, float radius, const Color& color) override;
    void Sphere(const Vector3& center, float radius, const Color& color) override;
    void WireCube(const Vector3& center, const Vector3& size, const Color& color) override;
    void Cube(const Vector3& center, const Vector3& size, const Color& color) override;

    const std::vector<DebugDrawCommand>& Commands() const { return _commands; }
    void Clear() { _commands.clear(); }

private:
    std::vector<DebugDrawCommand> _commands;
};

// The immediate-mode debug GUI: laid out and answered call by call, every GUI pass.
class IDebugGui {
public:
    virtual ~IDebugGui() = default;
    virtual void BeginVertical() = 0;
    virtual void EndVertical() = 0;
    virtual void BeginHorizontal() = 0;
    virtual void EndHorizontal() = 0;
    virtual void Label(std::string_view text) = 0;
    // true in the pass in which it was clicked.
    virtual bool Button(std::string_view text) = 0;
    // The new value: flipped in the pass in which it was clicked.
    virtual bool Toggle(bool value, std::string_view text) = 0;
    // Scales everything drawn after it (the GUI matrix).
    virtual void Scale(float factor) = 0;
    // Empty room of that many pixels along the current layout group.
    virtual void Space(float pixels) = 0;
};

// The debug GUI of a game without a screen: nothing is drawn and nothing is ever clicked.
class HeadlessDebugGui final : public IDebugGui {
public:
    void BeginVertical() override {}
    void EndVertical() override {}
    void BeginHorizontal() override {}
    void EndHorizontal() override {}
    void Label(std::string_view) override {}
    bool Button(std::string_view) override { return false; }
    bool Toggle(bool value, std::string_view) override { return value; }
    void Scale(float) override {}
    void Space(float) override {}
};

enum class EDebugGuiItem : std::uint8_t {
    BeginVertical,
    EndVertical,
    BeginHorizontal,
    EndHorizontal,
    Label,
    Button,
    Toggle,
    Scale,
    Space
};

struct DebugGuiEntry {
    EDebugGuiItem item = EDebugGuiItem::Label;
    std::string text;
    bool value = false;  // a toggle's shown value, a button's result
    float scale = 1.0f;  // a scale's factor
    float pixels = 0.0f; // a space's room
};

// Records every call; a test clicks a button or toggle by its text, answered in the next pass.
class DebugGuiRecorder final : public IDebugGui {
public:
    void BeginVertical() override;
    void EndVertical() override;
    void BeginHorizontal() override;
    void EndHorizontal() override;
    void Label(std::string_view text) override;
    bool Button(std::string_view text) override;
    bool Toggle(bool value, std::string_view text) override;
    void Scale(float factor) override;
    void Space(float pixels) override;

    void Click(std::string text) { _clicks.insert(std::move(text)); }
    const std::vector<DebugGuiEntry>& Entries() const { return _entries; }
    // Open layout groups; non-zero after a pass means a Begin without its End.
    int OpenGroups() const { return _depth; }
    void Clear() { _entries.clear(); }

private:
    bool TakeClick(std::string_view text);

    std::vector<DebugGuiEntry> _entries;
    std::set<std::string, std::less<>> _clicks;
    int _depth = 0;
};

} // namespace Platform::Engine
