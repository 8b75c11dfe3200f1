varnholt_bench(combat_bench combat_bench.cpp LIBS varnholt_combat_scene)
target_include_directories(combat_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests)
