varnholt_bench(camera_bench camera_bench.cpp LIBS varnholt_platform_camera)
target_include_directories(camera_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests)
