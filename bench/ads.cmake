varnholt_bench(ads_bench ads_bench.cpp LIBS varnholt_ads varnholt_billing)
target_include_directories(ads_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests)
