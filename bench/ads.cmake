varnholt_bench(ads_bench ads_bench.cpp LIBS varnholt_ads varnholt_billing)
