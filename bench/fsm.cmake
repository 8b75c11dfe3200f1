varnholt_bench(fsm_bench fsm_bench.cpp LIBS varnholt_fsm)
target_include_directories(fsm_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests)
