if(NOT TARGET varnholt_character_entities)
  return()
endif()
varnholt_bench(character_bench character_bench.cpp LIBS varnholt_character_entities)
