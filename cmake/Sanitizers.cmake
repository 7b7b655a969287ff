# Applies PUNCHTALLY_SANITIZE to every target of the tree. Any report aborts the
# process, so a test that trips a sanitizer fails.
if(PUNCHTALLY_SANITIZE)
  add_compile_options(-fsanitize=${PUNCHTALLY_SANITIZE} -fno-omit-frame-pointer -g)
  add_link_options(-fsanitize=${PUNCHTALLY_SANITIZE})
  if(PUNCHTALLY_SANITIZE MATCHES "undefined")
    add_compile_options(-fno-sanitize-recover=all)
  endif()
endif()
