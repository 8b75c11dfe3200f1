varnholt_bench(icons_bench icons_bench.cpp LIBS varnholt_ui_icons)
target_include_directories(icons_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests)
