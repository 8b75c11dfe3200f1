varnholt_bench(bbcode_bench bbcode_bench.cpp LIBS varnholt_bbcode_tags)
target_include_directories(bbcode_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests)
