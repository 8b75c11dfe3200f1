varnholt_bench(fsm_bench fsm_bench.cpp LIBS varnholt_fsm)
