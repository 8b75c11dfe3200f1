varnholt_bench(physics_bench physics_bench.cpp LIBS physics_test_world varnholt_physics BulletCollision LinearMath)
target_include_directories(physics_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests)
target_include_directories(physics_bench SYSTEM PRIVATE ${BULLET_INCLUDE_DIRS})
