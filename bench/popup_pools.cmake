# The tests' panel and popup scenes, from their fixture libraries; a build without the tests
# compiles them here.
set(support ${CMAKE_SOURCE_DIR}/tests/support/ui/framework)
if(TARGET ui_test_popup_scene)
  set(scene_sources "")
  set(scene_libs ui_test_popup_scene ui_test_panel_scene)
else()
  set(scene_sources ${support}/windows/PanelScene.cpp ${support}/windows/RecordingPanels.cpp
    ${support}/popups/PopupScene.cpp ${support}/popups/PooledPopupScene.cpp)
  set(scene_libs "")
endif()
varnholt_bench(popup_pools_bench popup_pools_bench.cpp ${scene_sources} LIBS varnholt_popups ${scene_libs})
