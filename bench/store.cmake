varnholt_bench(store_bench store_bench.cpp LIBS varnholt_store)
