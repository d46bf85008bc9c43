# The toolkit's controls, and the main window's controls, open step, page
# switching and world icons.
orbivox_add_test(tst_controls SOURCES tst_controls.cpp LIBS orbivox_toolkit)
orbivox_add_test(tst_mainwindow_controls SOURCES tst_mainwindow_controls.cpp LIBS orbivox_program)

# Renders the four pages of the main window offscreen into docs/page-*.png:
#   cmake --build <build> --target orbivox_screenshots && <build>/bin/orbivox_screenshots
add_executable(orbivox_screenshots screenshots.cpp)
target_link_libraries(orbivox_screenshots PRIVATE orbivox_program)
target_include_directories(orbivox_screenshots PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_compile_definitions(orbivox_screenshots PRIVATE
  ORBIVOX_PICTURES_DIR="${CMAKE_SOURCE_DIR}/resources"
  ORBIVOX_DOCS_DIR="${CMAKE_SOURCE_DIR}/docs")
set_target_properties(orbivox_screenshots PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
