varnholt_bench(npc_builder_bench npc_builder_bench.cpp LIBS physics_test_world varnholt_npc_builders varnholt_nav)
target_include_directories(npc_builder_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests)
# The tests' builder scene, from their fixture library; a build without the tests compiles it here.
if(TARGET npc_builders_test_world)
  target_link_libraries(npc_builder_bench PRIVATE npc_builders_test_world)
else()
  set(world ${CMAKE_SOURCE_DIR}/tests/ai/npc/builders)
  target_sources(npc_builder_bench PRIVATE ${world}/NpcBuilderWorld.cpp ${world}/NpcBuilderWorldParts.cpp)
endif()
