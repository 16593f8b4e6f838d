# site_index.cmake: the site's list of files and its service worker. The list names every file
# the page may need, so that the service worker keeps them all at its first visit and the game
# plays offline from then on; the service worker names the site's content by a digest of all
# its files, so that any change of the site replaces what browsers kept of it.
#   cmake -DSITE=build-web/site -DVERSION=5.26 -P site_index.cmake
# The script keeps today's rules of CMake: under the old ones "@VERSION@" in a quoted argument
# would itself be read as a variable, and the service worker would keep its placeholder for a
# name, the same for every site, so that a browser would never replace an old one.
cmake_minimum_required(VERSION 3.21)
file(GLOB_RECURSE files RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM files sw.js sw.js.in files.json)
list(SORT files)
set(digests "")
set(names "")
foreach(f ${files})
    file(SHA256 ${SITE}/${f} digest)
    string(APPEND digests "${f} ${digest}\n")
    list(APPEND names "\"${f}\"")
endforeach()
string(SHA256 version "${digests}")
string(SUBSTRING ${version} 0 16 version)
list(JOIN names ",\n  " list)
file(WRITE ${SITE}/files.json "{\"version\": \"${VERSION}-${version}\", \"files\": [\n  \"./\",\n  ${list}\n]}\n")
file(READ ${SITE}/sw.js.in worker)
string(REPLACE "@VERSION@" "${VERSION}-${version}" worker "${worker}")
file(WRITE ${SITE}/sw.js "${worker}")
file(REMOVE ${SITE}/sw.js.in)
