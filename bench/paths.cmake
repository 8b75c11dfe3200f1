varnholt_bench(paths_bench paths_bench.cpp LIBS physics_test_world varnholt_navigation)
target_include_directories(paths_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests)
