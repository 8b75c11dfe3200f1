if(NOT TARGET varnholt_services)
  return()
endif()

varnholt_bench(services_bench services_bench.cpp LIBS varnholt_services)
