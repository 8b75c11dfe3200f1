varnholt_bench(sound_bench sound_bench.cpp LIBS varnholt_sound)
