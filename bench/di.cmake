if(NOT TARGET varnholt_di)
  return()
endif()
varnholt_bench(di_bench di_bench.cpp di_bench_bind0.cpp di_bench_bind1.cpp di_bench_bind2.cpp di_bench_bind3.cpp
               di_bench_bind4.cpp di_bench_bind5.cpp LIBS varnholt_di)
target_include_directories(di_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests)
