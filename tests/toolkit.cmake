orbivox_add_test(tst_toolkit SOURCES tst_toolkit.cpp LIBS orbivox_toolkit)
# Counts the X requests of Qt's own X plugin by defining one in the program.
orbivox_add_test(tst_menu_keys XVFB SOURCES tst_menu_keys.cpp LIBS orbivox_toolkit ${ORBIVOX_XCB_LIBRARY} ${CMAKE_DL_LIBS})
set_target_properties(tst_menu_keys PROPERTIES ENABLE_EXPORTS ON)
orbivox_add_test(tst_idle_work SOURCES tst_idle_work.cpp LIBS orbivox_toolkit)
