varnholt_bench(popups_bench popups_bench.cpp LIBS)
