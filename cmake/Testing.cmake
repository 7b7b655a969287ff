# SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
# SPDX-License-Identifier: GPL-3.0-or-later

# punchtally_discover_tests(<target> [PROPERTIES <name> <value>...]): registers
# a GoogleTest program with CTest. Each case is an entry of its own, so that a
# failure names it. In a sanitizer build, where every process start costs a
# tenth of a second or more, the program runs as one entry instead. Every
# parameterised case has a name of its own, so the entry's name leaves out the
# parameter's printed value (a byte dump for most of ours).
function(punchtally_discover_tests target)
  cmake_parse_arguments(ARG "" "" "PROPERTIES" ${ARGN})
  if(PUNCHTALLY_SANITIZE)
    add_test(NAME ${target} COMMAND ${target})
    if(ARG_PROPERTIES)
      set_tests_properties(${target} PROPERTIES ${ARG_PROPERTIES})
    endif()
  elseif(ARG_PROPERTIES)
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES PROPERTIES ${ARG_PROPERTIES})
  else()
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES)
  endif()
endfunction()
