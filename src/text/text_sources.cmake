# The text helpers' sources, named once for the program's build and for the fuzz project.
set(TLV_TEXT_SOURCES gbk.cpp date.cpp listfile.cpp filecache.cpp)
