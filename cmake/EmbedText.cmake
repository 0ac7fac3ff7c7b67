# kav_embed_text(target file function): compiles the text of `file` into `target` as
# `std::string_view kav::function()`, so the program needs no data file beside it. The file is read again
# whenever it changes.
function(kav_embed_text target file function)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${file}")
  file(READ "${file}" KAV_EMBEDDED_TEXT)
  set(KAV_EMBEDDED_FUNCTION "${function}")
  set(generated "${PROJECT_BINARY_DIR}/generated/${function}.cpp")
  configure_file("${PROJECT_SOURCE_DIR}/cmake/EmbeddedText.cpp.in" "${generated}" @ONLY)
  target_sources(${target} PRIVATE "${generated}")
endfunction()
