#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
set -euo pipefail

packages=(g++ lld ccache cmake ninja-build pkg-config libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev libssl-dev libcpp-httplib-dev python3 libbullet-dev librecast-dev clang-format)
# --fuzz: also the compiler scripts/fuzz.sh builds coverage-guided fuzzers with (clang brings its
# fuzzing runtime in libclang-common).
# --bench: also what the benchmarks measure against and the test build does not need (Lua's compiler,
# the reference of the script language's benchmark).
for option in "$@"; do
  case "$option" in
  --fuzz) packages+=(clang libclang-common-14-dev) ;;
  --bench) packages+=(liblua5.4-dev) ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
