if(NOT TARGET varnholt_worldcanvas_tweens)
  return()
endif()
varnholt_bench(worldcanvas_tweens_bench worldcanvas_tweens_bench.cpp LIBS varnholt_worldcanvas_tweens)
