#!/usr/bin/env bash
# Builds the calculation-file fuzzer in the fuzz build folder given and runs
# it for a fixed time from the seeds in corpus/calculation (copied, so that
# what the fuzzer finds stays out of the tree). A crash, a hang or a
# sanitizer report fails the run.
set -euo pipefail
FUZZ_BUILD=$1
HERE=$(cd "$(dirname "$0")" && pwd)
cmake --build "$FUZZ_BUILD" --target quillfen_calculation_file_fuzz --parallel "$(nproc)"
SEEDS=$(mktemp -d)
trap 'rm -rf "$SEEDS"' EXIT
cp "$HERE"/corpus/calculation/* "$SEEDS"/
LOG="$FUZZ_BUILD/calculation_file_fuzz.log"
if ! "$FUZZ_BUILD/bin/quillfen_calculation_file_fuzz" -max_total_time=30 -timeout=10 \
    -rss_limit_mb=2048 -max_len=16384 -artifact_prefix="$FUZZ_BUILD/" "$SEEDS" >"$LOG" 2>&1; then
  tail -n 60 "$LOG"
  echo "Fuzzing the calculation files found a fault; the input is in $FUZZ_BUILD/"
  exit 1
fi
tail -n 1 "$LOG"
