orbivox_add_test(tst_window_activation XVFB SOURCES tst_window_activation.cpp LIBS orbivox_platform ${ORBIVOX_XCB_LIBRARY} Qt6::Widgets)
orbivox_add_test(tst_quit_signals SOURCES tst_quit_signals.cpp LIBS orbivox_platform)
