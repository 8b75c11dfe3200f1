if(NOT TARGET varnholt_ui_elements)
  return()
endif()

varnholt_bench(ui_elements_bench ui_elements_bench.cpp LIBS varnholt_ui_elements)
target_include_directories(ui_elements_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests)
