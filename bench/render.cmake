varnholt_bench(render_bench render_bench.cpp LIBS varnholt_render)
target_include_directories(render_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests)
