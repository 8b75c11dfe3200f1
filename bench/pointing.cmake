varnholt_bench(pointing_bench pointing_bench.cpp LIBS varnholt_pointing)
target_include_directories(pointing_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests)
