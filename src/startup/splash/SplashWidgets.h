#pragma once

#include "platform/engine/SceneObject.h"
#include "platform/math/Vector2.h"

#include <string>

// The few interface widgets the cover drives, as state on scene objects, until the interface toolkit
// has its own: what they show is all the game sets or reads.
namespace Zelk::Widgets {

// Fades everything under it.
class CanvasGroup final : public Platform::Engine::ABehaviour {
public:
    float Alpha() const { return _alpha; }
    void Alpha(float value) { _alpha = value; }

private:
    float _alpha = 1.0f;
};

// A picture, named by its asset key (empty: none).
class RawImage final : public Platform::Engine::ABehaviour {
public:
    bool Enabled() const { return _enabled; }
    void Enabled(bool value) { _enabled = value; }
    const std::string& Texture() const { return _texture; }
    void Texture(std::string value) { _texture = std::move(value); }
    const Platform::Vector2& AnchoredPosition() const { return _anchoredPosition; }
    void AnchoredPosition(const Platform::Vector2& value) { _anchoredPosition = value; }

private:
    bool _enabled = true;
    std::string _texture;
    Platform::Vector2 _anchoredPosition;
};

// An image drawn filled to a fraction.
class FillImage final : public Platform::Engine::ABehaviour {
public:
    float FillAmount() const { return _fillAmount; }
    void FillAmount(float value) { _fillAmount = value; }

private:
    float _fillAmount = 1.0f;
};

class TextLabel final : public Platform::Engine::ABehaviour {
public:
    const std::string& Text() const { return _text; }
    void Text(std::string value) { _text = std::move(value); }

private:
    std::string _text;
};

// A label that shows the localized text of its key.
class LocalizedLabel final : public Platform::Engine::ABehaviour {
public:
    const std::string& Key() const { return _key; }
    void Key(std::string value) { _key = std::move(value); }

private:
    std::string _key;
};

class LevelMeter final : public Platform::Engine::ABehaviour {
public:
    int Level() const { return _level; }
    void Level(int value) { _level = value; }

private:
    int _level = 0;
};

} // namespace Zelk::Widgets
