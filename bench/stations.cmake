if(NOT TARGET varnholt_stations)
  return()
endif()
varnholt_bench(stations_bench stations_bench.cpp LIBS varnholt_stations)
