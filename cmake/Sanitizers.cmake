# -DZS_SANITIZE=address,undefined builds every target with those sanitizers
# (scripts/test --sanitize). Undefined behaviour stops the program, so a test
# that meets it fails instead of printing and passing.
set(ZS_SANITIZE "" CACHE STRING "Sanitizers for every target, as -fsanitize takes them (address,undefined)")
if(ZS_SANITIZE)
  add_compile_options(-fsanitize=${ZS_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${ZS_SANITIZE})
endif()

# -DZS_FUZZ=ON (clang only, scripts/fuzz) instruments every target for
# libFuzzer and builds the targets in fuzz/.
option(ZS_FUZZ "Build the libFuzzer targets, instrumenting everything for them (clang)" OFF)
if(ZS_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES Clang)
    message(FATAL_ERROR "ZS_FUZZ needs clang (CXX=clang++): libFuzzer comes with it")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
