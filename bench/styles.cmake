varnholt_bench(styles_bench styles_bench.cpp LIBS varnholt_styles)
