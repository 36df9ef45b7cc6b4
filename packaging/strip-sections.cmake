# Run by cpack on the staged files, after CPACK_STRIP_FILES has stripped the programs of their
# symbols: drops the compiler's .comment and the .note sections too, as Debian's own packages
# are stripped, so that the programs carry nothing that only a build machine needs.
file(GLOB programs
     "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/${CPACK_MORVANEL_GAMESDIR}/*")
if(NOT programs)
  message(FATAL_ERROR "no programs in ${CPACK_MORVANEL_GAMESDIR}/ of the package to strip")
endif()
foreach(program ${programs})
  execute_process(COMMAND ${CPACK_MORVANEL_STRIP} --remove-section=.comment
                          --remove-section=.note ${program}
                  COMMAND_ERROR_IS_FATAL ANY)
endforeach()
