# The built-in texts of the information windows, and the traveller descriptions.
orbivox_add_test(tst_infotexts SOURCES tst_infotexts.cpp LIBS orbivox_infotexts orbivox_config)
# The image credits are checked against the picture source table.
target_compile_definitions(tst_infotexts PRIVATE ORBIVOX_TEST_RESOURCES_DIR="${CMAKE_SOURCE_DIR}/resources")

orbivox_add_test(tst_traveller_descriptions
  SOURCES tst_traveller_descriptions.cpp ${CMAKE_SOURCE_DIR}/app/TravellerDescriptions.cpp
  LIBS Qt6::Core)
target_include_directories(tst_traveller_descriptions PRIVATE ${CMAKE_SOURCE_DIR})
