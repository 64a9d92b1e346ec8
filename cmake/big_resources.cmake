# add_big_resources(NAME PREFIX prefix FILES file... [MADE_BY target])
#
# Makes NAME, an interface library: every program that links it, directly or
# through a library, gets the files as Qt resources under PREFIX, each by its
# file name. MADE_BY names the target that makes the files, when they are
# built: they are made once, by it, before they are read.
#
# It uses rcc's big-resources mode. Pass 1 writes a small source that only
# reserves room for the data; it is compiled as usual, and pass 2 copies the
# files' bytes into that object file. The ordinary way writes the bytes out as
# a C++ array (22 MB of source for the pictures), and compiling that was most
# of the program's build.
#
# The object goes on the link line of the programs themselves rather than into
# a static library, where the linker would drop it: nothing refers to it, it
# only registers the data when the program starts.
function(add_big_resources name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "PREFIX;MADE_BY" "FILES")
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/${name})
  set(qrc ${dir}/${name}.qrc)
  set(pass1 ${dir}/qrc_${name}_pass1.cpp)
  set(object ${dir}/qrc_${name}${CMAKE_CXX_OUTPUT_EXTENSION})

  set(entries "")
  foreach(file IN LISTS arg_FILES)
    get_filename_component(alias ${file} NAME)
    string(APPEND entries "    <file alias=\"${alias}\">${file}</file>\n")
  endforeach()
  # Written only when it changes, so that configuring again rebuilds nothing.
  file(CONFIGURE OUTPUT ${qrc} @ONLY
    CONTENT "<RCC>\n  <qresource prefix=\"${arg_PREFIX}\">\n${entries}  </qresource>\n</RCC>\n")

  add_custom_command(
    OUTPUT ${pass1}
    COMMAND Qt6::rcc --name ${name} --pass 1 --output ${pass1} ${qrc}
    DEPENDS ${qrc} ${arg_FILES} Qt6::rcc
    COMMENT "Reserving room for the resources ${name}"
    VERBATIM)
  add_library(${name}_pass1 OBJECT ${pass1})
  target_link_libraries(${name}_pass1 PRIVATE Qt6::Core)
  set_target_properties(${name}_pass1 PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
  if(arg_MADE_BY)
    add_dependencies(${name}_pass1 ${arg_MADE_BY})
  endif()

  add_custom_command(
    OUTPUT ${object}
    COMMAND Qt6::rcc --name ${name} --pass 2 --temp $<TARGET_OBJECTS:${name}_pass1>
            --output ${object} ${qrc}
    DEPENDS ${name}_pass1 $<TARGET_OBJECTS:${name}_pass1> Qt6::rcc
    COMMENT "Copying the resources ${name} into their object file"
    VERBATIM)
  add_custom_target(${name}_object DEPENDS ${object})

  add_library(${name} INTERFACE)
  target_link_libraries(${name} INTERFACE ${object})
  add_dependencies(${name} ${name}_object)
endfunction()
