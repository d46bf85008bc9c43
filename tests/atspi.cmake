# What a screen reader reads over AT-SPI: the program with Qt's bridge on a
# private accessibility bus, read over D-Bus as a reader reads it.
find_package(Qt6 REQUIRED COMPONENTS DBus)
orbivox_add_test(tst_atspi ATSPI SOURCES tst_atspi.cpp LIBS orbivox_program Qt6::DBus)
