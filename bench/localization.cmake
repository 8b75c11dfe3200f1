if(NOT TARGET varnholt_localization)
  return()
endif()

varnholt_bench(localization_bench localization_bench.cpp LIBS varnholt_localization)
target_include_directories(localization_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests)
