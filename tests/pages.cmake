# The weight, year and travel pages of the main window, driven through their controls.
orbivox_add_test(tst_pages SOURCES tst_pages.cpp LIBS orbivox_program)
target_include_directories(tst_pages PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_compile_definitions(tst_pages PRIVATE ORBIVOX_PICTURES_DIR="${CMAKE_SOURCE_DIR}/resources")
