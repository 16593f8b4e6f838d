# Fails when a file of the game's own folders includes one from a floor above its own. The
# floors, from the ground up (the README draws them): the platform interfaces, the board's
# fixed facts, the texts, the generic control model, the custom controls, this window's layout,
# the game, and the program's front door. A folder may include its own floor and the floors
# below it; a file outside a `qt/` folder includes none inside one (the Qt side stands on the
# core, never the other way round), but for the desktop's front door, which assembles both.
# The web side (ui/web/, controls/web/, platform/web/ and the page's front door app/web/)
# stands on the core as the Qt side does: no file outside it includes a `web/` file, none
# inside it includes the Qt side, and only it includes Emscripten's headers. Tests, benchmarks
# and tools may include everything.
set(floors platform board lang ui controls window game app)
set(web_side "^(ui|controls|platform|app)/web/")

set(files "")
foreach(folder ${floors})
    file(GLOB_RECURSE found RELATIVE ${ROOT} ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.cpp)
    list(APPEND files ${found})
endforeach()
set(faults "")
foreach(f ${files})
    string(REGEX MATCH "^[^/]+" folder "${f}")
    list(FIND floors "${folder}" floor)
    if(floor LESS 0)
        continue()
    endif()
    file(STRINGS ${ROOT}/${f} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+/[^\"]+\"")
    foreach(line ${includes})
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" target "${line}")
        string(REGEX MATCH "^[^/]+" to "${target}")
        list(FIND floors "${to}" toFloor)
        if(toFloor GREATER floor)
            string(APPEND faults "\n  ${f} includes ${target}: ${to}/ is a floor above ${folder}/")
        elseif(target MATCHES "/web/" AND NOT f MATCHES "${web_side}")
            string(APPEND faults "\n  ${f} includes ${target}: only the web side includes the web side")
        elseif(target MATCHES "/qt/" AND f MATCHES "${web_side}")
            string(APPEND faults "\n  ${f} includes ${target}: the web side includes no Qt side")
        elseif(NOT folder STREQUAL "app" AND NOT f MATCHES "/qt/" AND target MATCHES "/qt/")
            string(APPEND faults "\n  ${f} includes ${target}: the core includes no Qt side")
        endif()
    endforeach()
    if(NOT f MATCHES "${web_side}")
        file(STRINGS ${ROOT}/${f} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]emscripten[./]")
        foreach(line ${includes})
            string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*([<\"][^>\"]+[>\"]).*" "\\1" target "${line}")
            string(APPEND faults "\n  ${f} includes ${target}: only the web side includes Emscripten")
        endforeach()
    endif()
endforeach()
if(faults)
    message(FATAL_ERROR "An include runs up a floor:${faults}")
endif()
