varnholt_bench(scenario_bench scenario_bench.cpp LIBS varnholt_scenario)
target_include_directories(scenario_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests)
