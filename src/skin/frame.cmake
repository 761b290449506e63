# The floating-window frame: the outline logic (no Qt), then the frame, the window manager and
# the skin chooser (Qt Widgets).
add_library(tlv_shape STATIC ${CMAKE_CURRENT_LIST_DIR}/shape.cpp)
target_include_directories(tlv_shape PUBLIC ${PROJECT_SOURCE_DIR}/src)

add_library(tlv_frame STATIC
    ${CMAKE_CURRENT_LIST_DIR}/frame.cpp
    ${CMAKE_CURRENT_LIST_DIR}/frameshape.cpp
    ${CMAKE_CURRENT_LIST_DIR}/floatingwindows.cpp
    ${CMAKE_CURRENT_LIST_DIR}/skinchooser.cpp
    ${CMAKE_CURRENT_LIST_DIR}/skinitems.cpp
    ${CMAKE_CURRENT_LIST_DIR}/skinlabel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/skinpreview.cpp
    ${CMAKE_CURRENT_LIST_DIR}/skintextlabel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/textbox.cpp
    ${CMAKE_CURRENT_LIST_DIR}/triedskins.cpp
    ${CMAKE_CURRENT_LIST_DIR}/windowoutline.cpp
)
target_link_libraries(tlv_frame PUBLIC tlv_shape tlv_skindraw tlv_skinformat tlv_core_forms tlv_windowing Qt6::Widgets)
