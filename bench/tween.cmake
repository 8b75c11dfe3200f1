varnholt_bench(tween_bench tween_bench.cpp LIBS varnholt_tween)
