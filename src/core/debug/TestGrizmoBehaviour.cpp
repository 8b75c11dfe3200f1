/*
 * Builds a noise graph from the component's fields and draws it during gizmo passes. A built graph
 * is kept between passes, and setting _restart is what makes OnDrawGizmos replace it.
 */
#include "core/debug/TestGrizmoBehaviour.h"

namespace Zelk::Extensions::Grizmo {

void TestGrizmoBehaviour::OnDrawGizmos(Platform::Engine::Gizmos& gizmos) {
    if (_restart) {
        // Cleared first so that one request gives one build; the new graph is then drawn in this
        // same pass.
        _restart = false;
        Build();
    }
    if (_graph) {
        _graph->Draw(gizmos);
    } else {
        Build();
    }
}

void TestGrizmoBehaviour::Build() {
    auto data = std::make_shared<RandomGraphDataProvider>(_time);
    data->Length(_length);
    data->Points(_points);
    data->Range({0.0f, 16.0f});
    data->Type(_type);
    data->Speed(_speed);
    data->Curve(_curve);
    auto graph = Grizmo::Create(data, std::make_shared<RandomColorProvider>(_random, 0.1f), _size);
    graph.AddLayer(std::make_shared<AxisGraphLayer>(Platform::Color{1.0f, 0.0f, 1.0f, 1.0f}))
        .AddLayer(std::make_shared<HorizontalLineGraphLayer>(_a, Platform::Color{1.0f, 0.0f, 0.0f, 1.0f}))
        .AddLayer(std::make_shared<HorizontalLineGraphLayer>(_b, Platform::Color{0.0f, 1.0f, 0.0f, 1.0f}));
    if (_addWireMeshLayer) graph.AddLayer(std::make_shared<SurfaceGraphLayer>(_zLength));
    if (_addLineLayer) graph.AddLayer(std::make_shared<LineGraphLayer>(_zLength));
    if (_addSurfaceLayer) graph.AddLayer(std::make_shared<SurfaceHeightGraphLayer>(_zLength));
    if (_addPointLayer) graph.AddLayer(std::make_shared<PointGraphLayer>(_zLength * 0.5f, _zLength));
    // Stored only once the layers are added, so an exception on the way leaves the former graph in
    // place.
    _graph = std::move(graph);
}

} // namespace Zelk::Extensions::Grizmo
