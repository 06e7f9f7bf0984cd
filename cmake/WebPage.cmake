# WebPage.cmake (cmake -P): stamps the built page with its version and file list, and packs the
# gzip copies that scripts/serve-web hands to browsers that take them.
#
#   cmake -DSITE=<build folder> -DWEB=<source web folder> -P WebPage.cmake
#
# The version is a hash over every file of the page and both templates, so any change makes a
# new version: a new service worker with a cache of its own. The page learns the size and
# SHA-256 of the three files it fetches, the worker those of every file it caches.
foreach(v SITE WEB)
  if(NOT DEFINED ${v})
    message(FATAL_ERROR "WebPage.cmake needs -D${v}=...")
  endif()
endforeach()

set(fetched tapserve.js tapserve.wasm tapserve.data)
set(kept tapserve.webmanifest icon-192.png icon-512.png)

function(describe out)  # out = JSON object {"name": {"bytes": N, "sha256": "..."}, ...}
  set(json "")
  foreach(name ${ARGN})
    file(SIZE ${SITE}/${name} bytes)
    file(SHA256 ${SITE}/${name} hash)
    if(json)
      string(APPEND json ",")
    endif()
    string(APPEND json "\"${name}\":{\"bytes\":${bytes},\"sha256\":\"${hash}\"}")
  endforeach()
  set(${out} "{${json}}" PARENT_SCOPE)
endfunction()

file(COPY_FILE ${WEB}/tapserve.webmanifest ${SITE}/tapserve.webmanifest ONLY_IF_DIFFERENT)
describe(pageFiles ${fetched})
describe(allFiles ${fetched} ${kept})
file(SHA256 ${WEB}/index.html pageTemplate)
file(SHA256 ${WEB}/sw.js workerTemplate)
string(SHA256 version "${allFiles}${pageTemplate}${workerTemplate}")
string(SUBSTRING ${version} 0 16 version)

# Each template holds its placeholder object once: /*@BUILD@*/{ ... } on one line.
function(stamp template output build)
  file(READ ${template} text)
  string(REGEX REPLACE "/\\*@BUILD@\\*/{[^\n]*}" "${build}" stamped "${text}")
  if(stamped STREQUAL text)
    message(FATAL_ERROR "${template} has no /*@BUILD@*/ placeholder")
  endif()
  file(WRITE ${output}.new "${stamped}")
  file(COPY_FILE ${output}.new ${output} ONLY_IF_DIFFERENT)
  file(REMOVE ${output}.new)
endfunction()

stamp(${WEB}/index.html ${SITE}/index.html "{ version: \"${version}\", files: ${pageFiles} }")
# The worker caches the stamped page too.
describe(indexFile index.html)
string(REGEX REPLACE "}$" "" allOpen "${allFiles}")
string(REGEX REPLACE "^{" "" indexEntry "${indexFile}")
stamp(${WEB}/sw.js ${SITE}/sw.js "{ version: \"${version}\", files: ${allOpen},${indexEntry} }")

# gzip copies for the server (PNGs are compressed already). -n keeps names and times out of
# them, so the same file gives the same bytes.
foreach(name index.html sw.js ${fetched} tapserve.webmanifest)
  execute_process(COMMAND gzip -9 -n -f -k ${SITE}/${name} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "gzip of ${name} failed")
  endif()
endforeach()
message(STATUS "web page version ${version}")
