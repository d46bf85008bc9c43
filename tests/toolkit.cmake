orbivox_add_test(tst_toolkit SOURCES tst_toolkit.cpp LIBS orbivox_toolkit)
orbivox_add_test(tst_system_services SOURCES tst_system_services.cpp LIBS orbivox_toolkit)
# It finds the pictures beside its own folder, as the program does.
add_dependencies(tst_system_services orbivox_resources)
