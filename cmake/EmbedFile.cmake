# Writes a C++ source that registers the bytes of IN as the resource NAME.
file(READ ${IN} hex HEX)
string(LENGTH "${hex}" hexlen)
math(EXPR size "${hexlen} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
file(WRITE ${OUT}
"#include \"platform/rtl/Resources.h\"\n"
"namespace {\n"
"const unsigned char kData[] = {${bytes}0};\n"
"const bool kRegistered = RegisterResource(\"${NAME}\", kData, ${size});\n"
"}  // namespace\n")
