#pragma once

#include "platform/engine/Gizmos.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/SceneObject.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/tween/AnimationCurve.h"

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Platform {
class IRandom;
}
namespace Platform::Engine {
class ITime;
}

// Live graphs drawn with gizmos: x runs over a series' samples (oldest at 0), y is the sample's
// height, z separates the series.
namespace Zelk::Extensions::Grizmo {

enum class EValue : std::int32_t { Exact = 0, Percentage = 1 };

struct GraphContext;

struct GraphValue {
    EValue Type = EValue::Exact;
    float Value = 0.0f;

    float GetHeight(const GraphContext& context) const;
    float GetWidth(const GraphContext& context) const;
};

// Columns oldest first, one value per series. A provider fills two arrays by turns, so a column
// stays valid while the walk moves one column further.
class IGraphDataProvider {
public:
    virtual ~IGraphDataProvider() = default;
    virtual int Points() const = 0;
    virtual int Length() const = 0;

    class ColumnRange;
    ColumnRange Columns();

protected:
    // Before a walk: the sizes checked, the storage made to fit them.
    virtual void BeginColumns() = 0;
    // Column k of the walk, in the array of its parity.
    virtual std::span<const GraphValue> ColumnAt(int k) = 0;
};

class IGraphDataProvider::ColumnRange {
public:
    class Iterator {
    public:
        Iterator(IGraphDataProvider* provider, int k) : _provider(provider), _k(k) {}
        std::span<const GraphValue> operator*() const { return _provider->ColumnAt(_k); }
        Iterator& operator++() {
            ++_k;
            return *this;
        }
        bool operator!=(const Iterator& other) const { return _k != other._k; }

    private:
        IGraphDataProvider* _provider;
        int _k;
    };

    explicit ColumnRange(IGraphDataProvider& provider) : _provider(&provider) {}
    Iterator begin() const { return {_provider, 0}; }
    Iterator end() const { return {_provider, _provider->Length()}; }

private:
    IGraphDataProvider* _provider;
};

class IColorProvider {
public:
    virtual ~IColorProvider() = default;
    virtual Platform::Color Get(const GraphContext& context, int i, float amount) = 0;
};

class IGraphValueProvider {
public:
    virtual ~IGraphValueProvider() = default;
    virtual GraphValue Get() const = 0;
};

struct GraphContext {
    Platform::Vector2 Size;
    std::shared_ptr<IGraphDataProvider> Data;
    std::shared_ptr<IColorProvider> Color;
};

class IGraphLayer {
public:
    virtual ~IGraphLayer() = default;
    virtual void Draw(Platform::Engine::Gizmos& gizmos, const GraphContext& context) = 0;
};

// Samples fed by the caller: per series a ring of Length samples, each series with its own count.
class FixedSizeArrayGraphDataProvider final : public IGraphDataProvider {
public:
    explicit FixedSizeArrayGraphDataProvider(EValue type);

    int Points() const override { return _points; }
    // At least one series; a change clears the samples at the next add or walk.
    void Points(int value) { _points = value < 2 ? 1 : value; }
    int Length() const override { return _length; }
    // At least two samples.
    void Length(int value) { _length = value < 3 ? 2 : value; }
    EValue Type() const { return _type; }
    Platform::Vector2 Range() const { return _range; }
    void Range(Platform::Vector2 value) { _range = value; }

    void Add(float value) { Add(0, value); }
    // A series outside 0..Points-1 is refused and nothing is written.
    void Add(int point, float value);
    void Clear();

protected:
    void BeginColumns() override { CheckBuffers(); }
    std::span<const GraphValue> ColumnAt(int k) override;

private:
    void CheckBuffers();

