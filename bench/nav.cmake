varnholt_bench(nav_bench nav_bench.cpp LIBS physics_test_world varnholt_nav)
