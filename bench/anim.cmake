varnholt_bench(anim_bench anim_bench.cpp LIBS varnholt_anim)
target_include_directories(anim_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests)
