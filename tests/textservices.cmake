# Text and number services of the toolkit.
orbivox_add_test(tst_textservices
  SOURCES tst_textservices.cpp ${CMAKE_SOURCE_DIR}/toolkit/TextServices.cpp
  LIBS Qt6::Core)
target_include_directories(tst_textservices PRIVATE ${CMAKE_SOURCE_DIR})
