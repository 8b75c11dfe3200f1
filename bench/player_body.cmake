if(NOT TARGET varnholt_startup)
  return()
endif()
varnholt_bench(player_body_bench player_body_bench.cpp LIBS varnholt_startup)
