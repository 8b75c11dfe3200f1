varnholt_bench(anim_bench anim_bench.cpp LIBS varnholt_anim)
