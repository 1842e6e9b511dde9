# Run by the install step, after the settings that packaging/CMakeLists.txt
# hands it (QZ_APP_ID, qz_bindir, qz_applications, qz_entry_template,
# qz_scratch): writes the desktop entry with the executable's installed path
# and installs it as install(FILES) would, below DESTDIR.
cmake_path(ABSOLUTE_PATH qz_bindir BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}" OUTPUT_VARIABLE bindir)
cmake_path(ABSOLUTE_PATH qz_applications BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}" OUTPUT_VARIABLE applications)
set(QZ_EXEC "${bindir}/qz")
# A folder of each destination's own, so that installs to two places at once
# (the packaging tests do) do not write each other's entry.
string(SHA1 destination "$ENV{DESTDIR}${applications}")
set(entry "${qz_scratch}/${destination}/${QZ_APP_ID}.desktop")
configure_file("${qz_entry_template}" "${entry}" @ONLY)
file(INSTALL DESTINATION "${applications}" TYPE FILE FILES "${entry}")
file(REMOVE_RECURSE "${qz_scratch}/${destination}")
