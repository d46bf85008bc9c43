# The size comparison: its table and scaling, drops on the size page, and a real
# drag from a world icon onto a comparison box under a virtual X display.
orbivox_add_test(tst_comparison SOURCES tst_comparison.cpp LIBS orbivox_program)
orbivox_add_test(tst_comparison_drag XVFB SOURCES tst_comparison_drag.cpp LIBS orbivox_program)
target_compile_definitions(tst_comparison_drag PRIVATE ORBIVOX_PICTURES_DIR="${CMAKE_SOURCE_DIR}/resources")
