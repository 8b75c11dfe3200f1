if(NOT TARGET varnholt_language)
  return()
endif()

varnholt_bench(talmis_bench ${CMAKE_CURRENT_LIST_DIR}/talmis_bench.cpp LIBS varnholt_language)
