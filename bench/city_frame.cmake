# The City's whole frame through the main job's session, with the City's spawner's creatures: the
# game's resources (text tables, dialogue scripts) are built beside the game first.
varnholt_bench(city_frame_bench city_frame_bench.cpp LIBS varnholt_app
  DEFINES VARNHOLT_RESOURCES_DIR="${VARNHOLT_RESOURCES_DIR}")
if(NOT VARNHOLT_BENCH_TOGETHER)
  add_dependencies(city_frame_bench varnholt_resources)
endif()
