orbivox_add_test(tst_toolkit SOURCES tst_toolkit.cpp LIBS orbivox_toolkit)
