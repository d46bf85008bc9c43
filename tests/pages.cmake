# The weight, year and travel pages of the main window, driven through their controls.
orbivox_add_test(tst_pages SOURCES tst_pages.cpp LIBS orbivox_program)
target_compile_definitions(tst_pages PRIVATE ORBIVOX_PICTURES_DIR="${CMAKE_SOURCE_DIR}/resources")
# Every row of the main window's pop-ups reaches its facts; the read-me's counts match the tables.
orbivox_add_test(tst_fact_ties SOURCES tst_fact_ties.cpp LIBS orbivox_program)
target_compile_definitions(tst_fact_ties PRIVATE ORBIVOX_PICTURES_DIR="${CMAKE_SOURCE_DIR}/resources")
