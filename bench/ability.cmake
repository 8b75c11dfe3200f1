varnholt_bench(ability_bench ability_bench.cpp LIBS varnholt_npc_states)
target_include_directories(ability_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests)
target_compile_definitions(ability_bench PRIVATE VARNHOLT_CONTENT_DIR="${CMAKE_SOURCE_DIR}/content")
