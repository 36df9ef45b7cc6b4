# Run by cpack on the staged files: puts the package's lintian overrides where lintian looks for
# them, into the package alone (an install into a prefix has no use for them).
set(overrides "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/share/lintian/overrides")
file(MAKE_DIRECTORY "${overrides}")
file(COPY_FILE "${CPACK_MORVANEL_LINTIAN_OVERRIDES}" "${overrides}/morvanel")
