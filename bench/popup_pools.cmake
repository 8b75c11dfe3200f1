if(NOT TARGET varnholt_popups)
  return()
endif()
varnholt_bench(popup_pools_bench popup_pools_bench.cpp LIBS varnholt_popups)
target_include_directories(popup_pools_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests)
# The tests' panel scene, from their fixture library; a build without the tests compiles it here.
if(TARGET ui_test_panel_scene)
  target_link_libraries(popup_pools_bench PRIVATE ui_test_panel_scene)
else()
  target_sources(popup_pools_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests/support/ui/framework/windows/PanelScene.cpp
    ${CMAKE_SOURCE_DIR}/tests/support/ui/framework/windows/RecordingPanels.cpp)
endif()
