# Names for screen readers: fields, pop-ups, picture wells, world icons and
# comparison boxes.
orbivox_add_test(tst_accessibility SOURCES tst_accessibility.cpp LIBS orbivox_program)
