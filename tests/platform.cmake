# The safe file as the disk sees it; some cases run the test again as a child.
orbivox_add_test(tst_safe_file SOURCES tst_safe_file.cpp LIBS orbivox_platform)
