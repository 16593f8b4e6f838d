# pack_pictures.cmake: the artwork in one file, so that the page fetches it in one request rather
# than one for each of its ninety pictures, which kept a cold start waiting on the web server.
# pictures.bin holds the pictures' PNG files one after another; pictures.json names them in that
# order, each with its size in bytes. Of the loose pictures in img/ only those stay that the
# site's own files name by their address (the style sheet's pointer, the manifest's icons).
#   cmake -DSITE=build-web/site -P pack_pictures.cmake
cmake_minimum_required(VERSION 3.21)
file(GLOB pictures RELATIVE ${SITE}/img ${SITE}/img/*.png)
list(SORT pictures)
set(paths "")
set(entries "")
foreach(p ${pictures})
    file(SIZE ${SITE}/img/${p} size)
    string(REGEX REPLACE "\\.png$" "" name ${p})
    list(APPEND paths ${SITE}/img/${p})
    list(APPEND entries "[\"${name}\", ${size}]")
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -E cat ${paths} OUTPUT_FILE ${SITE}/pictures.bin RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "The pictures could not be packed: ${failed}")
endif()
list(JOIN entries ",\n  " list)
file(WRITE ${SITE}/pictures.json "[\n  ${list}\n]\n")

file(GLOB pages ${SITE}/*.html ${SITE}/*.css ${SITE}/*.js ${SITE}/*.webmanifest)
set(named "")
foreach(page ${pages})
    file(READ ${page} text)
    string(APPEND named "${text}")
endforeach()
foreach(p ${pictures})
    string(FIND "${named}" "img/${p}" at)
    if(at EQUAL -1)
        file(REMOVE ${SITE}/img/${p})
    endif()
endforeach()
