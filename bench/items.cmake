varnholt_bench(items_bench items_bench.cpp LIBS varnholt_contexts)
