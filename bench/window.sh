#!/usr/bin/env bash
# window.sh: the windowed game's start-up and memory, measured from outside the process.
#   start: process start to the first presented frame (a run of one frame, shut-down included,
#          so an upper bound), 10 runs, median and worst;
#   memory: peak resident set of a run of 1,000 paced frames (about 17 s).
# Without a display set SDL_VIDEODRIVER=offscreen (the default here), which runs the same window
# backend on an offscreen surface. Usage: bench/window.sh [path/to/tapserve]
set -euo pipefail
bin=${1:-build/bin/tapserve}
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} SDL_AUDIODRIVER=dummy LP_NUM_THREADS=${LP_NUM_THREADS:-2}
save=$(mktemp -d)
trap 'rm -rf "$save"' EXIT
times=()
for _ in $(seq 10); do
  t0=$(date +%s%N)
  "$bin" --frames 1 --save-dir "$save" >/dev/null
  t1=$(date +%s%N)
  times+=($(( (t1 - t0) / 1000000 )))
done
sorted=($(printf '%s\n' "${times[@]}" | sort -n))
echo "window start to first frame: median ${sorted[4]} ms, worst ${sorted[9]} ms (10 runs: ${times[*]})"
rss=$( { /usr/bin/time -f '%M' "$bin" --frames 1000 --save-dir "$save" >/dev/null; } 2>&1 | tail -1)
echo "peak resident memory over 1000 frames: $(( rss / 1024 )) MB"
