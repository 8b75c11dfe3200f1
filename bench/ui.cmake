varnholt_bench(ui_bench ui_bench.cpp LIBS varnholt_ui)
target_include_directories(ui_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests)
