# pack_pictures.cmake: the artwork in one file, so that the page fetches it in one request rather
# than one for each of its ninety pictures, which kept a cold start waiting on the web server.
# pictures.bin holds the pictures' PNG files one after another; pictures.json names them in that
# order, each with its size in bytes. The pictures stay in img/ too, for the style sheet's pointer
# and the manifest's icons.
#   cmake -DSITE=build-web/site -P pack_pictures.cmake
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
