varnholt_bench(render_bench render_bench.cpp LIBS varnholt_render)
