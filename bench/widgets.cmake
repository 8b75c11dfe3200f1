varnholt_bench(widgets_bench widgets_bench.cpp LIBS varnholt_ui_elements)
target_include_directories(widgets_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests)
