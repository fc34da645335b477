#!/usr/bin/env bash
# Installs what is needed, builds everything with warnings as errors and runs the whole test suite.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
bash scripts/check-format.sh
# Tests run side by side, one for each processor unless the caller says otherwise; the Windows
# tests each on a Wine server and display of their own.
export CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$(nproc)}
cmake --preset testing
cmake --build --preset testing
ctest --preset testing
bash scripts/fuzz.sh
# The Windows program: cross-built, its tests run under Wine.
cmake --workflow --preset windows
