varnholt_bench(popup_pools_bench popup_pools_bench.cpp LIBS varnholt_popups)
target_include_directories(popup_pools_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests)
# The tests' panel and popup scenes, from their fixture libraries; a build without the tests
# compiles them here.
if(TARGET ui_test_popup_scene)
  target_link_libraries(popup_pools_bench PRIVATE ui_test_popup_scene ui_test_panel_scene)
else()
  target_sources(popup_pools_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests/support/ui/framework/windows/PanelScene.cpp
    ${CMAKE_SOURCE_DIR}/tests/support/ui/framework/windows/RecordingPanels.cpp
    ${CMAKE_SOURCE_DIR}/tests/support/ui/framework/popups/PopupScene.cpp
    ${CMAKE_SOURCE_DIR}/tests/support/ui/framework/popups/PooledPopupScene.cpp)
endif()
