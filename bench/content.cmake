if(NOT TARGET varnholt_services)
  return()
endif()
varnholt_bench(content_bench content_bench.cpp LIBS varnholt_services)
