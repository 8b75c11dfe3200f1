varnholt_bench(physics_bench physics_bench.cpp SYSTEM_INCLUDES ${BULLET_INCLUDE_DIRS}
  LIBS physics_test_world varnholt_physics BulletCollision LinearMath)
