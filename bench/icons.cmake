varnholt_bench(icons_bench icons_bench.cpp LIBS varnholt_ui_icons)
