# The shipped pictures: names, sizes and the disc widths the size comparisons rely on.
orbivox_add_test(tst_pictures SOURCES tst_pictures.cpp LIBS Qt6::Gui)
target_compile_definitions(tst_pictures PRIVATE ORBIVOX_PICTURES_DIR="${CMAKE_SOURCE_DIR}/resources")

# The pictures on the screen, at device pixel ratio 1 and again at 2.
orbivox_add_test(tst_pictures_shown SOURCES tst_pictures_shown.cpp LIBS orbivox_program)
target_compile_definitions(tst_pictures_shown PRIVATE ORBIVOX_PICTURES_DIR="${CMAKE_SOURCE_DIR}/resources")
add_test(NAME tst_pictures_shown_2x COMMAND tst_pictures_shown)
set_tests_properties(tst_pictures_shown_2x PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_SCALE_FACTOR=2" TIMEOUT 300)

# The pictures decoded in the idle turns after the first frame.
orbivox_add_test(tst_pictures_ahead SOURCES tst_pictures_ahead.cpp LIBS orbivox_program)
target_compile_definitions(tst_pictures_ahead PRIVATE ORBIVOX_PICTURES_DIR="${CMAKE_SOURCE_DIR}/resources")

# The pictures as the build writes them for the program, and the writer itself.
orbivox_add_test(tst_stored_pictures SOURCES tst_stored_pictures.cpp LIBS orbivox_stored_png Qt6::Gui)
target_compile_definitions(tst_stored_pictures PRIVATE ORBIVOX_PICTURES_DIR="${CMAKE_SOURCE_DIR}/resources"
  ORBIVOX_ICONS_DIR="${CMAKE_SOURCE_DIR}/packaging/icons" ORBIVOX_RESOURCES_DIR="${ORBIVOX_RESOURCES_DIR}")
add_dependencies(tst_stored_pictures orbivox_resources)
