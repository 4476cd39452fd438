# Fails unless the README shows examples/using-the-library/hello.cpp as it stands, as a C++ code
# block: cmake -DREADME=... -DHELLO=... -P ReadmeShowsHello.cmake
file(READ ${README} readme)
file(READ ${HELLO} hello)
string(FIND "${readme}" "```cpp\n${hello}```\n" at)
if(at EQUAL -1)
  message(FATAL_ERROR "${README} does not show ${HELLO} as it stands (a ```cpp block)")
endif()
