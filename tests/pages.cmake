# The weight, year and travel pages of the main window, driven through their controls.
orbivox_add_test(tst_pages SOURCES tst_pages.cpp LIBS orbivox_program)
target_compile_definitions(tst_pages PRIVATE ORBIVOX_PICTURES_DIR="${CMAKE_SOURCE_DIR}/resources")
