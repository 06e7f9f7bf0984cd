#!/usr/bin/env bash
# The layers depend one way: platform knows nothing of framework or game, and nothing outside the
# window and web backends and the apps sees SDL, OpenGL, EGL, X11 or emscripten.
set -u
root=${1:-.}
cd "$root" || exit 2
fail=0
check() { # label, dirs, pattern
  local hits
  hits=$(grep -rnE --include='*.h' --include='*.cpp' "$3" $2 2>/dev/null)
  if [ -n "$hits" ]; then echo "layering: $1"; echo "$hits"; fail=1; fi
}
check "platform includes framework or game" "platform" '#include *"(framework|game)/'
check "framework includes game" "framework" '#include *"game/'
check "platform core includes a backend" "$(ls -d platform/* | grep -v backend)" '#include *"platform/backend/'
check "game or framework sees a window system" "game framework $(ls -d platform/* | grep -v backend)" '#include *[<"](SDL|GL/|GLES|EGL|X11|emscripten)'
[ $fail -eq 0 ] && echo "layering: ok"
exit $fail