    int _points = 0;
    int _length = 0;
    EValue _type;
    Platform::Vector2 _range;
    std::vector<GraphValue> _bufferA;
    std::vector<GraphValue> _bufferB;
    std::vector<std::int32_t> _lastAddIndex;
    std::vector<float> _values;
};

// Moving noise shaped by a curve along the graph, for trying layers out. Every walk regenerates
// the field and scrolls it on by the frame's time.
class RandomGraphDataProvider final : public IGraphDataProvider {
public:
    explicit RandomGraphDataProvider(const Platform::Engine::ITime& time) : _time(time) {}

    int Points() const override { return _points; }
    void Points(int value) { _points = value < 2 ? 2 : value; }
    int Length() const override { return _length; }
    void Length(int value) { _length = value < 2 ? 2 : value; }
    EValue Type() const { return _type; }
    void Type(EValue value) { _type = value; }
    Platform::Vector2 Range() const { return _range; }
    void Range(Platform::Vector2 value) { _range = value; }
    float Speed() const { return _speed; }
    void Speed(float value) { _speed = value; }
    const Platform::Tween::AnimationCurve& Curve() const { return _curve; }
    void Curve(Platform::Tween::AnimationCurve value) { _curve = std::move(value); }

protected:
    void BeginColumns() override;
    std::span<const GraphValue> ColumnAt(int k) override;

private:
    const Platform::Engine::ITime& _time;
    int _points = 2;
    int _length = 2;
    EValue _type = EValue::Exact;
    Platform::Vector2 _range;
    float _speed = 0.0f;
    Platform::Tween::AnimationCurve _curve;
    std::vector<GraphValue> _bufferA;
    std::vector<GraphValue> _bufferB;
    std::vector<std::vector<float>> _noise;
    float _offset = 0.0f;
};

class ExactColorProvider final : public IColorProvider {
public:
    explicit ExactColorProvider(Platform::Color color) : _color(color) {}
    Platform::Color Get(const GraphContext&, int, float) override { return _color; }

private:
    Platform::Color _color;
};

// A hue per series, drawn once from the random source; brighter for higher samples (unclamped).
class RandomColorProvider final : public IColorProvider {
public:
    explicit RandomColorProvider(Platform::IRandom& random, float minimum = 0.1f)
        : _random(random), _minimum(minimum) {}
    Platform::Color Get(const GraphContext& context, int i, float amount) override;
    void Clear() { _colors.clear(); }

private:
    Platform::IRandom& _random;
    std::map<int, float> _colors;
    float _minimum;
};

class SerializedGraphValueProvider final : public IGraphValueProvider {
public:
    SerializedGraphValueProvider(EValue type, float value) : _type(type), _value(value) {}
    GraphValue Get() const override { return {_type, _value}; }

private:
    EValue _type;
    float _value;
};

// Simplex noise over the reference permutation, for trying graphs out.
class Noise {
public:
    static const std::uint8_t PermOriginal[512];

    // width x height values in about 0..1, [x][y]; empty when either is 0.
    static std::vector<std::vector<float>> Calc2DZeroOne(float offset, int width, int height, float scale);
    // About -1..1.
    static float Simplex(float x, float y);
};

class Grizmo {
public:
    class GrizmoGraphBuilder {
    public:
        explicit GrizmoGraphBuilder(GraphContext context) : _context(std::move(context)) {}

        GrizmoGraphBuilder& AddLayer(std::shared_ptr<IGraphLayer> layer) {
            _layers.push_back(std::move(layer));
            return *this;
        }
        void Draw(Platform::Engine::Gizmos& gizmos) const {
            for (const auto& layer : _layers) layer->Draw(gizmos, _context);
        }
        const GraphContext& Context() const { return _context; }

    private:
        std::vector<std::shared_ptr<IGraphLayer>> _layers;
        GraphContext _context;
    };

