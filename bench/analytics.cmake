varnholt_bench(analytics_bench analytics_bench.cpp LIBS varnholt_analytics)
target_include_directories(analytics_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests)
