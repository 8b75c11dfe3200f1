# The installers' row walk beside the typed bindings of di_bench (di.cmake shares its scene's bindings).
varnholt_bench(composition_bench composition_bench.cpp composition_bench_register0.cpp composition_bench_register1.cpp
               composition_bench_register2.cpp composition_bench_register3.cpp composition_bench_register4.cpp
               $<TARGET_OBJECTS:di_bench_scene> LIBS varnholt_composition)
