#!/usr/bin/env bash
# The layers depend one way: platform knows nothing of framework or game, and nothing outside the
# window and web backends and the apps sees SDL, OpenGL, EGL, X11 or emscripten. The backends are
# the only door to the operating system: no file, environment, entropy or clock call in platform/
# outside them, nor in framework/ or game/, which also never include a backend (only apps/ and
# the backends themselves choose one).
set -u
root=${1:-.}
cd "$root" || exit 2
fail=0
check() { # label, dirs, pattern[, files allowed to match]
  local hits
  hits=$(grep -rnE --include='*.h' --include='*.cpp' "$3" $2 2>/dev/null)
  if [ -n "${4:-}" ]; then hits=$(printf '%s\n' "$hits" | grep -vE "^($4):"); fi
  if [ -n "$hits" ]; then echo "layering: $1"; echo "$hits"; fail=1; fi
}
check "platform includes framework or game" "platform" '#include *"(framework|game)/'
check "framework includes game" "framework" '#include *"game/'
check "platform core includes a backend" "$(ls -d platform/* | grep -v backend)" '#include *"platform/backend/'
# Inside the engine: the frame loop (platform/engine) includes every module, so no module may
# include it back, and platform/base sits below everything else in the platform.
modules="$(ls -d platform/* | grep -vE '^platform/(backend|engine)$')"
check "a platform module includes the frame loop" "$modules" '#include *"platform/engine/'
check "platform base includes the rest of the platform" "platform/base" '#include *"platform/'
check "game or framework sees a window system" "game framework $(ls -d platform/* | grep -v backend)" '#include *[<"](SDL|GL/|GLES|EGL|X11|emscripten)'
engine="$(ls -d platform/* | grep -v backend)"
os_calls='(^|[^A-Za-z0-9_])(open|fopen|freopen|fsync|fdatasync|rename|unlink|mkdir|opendir|flock|getenv|secure_getenv|getpwuid|getpwnam|gettimeofday|clock_gettime)\(|(^|[^A-Za-z0-9_])(std)?::time\(|std::(random_device|ofstream|ifstream|fstream)|system_clock|high_resolution_clock|#include *<(fstream|unistd\.h|fcntl\.h|pwd\.h|dirent\.h|sys/[a-z]+\.h)>'
fs_calls='(fs|filesystem)::(absolute|canonical|weakly_canonical|exists|is_directory|is_regular_file|create_directories|create_directory|remove|remove_all|rename|directory_iterator|recursive_directory_iterator|status|symlink_status|read_symlink|current_path|temp_directory_path|file_size|permissions)'
check "platform calls the operating system outside a backend" "$engine" "$os_calls"
check "platform reaches the disk through std::filesystem outside a backend" "$engine" "$fs_calls"
check "framework or game includes a backend" "framework game" '#include *"platform/backend/'
check "framework or game calls the operating system" "framework game" "$os_calls|steady_clock"
check "framework or game reaches the disk through std::filesystem" "framework game" "$fs_calls"
[ $fail -eq 0 ] && echo "layering: ok"
exit $fail
