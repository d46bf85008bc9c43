# Runs first in an install (see the top CMakeLists.txt): notes in the build
# tree's install_folders.txt the folders that the install is about to make,
# the destinations of the build's install rules and the folders on the way to
# them that do not exist yet, so that packaging/uninstall removes those and no
# folder that was there before. Folders noted by an earlier install are kept.
# An install of one component (as cpack's into its staging tree, which writes
# a manifest of its own) or under DESTDIR notes nothing.
if(CMAKE_INSTALL_COMPONENT OR NOT "$ENV{DESTDIR}" STREQUAL "")
  return()
endif()
set(noted "${ORBIVOX_BINARY_DIR}/install_folders.txt")
set(made "")
if(EXISTS "${noted}")
  file(STRINGS "${noted}" made)
endif()
file(GLOB_RECURSE rules "${ORBIVOX_BINARY_DIR}/*cmake_install.cmake")
foreach(rule IN LISTS rules)
  file(STRINGS "${rule}" lines REGEX "DESTINATION \"\\\${CMAKE_INSTALL_PREFIX}[^\"]*\"")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE ".*DESTINATION \"\\\${CMAKE_INSTALL_PREFIX}([^\"]*)\".*" "\\1" destination "${line}")
    set(folder "${CMAKE_INSTALL_PREFIX}${destination}")
    while(NOT EXISTS "${folder}")
      list(APPEND made "${folder}")
      get_filename_component(folder "${folder}" DIRECTORY)
    endwhile()
  endforeach()
endforeach()
list(REMOVE_DUPLICATES made)
list(JOIN made "\n" text)
file(WRITE "${noted}" "${text}\n")
