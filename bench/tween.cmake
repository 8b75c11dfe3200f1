varnholt_bench(tween_bench tween_bench.cpp LIBS varnholt_tween)
target_include_directories(tween_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests)
