#!/usr/bin/env bash
# Installs what is missing, makes a Release build and starts the game, passing arguments on.
set -euo pipefail
cd "$(dirname "$0")"

./scripts/install-deps.sh
game=$(./scripts/build-release.sh)
exec "$game" "$@"
