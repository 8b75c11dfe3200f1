varnholt_bench(worldcanvas_bench worldcanvas_bench.cpp LIBS varnholt_hud)
target_include_directories(worldcanvas_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests)
