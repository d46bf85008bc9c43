# The about box, the five text windows, and the placing of the explanation windows.
orbivox_add_test(tst_infowindows SOURCES tst_infowindows.cpp LIBS orbivox_infowindows)
orbivox_add_test(tst_placing SOURCES tst_placing.cpp LIBS orbivox_program)
# The windows' titles as an X11 window manager reads them.
orbivox_add_test(tst_window_titles XVFB SOURCES tst_window_titles.cpp LIBS orbivox_program)
