varnholt_bench(engine_bench engine_bench.cpp LIBS varnholt_engine)
