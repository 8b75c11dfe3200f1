varnholt_bench(nav_bench nav_bench.cpp LIBS physics_test_world varnholt_nav)
target_include_directories(nav_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests)
