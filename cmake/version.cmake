# The game's version, set here and nowhere else: the project's version (and with it the
# package's), and the header that gives it to the code (lang/version.h: the title, the command
# line, the artwork). The artwork generator, a project of its own, reads it from here too.
set(VZ_VERSION 5.26)
set(VZ_VERSION_TEMPLATE ${CMAKE_CURRENT_LIST_DIR}/../lang/version.h.in)

# Writes lang/version.h below `dir`, which then goes on the include path.
function(vz_write_version_header dir)
    configure_file(${VZ_VERSION_TEMPLATE} ${dir}/lang/version.h @ONLY)
endfunction()
