varnholt_bench(npc_bench npc_bench.cpp LIBS physics_test_world varnholt_npc_waypoints)
target_include_directories(npc_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests)
target_compile_definitions(npc_bench PRIVATE VARNHOLT_CONTENT_DIR="${CMAKE_SOURCE_DIR}/content")
