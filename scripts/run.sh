#!/usr/bin/env bash
# Installs what the program needs (not what the tests need), builds it and starts it. Result files
# are written to the folder this is run from.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

bash "$root/scripts/install-deps.sh" run
cmake -S "$root" -B "$root/build-release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
cmake --build "$root/build-release" --target zeltir
exec "$root/build-release/app/zeltir"
