# The about box, the five text windows, and the placing of the explanation windows.
orbivox_add_test(tst_infowindows SOURCES tst_infowindows.cpp LIBS orbivox_infowindows)
orbivox_add_test(tst_placing SOURCES tst_placing.cpp LIBS orbivox_program)
# Windows open on the main window's screen, on two offscreen screens side by side.
orbivox_add_test(tst_screens SOURCES tst_screens.cpp LIBS orbivox_program)
target_compile_definitions(tst_screens PRIVATE ORBIVOX_TWO_SCREENS="${CMAKE_CURRENT_SOURCE_DIR}/support/two-screens.json")
# The windows' titles as an X11 window manager reads them.
orbivox_add_test(tst_window_titles XVFB SOURCES tst_window_titles.cpp LIBS orbivox_program)
