# Runs the floor check on a small tree with six faults among sound includes, and fails
# unless the check fails naming exactly those six.
execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${TREE} -P ${CHECK}
    RESULT_VARIABLE result ERROR_VARIABLE out OUTPUT_VARIABLE out)
if(result EQUAL 0)
    message(FATAL_ERROR "the floor check passed a tree with upward includes")
endif()
set(expected
    "board/fields.h includes lang/texts.h: lang/ is a floor above board/"
    "ui/qt/mirror.cpp includes controls/qt/widget.h: controls/ is a floor above ui/"
    "game/rules.cpp includes ui/qt/mirror.h: the core includes no Qt side"
    "ui/web/canvas.cpp includes ui/qt/mirror.h: the web side includes no Qt side"
    "app/game_window.cpp includes ui/web/canvas.h: only the web side includes the web side"
    "game/walk.cpp includes <emscripten.h>: only the web side includes Emscripten")
foreach(fault ${expected})
    string(FIND "${out}" "${fault}" at)
    if(at LESS 0)
        message(FATAL_ERROR "the floor check did not name \"${fault}\":\n${out}")
    endif()
endforeach()
string(REGEX MATCHALL "\n  [^\n]+ includes " named "${out}")
list(LENGTH named count)
list(LENGTH expected expectedCount)
if(NOT count EQUAL expectedCount)
    message(FATAL_ERROR "the floor check named ${count} faults, not ${expectedCount}:\n${out}")
endif()
