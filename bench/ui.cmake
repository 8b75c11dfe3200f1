varnholt_bench(ui_bench ui_bench.cpp LIBS varnholt_ui)
