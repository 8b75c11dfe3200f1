varnholt_bench(services_bench services_bench.cpp LIBS varnholt_services)
target_include_directories(services_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests)
