# Turns the file IN into a C++ source OUT that registers its bytes under NAME.
file(READ ${IN} hex HEX)
string(LENGTH "${hex}" hex_length)
math(EXPR size "${hex_length} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n" bytes "${bytes}")
file(WRITE ${OUT} "#include \"platform/rtl/resources.h\"\n\nnamespace {\nconst unsigned char data[] = {\n${bytes}0};\n// Registered ahead of every start-up routine without a priority, so that\n// start-up code of any library finds the resources.\n__attribute__((init_priority(200))) const ResourceRegistration registration(u\"${NAME}\", data, ${size});\n}\n")
