# The designed windows on the user's desktop: fonts, colours and shared palettes.
orbivox_add_test(tst_appearance SOURCES tst_appearance.cpp LIBS orbivox_program)
target_compile_definitions(tst_appearance PRIVATE ORBIVOX_PICTURES_DIR="${CMAKE_SOURCE_DIR}/resources")
