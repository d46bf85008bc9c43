# The about box, the five text windows, and the placing of the explanation windows.
orbivox_add_test(tst_infowindows SOURCES tst_infowindows.cpp LIBS orbivox_infowindows)
target_include_directories(tst_infowindows PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
orbivox_add_test(tst_placing SOURCES tst_placing.cpp LIBS orbivox_program)
target_include_directories(tst_placing PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
