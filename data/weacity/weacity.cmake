# The shipped city lists of the weather: each <province>.tsv (name, city number, "lat,lon";
# UTF-8) becomes the parallel GBK lists <province>.dat, <province>2.dat and <province>3.dat.
file(GLOB TOLVANE_WEACITY_TABLES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.tsv)
set(TOLVANE_WEACITY_LISTS)
foreach(table ${TOLVANE_WEACITY_TABLES})
    get_filename_component(province ${table} NAME_WE)
    set(out ${TOLVANE_DIST}/data/weacity/${province})
    add_custom_command(
        OUTPUT ${out}.dat ${out}2.dat ${out}3.dat
        COMMAND ${CMAKE_COMMAND} -E make_directory ${TOLVANE_DIST}/data/weacity
        COMMAND gbklist ${table} ${out}.dat 1
        COMMAND gbklist ${table} ${out}2.dat 2
        COMMAND gbklist ${table} ${out}3.dat 3
        DEPENDS gbklist ${table})
    list(APPEND TOLVANE_WEACITY_LISTS ${out}.dat ${out}2.dat ${out}3.dat)
endforeach()
add_custom_target(tolvane_weacity ALL DEPENDS ${TOLVANE_WEACITY_LISTS} COMMENT "Writing the shipped city lists")
