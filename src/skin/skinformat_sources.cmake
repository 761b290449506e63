# Sources of the skin file library, shared with the fuzzing build in fuzz/, and the name of the
# skins folder beside the programs (the build, the package and the library take it from here).
set(TOLVANE_SKINS_FOLDER_NAME "皮肤")
set(TLV_SKINFORMAT_SOURCES
    skinidents.cpp
    skinstream.cpp
    skinreader.cpp
    skinwriter.cpp
    skinfile.cpp
    skindump.cpp
    skinpicture.cpp
    skinfailure.cpp
    bmp.cpp
    jpeg.cpp
)
