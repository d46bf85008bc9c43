# The built-in texts of the information windows.
orbivox_add_test(tst_infotexts SOURCES tst_infotexts.cpp LIBS orbivox_infotexts orbivox_config)
# The image credits are checked against the picture source table.
target_compile_definitions(tst_infotexts PRIVATE ORBIVOX_TEST_RESOURCES_DIR="${CMAKE_SOURCE_DIR}/resources")
