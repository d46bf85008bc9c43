# Tests of the conversions library: tables, computations and texts.
orbivox_add_test(tst_weight_conversion SOURCES tst_weight_conversion.cpp LIBS orbivox_conversions)
orbivox_add_test(tst_year_conversion SOURCES tst_year_conversion.cpp LIBS orbivox_conversions)
orbivox_add_test(tst_travel_conversion SOURCES tst_travel_conversion.cpp LIBS orbivox_conversions)
orbivox_add_test(tst_descriptions SOURCES tst_descriptions.cpp LIBS orbivox_conversions)
orbivox_add_test(tst_table_facts SOURCES tst_table_facts.cpp LIBS orbivox_conversions)
