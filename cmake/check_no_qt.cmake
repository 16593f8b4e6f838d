# Fails when a file of the core (the board, texts, control model, custom controls' models,
# window layout, rules, platform interfaces and fakes) or of the web side, which stands on the
# core alone, includes a Qt header.
file(GLOB_RECURSE files
    ${ROOT}/board/*.h ${ROOT}/board/*.cpp ${ROOT}/lang/*.h ${ROOT}/lang/*.cpp
    ${ROOT}/ui/*.h ${ROOT}/ui/*.cpp ${ROOT}/controls/*.h ${ROOT}/controls/*.cpp
    ${ROOT}/window/*.h ${ROOT}/window/*.cpp ${ROOT}/game/*.h ${ROOT}/game/*.cpp
    ${ROOT}/platform/*.h ${ROOT}/platform/*.cpp ${ROOT}/app/web/*.h ${ROOT}/app/web/*.cpp)
foreach(f ${files})
    if(f MATCHES "/qt/")
        continue()
    endif()
    file(STRINGS ${f} hits REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]Q[A-Za-z]")
    if(hits)
        message(FATAL_ERROR "${f} includes a Qt header: ${hits}")
    endif()
endforeach()
