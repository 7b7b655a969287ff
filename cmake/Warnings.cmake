# SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Warnings for the project's own targets; call punchtally_warnings(target).
function(punchtally_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                                           -Wcast-align -Wunused -Woverloaded-virtual -Wimplicit-fallthrough)
  if(PUNCHTALLY_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
