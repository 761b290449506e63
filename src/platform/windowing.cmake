# Window-level desktop operations of the floating windows (Qt widgets, X11 through xcb; sway's IPC
# over a local socket).
add_library(tlv_windowing STATIC ${CMAKE_CURRENT_LIST_DIR}/windowing.cpp ${CMAKE_CURRENT_LIST_DIR}/trayhover.cpp
    ${CMAKE_CURRENT_LIST_DIR}/swayplacement.cpp ${CMAKE_CURRENT_LIST_DIR}/screenput.cpp)
target_include_directories(tlv_windowing PUBLIC ${PROJECT_SOURCE_DIR}/src)
pkg_check_modules(XCB_SHAPE REQUIRED IMPORTED_TARGET xcb-shape)
target_link_libraries(tlv_windowing PUBLIC Qt6::Widgets PRIVATE PkgConfig::XCB PkgConfig::XCB_SHAPE)
