if(NOT TARGET varnholt_ui_properties)
  return()
endif()
varnholt_bench(properties_bench properties_bench.cpp LIBS varnholt_ui_properties)