    static GrizmoGraphBuilder Create(std::shared_ptr<IGraphDataProvider> data, std::shared_ptr<IColorProvider> color,
                                     Platform::Vector2 size) {
        return GrizmoGraphBuilder(GraphContext{size, std::move(data), std::move(color)});
    }
};

class AxisGraphLayer final : public IGraphLayer {
public:
    explicit AxisGraphLayer(Platform::Color color) : _color(color) {}
    void Draw(Platform::Engine::Gizmos& gizmos, const GraphContext& context) override;

private:
    Platform::Color _color;
};

class HorizontalLineGraphLayer final : public IGraphLayer {
public:
    HorizontalLineGraphLayer(std::shared_ptr<IGraphValueProvider> value, Platform::Color color)
        : _value(std::move(value)), _color(color) {}
    void Draw(Platform::Engine::Gizmos& gizmos, const GraphContext& context) override;

private:
    std::shared_ptr<IGraphValueProvider> _value;
    Platform::Color _color;
};

class LineGraphLayer final : public IGraphLayer {
public:
    explicit LineGraphLayer(float zLength = 0.0f) : _zLength(zLength) {}
    void Draw(Platform::Engine::Gizmos& gizmos, const GraphContext& context) override;

private:
    float _zLength;
};

class PointGraphLayer final : public IGraphLayer {
public:
    explicit PointGraphLayer(float size, float zLength = 0.0f) : _size(size), _zLength(zLength) {}
    void Draw(Platform::Engine::Gizmos& gizmos, const GraphContext& context) override;

private:
    float _size;
    float _zLength;
};

class SurfaceHeightGraphLayer final : public IGraphLayer {
public:
    explicit SurfaceHeightGraphLayer(float length = 0.1f) : _length(length) {}
    void Draw(Platform::Engine::Gizmos& gizmos, const GraphContext& context) override;

private:
    float _length;
};

// A flat grid of xSize x ySize cells in the xy plane, vertex (x, y, 0) row by row; a size of 0
// gives no cells (and texture coordinate 0 on that axis).
Platform::Engine::Mesh BuildGridMesh(int xSize, int ySize, std::string name);

// One wire mesh through every sample, vertex (column, height, series) in plain indices, rebuilt on
// each draw and drawn edge by edge in the current gizmo colour.
class SurfaceGraphLayer final : public IGraphLayer {
public:
    explicit SurfaceGraphLayer(float zLength = 0.0f) : _zLength(zLength) {}
    void Draw(Platform::Engine::Gizmos& gizmos, const GraphContext& context) override;
    const Platform::Engine::Mesh& LastMesh() const { return _mesh; }

private:
    [[maybe_unused]] float _zLength; // taken for the layers' common shape, not used
    Platform::Engine::Mesh _mesh;
};

// Builds its grid on its object's mesh filter when it comes alive.
class Grid final : public Platform::Engine::ABehaviour {
public:
    Grid(int xSizeValue, int ySizeValue) : xSize(xSizeValue), ySize(ySizeValue) {}

    int xSize;
    int ySize;
    std::shared_ptr<Platform::Engine::Mesh> mesh;
    std::vector<Platform::Vector3> vertices;

protected:
    void OnEnable() override;
};

// Draws nothing: per series the first column of the largest height, and its label text.
class MaximumGraphLayer final : public IGraphLayer {
public:
    struct Label {
        Platform::Vector3 Position;
        std::string Text;
    };

    explicit MaximumGraphLayer(float zLength = 0.0f) : _zLength(zLength) {}
    void Draw(Platform::Engine::Gizmos& gizmos, const GraphContext& context) override;
    const std::vector<Label>& Labels() const { return _labels; }

private:
    float _zLength;
    std::vector<Label> _labels;
};

// Draws nothing: sets the gizmo colour per series from the newest column, in series order.
class LegendGraphLayer final : public IGraphLayer {
public:
    explicit LegendGraphLayer(std::vector<std::string> legend, float zLength = 0.1f)
        : _legend(std::move(legend)), _zLength(zLength) {}
    void Draw(Platform::Engine::Gizmos& gizmos, const GraphContext& context) override;
    const std::vector<std::string>& Legend() const { return _legend; }

private:
    std::vector<std::string> _legend;
    float _zLength;
};

} // namespace Zelk::Extensions::Grizmo
