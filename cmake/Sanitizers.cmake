# SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Applies PUNCHTALLY_SANITIZE to every target of the tree. Any report aborts the
# process, so a test that trips a sanitizer fails. Line tables (-g1, after the
# build type's -g) are all a report's stack trace needs, and they build and
# link faster than full debug information.
if(PUNCHTALLY_SANITIZE)
  add_compile_options(-fsanitize=${PUNCHTALLY_SANITIZE} -fno-omit-frame-pointer -g1)
  add_link_options(-fsanitize=${PUNCHTALLY_SANITIZE})
  if(PUNCHTALLY_SANITIZE MATCHES "undefined")
    add_compile_options(-fno-sanitize-recover=all)
  endif()
endif()
