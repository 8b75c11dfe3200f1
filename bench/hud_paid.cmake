varnholt_bench(hud_paid_bench hud_paid_bench.cpp LIBS varnholt_hud_paid_buttons)
target_include_directories(hud_paid_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests)
# The tests' panel scene, from their fixture library; a build without the tests compiles it here.
if(TARGET ui_test_panel_scene)
  target_link_libraries(hud_paid_bench PRIVATE ui_test_panel_scene)
else()
  set(scenes ${CMAKE_SOURCE_DIR}/tests/support/ui/framework/windows)
  target_sources(hud_paid_bench PRIVATE ${scenes}/PanelScene.cpp ${scenes}/RecordingPanels.cpp)
endif()
