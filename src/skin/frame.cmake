# The floating-window frame: the outline logic (no Qt).
add_library(tlv_shape STATIC ${CMAKE_CURRENT_LIST_DIR}/shape.cpp)
target_include_directories(tlv_shape PUBLIC ${PROJECT_SOURCE_DIR}/src)
