if(NOT TARGET varnholt_di)
  return()
endif()
# The 2,500 typed bindings of the gameplay-sized scene, shared with composition_bench.
add_library(di_bench_scene OBJECT di_bench_bind0.cpp di_bench_bind1.cpp di_bench_bind2.cpp di_bench_bind3.cpp
            di_bench_bind4.cpp di_bench_bind5.cpp)
target_link_libraries(di_bench_scene PRIVATE varnholt_di varnholt_warnings)
varnholt_bench(di_bench di_bench.cpp $<TARGET_OBJECTS:di_bench_scene> LIBS varnholt_di)
target_include_directories(di_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests)
