# Warnings are errors everywhere in the project's own code.
add_library(brindlemoor_warnings INTERFACE)
target_compile_options(brindlemoor_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Werror -Wformat=2 -Wformat-security -Wnon-virtual-dtor
  -Woverloaded-virtual -Wimplicit-fallthrough)

if(BRINDLEMOOR_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
