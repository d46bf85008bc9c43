# The Debian package: `cpack -G DEB` in a Release build tree makes
# orbivox_<version>_<arch>.deb from the install rules of the project.

# The maker's host, from the site address: "https://tamsora.example" gives
# "tamsora.example".
string(REGEX REPLACE "^[A-Za-z][A-Za-z0-9+.-]*://([^/:]+).*$" "\\1" ORBIVOX_SITE_HOST "${ORBIVOX_SITE_ADDRESS}")
set(ORBIVOX_MAINTAINER "Orbivox team <team@${ORBIVOX_SITE_HOST}>")

# The release date as a Debian changelog writes it, e.g. "Wed, 16 Dec 2026".
string(REGEX MATCH "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$" _orbivox_date "${ORBIVOX_RELEASE_DATE}")
if(NOT _orbivox_date)
  message(FATAL_ERROR "ORBIVOX_RELEASE_DATE must read YYYY-MM-DD, not \"${ORBIVOX_RELEASE_DATE}\"")
endif()
math(EXPR _orbivox_year "${CMAKE_MATCH_1}")
math(EXPR _orbivox_month "${CMAKE_MATCH_2}")
math(EXPR _orbivox_day "${CMAKE_MATCH_3}")
# day of the week by Sakamoto's rule, 0 for Sunday
set(_orbivox_month_offsets 0 3 2 5 0 3 5 1 4 6 2 4)
math(EXPR _orbivox_index "${_orbivox_month} - 1")
list(GET _orbivox_month_offsets ${_orbivox_index} _orbivox_offset)
set(_orbivox_y ${_orbivox_year})
if(_orbivox_month LESS 3)
  math(EXPR _orbivox_y "${_orbivox_y} - 1")
endif()
math(EXPR _orbivox_weekday "(${_orbivox_y} + ${_orbivox_y} / 4 - ${_orbivox_y} / 100 + ${_orbivox_y} / 400 + ${_orbivox_offset} + ${_orbivox_day}) % 7")
set(_orbivox_weekdays Sun Mon Tue Wed Thu Fri Sat)
set(_orbivox_months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(GET _orbivox_weekdays ${_orbivox_weekday} _orbivox_weekday_name)
list(GET _orbivox_months ${_orbivox_index} _orbivox_month_name)
set(ORBIVOX_RELEASE_DATE_RFC2822 "${_orbivox_weekday_name}, ${_orbivox_day} ${_orbivox_month_name} ${_orbivox_year} 12:00:00 +0000")

# Every install rule belongs to the one component "orbivox", and cpack installs
# that component into its staging tree, so that its install writes a manifest
# of its own (install_manifest_orbivox.txt) and leaves the build tree's
# install_manifest.txt, which the README's uninstall reads, as it was.
set(CMAKE_INSTALL_DEFAULT_COMPONENT_NAME orbivox)
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};${PROJECT_NAME};orbivox;/")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orbivox)
set(CPACK_PACKAGE_VENDOR Tamsora)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${ORBIVOX_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "weights, sizes, years and travel times across the solar system")
set(CPACK_PACKAGE_DESCRIPTION
  "Orbivox makes the sizes, gravities, years and distances of the solar system
tangible: what something would weigh on 32 worlds, planets and moons compared
at their true relative sizes by drag and drop, Earth years turned into the
years of 13 planets and dwarf planets, and how long a walker, a jet or a
spacecraft would take to reach the Sun, a planet or a nearby star.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${ORBIVOX_SITE_ADDRESS}")
# The dependencies are read from the binary, so they name the Qt 6 libraries
# it links.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
