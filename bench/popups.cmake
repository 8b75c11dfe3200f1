varnholt_bench(popups_bench popups_bench.cpp LIBS)
target_include_directories(popups_bench PRIVATE ${CMAKE_SOURCE_DIR}/src)
