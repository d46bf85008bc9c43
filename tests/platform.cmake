# The safe file as the disk sees it; some cases run the test again as a child.
orbivox_add_test(tst_safe_file SOURCES tst_safe_file.cpp LIBS orbivox_platform)
orbivox_add_test(tst_window_activation XVFB SOURCES tst_window_activation.cpp LIBS orbivox_platform ${ORBIVOX_XCB_LIBRARY} Qt6::Widgets)
orbivox_add_test(tst_quit_signals SOURCES tst_quit_signals.cpp LIBS orbivox_platform)
# The same cases where the X server says that a window manager handles activation requests.
add_test(NAME tst_window_activation_wm COMMAND xvfb-run -a $<TARGET_FILE:tst_window_activation>)
set_tests_properties(tst_window_activation_wm PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=xcb;ORBIVOX_TEST_WINDOW_MANAGER=1" TIMEOUT 300)
orbivox_add_test(tst_system_services SOURCES tst_system_services.cpp LIBS orbivox_platform)
# It finds the pictures beside its own folder, as the program does.
add_dependencies(tst_system_services orbivox_resources)
