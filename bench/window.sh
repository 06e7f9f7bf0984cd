#!/usr/bin/env bash
# window.sh: the windowed game's start-up and memory, measured from outside the process.
#   first frame: process start to the return of the first buffer swap, taken by a small
#                preloaded library (FirstFrameStamp.c, built here with cc) that wraps SDL's swap;
#   whole run:   process start to exit of a run of one frame (shut-down included);
#   memory:      peak resident set of a run of 1,000 paced frames (about 17 s).
# Each figure is the median and worst of 10 runs. Given several programs, the runs take turns
# (one of each per round), so a machine whose load changes treats them alike; any SDL program
# can be compared this way (it is run with the game's arguments).
# Without a display set SDL_VIDEODRIVER=offscreen (the default here), which runs the same window
# backend on an offscreen surface. MEMORY=0 skips the memory run.
# Usage: bench/window.sh [path/to/tapserve ...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bins=("$@")
[ ${#bins[@]} -gt 0 ] || bins=(build/bin/tapserve)
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} SDL_AUDIODRIVER=dummy LP_NUM_THREADS=${LP_NUM_THREADS:-2}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cc -O2 -shared -fPIC -o "$work/stamp.so" "$here/FirstFrameStamp.c" -ldl
export FIRST_FRAME_STAMP="$work/stamp"
mkdir "$work/save"

us() { echo "${EPOCHREALTIME/./}"; }  # the shell's own clock, in microseconds: no fork
declare -A first whole
for _ in $(seq 10); do
  for i in "${!bins[@]}"; do
    rm -f "$FIRST_FRAME_STAMP"
    t0=$(us)
    LD_PRELOAD="$work/stamp.so" "${bins[$i]}" --frames 1 --save-dir "$work/save" >/dev/null
    t1=$(us)
    stamp=$(cat "$FIRST_FRAME_STAMP" 2>/dev/null || echo 0)
    [ "$stamp" -gt 0 ] || { echo "window.sh: ${bins[$i]} presented no frame" >&2; exit 1; }
    first[$i]+="$(( (stamp / 1000 - t0) / 100 )) "
    whole[$i]+="$(( (t1 - t0) / 100 )) "
  done
done

# "median ... worst ..." of ten tenths of milliseconds.
summary() {
  local sorted=($(printf '%s\n' $1 | sort -n))
  local ms=() t
  for t in $1; do ms+=("$((t / 10)).$((t % 10))"); done
  printf 'median %d.%d ms, worst %d.%d ms (%s)' $((sorted[4] / 10)) $((sorted[4] % 10)) \
    $((sorted[9] / 10)) $((sorted[9] % 10)) "${ms[*]}"
}
for i in "${!bins[@]}"; do
  echo "${bins[$i]}:"
  echo "  start to first frame: $(summary "${first[$i]}")"
  echo "  start to exit, one frame: $(summary "${whole[$i]}")"
  if [ "${MEMORY:-1}" != 0 ]; then
    rss=$( { /usr/bin/time -f '%M' "${bins[$i]}" --frames 1000 --save-dir "$work/save" >/dev/null; } 2>&1 | tail -1)
    echo "  peak resident memory over 1000 frames: $(( rss / 1024 )) MB"
  fi
done
