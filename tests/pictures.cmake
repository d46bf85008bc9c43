# The shipped pictures: names, sizes and the disc widths the size comparisons rely on.
orbivox_add_test(tst_pictures SOURCES tst_pictures.cpp LIBS Qt6::Gui)
target_compile_definitions(tst_pictures PRIVATE ORBIVOX_PICTURES_DIR="${CMAKE_SOURCE_DIR}/resources")
