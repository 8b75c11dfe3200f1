# AES-128-ECB from libcrypto is the hardware-backed reference for the save-file cipher.
find_package(OpenSSL REQUIRED)
varnholt_bench(persistence_bench ${CMAKE_CURRENT_LIST_DIR}/persistence_bench.cpp
  LIBS varnholt_persistence OpenSSL::Crypto)
