# Sources of the skin file library, shared with the fuzzing build in fuzz/.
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
