varnholt_bench(common_panels_bench common_panels_bench.cpp LIBS varnholt_common_panels)
target_include_directories(common_panels_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests)
# The tests' common panel scene, from their fixture library; a build without the tests compiles it here.
if(TARGET ui_test_common_panel_scene)
  target_link_libraries(common_panels_bench PRIVATE ui_test_common_panel_scene)
else()
  set(scenes ${CMAKE_SOURCE_DIR}/tests/support/ui/framework/windows)
  target_sources(common_panels_bench PRIVATE ${scenes}/CommonPanelScene.cpp ${scenes}/PanelScene.cpp
    ${scenes}/RecordingPanels.cpp)
endif()
