# The tests' builder scene, from their fixture library; a build without the tests compiles it here.
set(world ${CMAKE_SOURCE_DIR}/tests/ai/npc/builders)
if(TARGET npc_builders_test_world)
  set(world_sources "")
  set(world_libs npc_builders_test_world)
else()
  set(world_sources ${world}/NpcBuilderWorld.cpp ${world}/NpcBuilderWorldParts.cpp)
  set(world_libs "")
endif()
varnholt_bench(npc_builder_bench npc_builder_bench.cpp ${world_sources}
  LIBS physics_test_world varnholt_npc_builders varnholt_nav ${world_libs})
