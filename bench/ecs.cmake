include(${CMAKE_SOURCE_DIR}/tests/support/ecs/TestContext.cmake)
varnholt_bench(ecs_bench ecs_bench.cpp LIBS varnholt_ecs_test_context)
varnholt_bench(ecs_layout_bench ecs_layout_bench.cpp LIBS varnholt_ecs_test_context)
