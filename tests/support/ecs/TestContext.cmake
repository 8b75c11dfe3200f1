# The entity framework's test context (Test.schema), generated like the game's contexts; shared by
# the framework's tests and its benchmark, so whichever is configured first defines it.
if(NOT TARGET varnholt_ecs_test_context)
  include(EcsCodegen)
  varnholt_ecs_contexts(varnholt_ecs_test_context
    OUT ${CMAKE_BINARY_DIR}/tests/support/ecs/generated
    SCHEMAS ${CMAKE_SOURCE_DIR}/tests/support/ecs/Test.schema
  )
  target_include_directories(varnholt_ecs_test_context PUBLIC ${CMAKE_SOURCE_DIR}/tests)
endif()
