# The installers' row walk beside the typed bindings of di_bench (di.cmake shares its scene's bindings).
varnholt_bench(composition_bench composition_bench.cpp LIBS di_bench_scene varnholt_composition)
