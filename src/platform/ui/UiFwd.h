#pragma once

// The toolkit's classes by name only, for interfaces that hold handles to them.
namespace Platform::Ui {
class AGraphic;
class Canvas;
class CanvasGroup;
class Image;
class Label;
class PointerEventData;
class RectTransform;
class Sprite;
} // namespace Platform::Ui
