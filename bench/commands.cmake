if(NOT TARGET varnholt_commands)
  return()
endif()
varnholt_bench(commands_bench commands_bench.cpp LIBS varnholt_commands)
